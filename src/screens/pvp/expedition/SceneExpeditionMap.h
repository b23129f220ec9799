#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

class Panorama;

/// The expedition's road of twelve sections: who guards each, which is next, and the rewards that wait beside them.
class SceneExpeditionMap final : public OriginalScene {
public:
    explicit SceneExpeditionMap(App& app) : OriginalScene(app, "ExpeditionMapUI") {}

private:
    void createUI() override;
    /// The tutorial has no step here.
    void didShow() override {}

    void drawSections(const protocol::ExpeditionMap& map);
    void setUpPoint(Group& point, const protocol::ExpeditionMap& map, int section);
    void makeAttackable(Group& point, int section);
    void showOpponent(int section);
    void addReward(Group& points, const protocol::ExpeditionMap& map, int section);
    void openReward(int section, int guardLevel);

    Handle<Panorama> panorama_;
    bool isOpeningReward_ = false;
};

} // namespace torvane

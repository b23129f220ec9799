#pragma once

#include <map>

#include "shell/OriginalScene.h"

namespace torvane {

/// The castle screen: one row per skill, each raised with coins.
class SceneCastle final : public OriginalSceneNew {
public:
    explicit SceneCastle(App& app) : OriginalSceneNew(app, "CastleUpUI") {}

private:
    void createUI() override;
    /// The tutorial waits for the server's answer.
    void didShow() override {}

    void addRow(Group& list, int skill);
    void drawRows();
    void raise(int skill);
    void send(protocol::GeneralChange change);

    std::map<int, Handle<Group>> rows_;
};

} // namespace torvane

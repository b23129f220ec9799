#pragma once

#include <algorithm>
#include <vector>

#include "shell/OriginalScene.h"
#include "shell/params/RosterParams.h"

namespace torvane {

class HeroPage;

/// The heroes' pages side by side, one on the screen at a time, turned with two arrows.
class SceneHeroDetail final : public OriginalSceneNew {
public:
    SceneHeroDetail(App& app, HeroDetailParams params)
        : OriginalSceneNew(app, "HeroDetailUI"), heroType_(std::clamp(params.heroType, 1, protocol::heroCount)) {}

    void refreshScene() override;

private:
    void createUI() override;
    void turn(int pages);
    void showArrows();
    double pageX(int heroType) const;

    /// The hero whose page is on the screen, or sliding onto it.
    int heroType_;
    std::vector<Handle<HeroPage>> pages_;
    Timer slide_;
};

} // namespace torvane

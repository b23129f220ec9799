#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

namespace ui {
class SkeletonObject;
}
class Panorama;

/// The map of the world, with a landmark for the prologue and for each chapter of the campaign.
class SceneChapter final : public OriginalScene {
public:
    explicit SceneChapter(App& app) : OriginalScene(app) {}

private:
    void createUI() override;
    /// The tutorial waits for the landmarks.
    void didShow() override {}

    void addChapters();
    void addLocked(int chapter);
    void addOpen(int chapter);
    void finishAnimation(int chapter);
    void open(int chapter);

    Group& place(int chapter) const;
    /// Where the view stands when no chapter is being unlocked: past the prologue, whose name stays whole.
    Vec2 restingView() const;
    ui::SkeletonObject& landmark(int chapter) const;

    Panorama* panorama_ = nullptr;
};

} // namespace torvane

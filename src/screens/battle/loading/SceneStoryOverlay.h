#pragma once

#include "catalog/Dialogue.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// A dialogue between two portraits, one line for each touch. The scene beneath goes on when it is refreshed.
class SceneStoryOverlay final : public OriginalOverlay {
public:
    SceneStoryOverlay(App& app, catalog::Dialogue story) : OriginalOverlay(app, "StoryUI"), story_(std::move(story)) {}

private:
    void createUI() override;
    void didShow() override;
    void showNextLine();
    void showPortrait(catalog::StorySide side, const std::string& frame);

    catalog::Dialogue story_;
    size_t nextLine_ = 0;
};

} // namespace torvane

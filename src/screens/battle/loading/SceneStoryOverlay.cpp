/*
 * Plays a dialogue line by line: each touch advances an index into the story, and the line found
 * there sets the portrait, the name plate, the tints and the text. The touch after the last line
 * closes the overlay, as the skip button does at any moment.
 */
#include "screens/battle/loading/SceneStoryOverlay.h"

#include "shell/Screen.h"

namespace torvane {

using catalog::StorySide;

namespace {

constexpr Color listenerTint{0.5, 0.5, 0.5};

/// The layout's nodes for the left side end in 1, those for the right in 2.
std::string sided(std::string_view path, StorySide side) {
    return fmt::format("{}{}", path, side == StorySide::Left ? 1 : 2);
}

} // namespace

void SceneStoryOverlay::createUI() {
    showPortrait(StorySide::Left, story_.role1);
    showPortrait(StorySide::Right, story_.role2);
    onClick("skipBtn.yellowBtn", [this] { close(); });
}

void SceneStoryOverlay::didShow() {
    // Touches count only once the overlay has been shown, and the first line appears without one.
    onTouchBegan(mainGroup(), [this] { showNextLine(); });
    showNextLine();
}

void SceneStoryOverlay::showPortrait(StorySide side, const std::string& frame) {
    Group& place = group(sided("mainText.role", side));
    // The old portrait goes even when the new frame is empty, which leaves that side bare.
    place.removeChildren();
    if (!frame.empty()) {
        place.add<Image>(atlas(), frame).name = frame;
    }
}

void SceneStoryOverlay::showNextLine() {
    if (nextLine_ == story_.lines.size()) {
        close();
        return;
    }
    const catalog::StoryLine& line = story_.lines[nextLine_++];
    // Only the speaker's side is replaced, so the listener keeps the portrait last shown there.
    showPortrait(line.side, line.portrait);
    for (const StorySide side : {StorySide::Left, StorySide::Right}) {
        group(sided("mainText.role", side)).tint = side == line.side ? Color() : listenerTint;
        group(sided("name", side)).isVisible = side == line.side;
    }
    const std::string plate = sided("name", line.side);
    // The label bears the same name as the group that holds it, such as name1 within name1. The
    // unknown speaker is printed as it stands, while other names are keys to be translated.
    group(plate).get<ui::Label>(plate).setText(line.speaker == catalog::unknownSpeaker ? line.speaker
                                                                                       : text(line.speaker));
    label("mainText.mainText").setText(text(line.text));
}

} // namespace torvane

/*
 * Lays out the avatars in a scrolling grid, marks the current one and saves the one that is
 * tapped. `isSaving_` ties the steps together: `save` raises it, a failure lowers it, and a retry
 * raises it again. Success closes the overlay.
 */
#include "screens/account/ScenePlayerHead.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr int avatarCount = 30;
constexpr int columns = 5;
constexpr Vec2 firstSlot{59.5, 58};
constexpr Vec2 slotStep{100, 107};
constexpr double gridPadding = 10;

} // namespace

void ScenePlayerHead::createUI() {
    onClick("btn_close", [this] { close(); });
    const Node& area = node("scollview.scrollbg");
    auto& grid =
        group("scollview")
            .add<ScrollView>(ScrollOptions{.size = {area.width(), area.height()}, .bottomPadding = gridPadding});
    grid.name = "grid";

    Node& selection = node("head_choosed");
    // The mark stays on the first slot if the profile matches none of the avatars.
    selection.setPosition(firstSlot);
    for (int index = 0; index < avatarCount; ++index) {
        const std::string profile = fmt::format("head_b_{}", index + 1);
        const int row = index / columns;
        // Slots fill row by row: index 7 is column 2 of row 1, at (59.5 + 200, 58 + 107) = (259.5,
        // 165).
        Group& slot = build(grid.content(), "slot", firstSlot + Vec2{index % columns * slotStep.x, row * slotStep.y});
        slot.name = profile;
        icons::createPlayerHead(app, slot.get("head_bg"), profile);
        onTap(slot, [this, profile] { save(profile); });
        if (profile == general().profile) {
            selection.setPosition(slot.position());
        }
    }
    // Moved into the grid's content after the slots, the mark scrolls with them and lies above
    // them.
    grid.content().insert(selection);
    ui::newVerticalScrollBar(node("bar.bar"), node("bar.scrollbg"), grid);
}

void ScenePlayerHead::save(const std::string& profile) {
    if (std::exchange(isSaving_, true)) {
        return;
    }
    app.api.users.updateAccountGeneral({.profile = profile})
        .withRetry()
        .withoutIndicator()
        .onFailure([this](std::string_view) { isSaving_ = false; })
        .send(*this, [this] { close(); });
}

void ScenePlayerHead::showPopup_retry(Action retry) {
    // The retry sends the request again without passing through `save`, so the flag that the
    // failure lowered has to be raised here first.
    OriginalScene::showPopup_retry([retry = std::move(retry), markSaving = whileAlive([this] { isSaving_ = true; })] {
        markSaving();
        retry();
    });
}

} // namespace torvane

/*
 * Draws the background and the header that the VIP screens share. refreshHeader rebuilds the
 * header from the player's current level and bought diamonds, so it can be called again after
 * either changes.
 */
#include "screens/store/VipScene.h"

#include "shell/Screen.h"
#include "ui/ProgressBar.h"

namespace torvane {

namespace {

/// Sets the children side by side, centred on their group.
void lineUp(Group& line) {
    constexpr double gap = 8;
    // Starting below zero cancels the gap counted after the last part. Widths 100 and 50 give 158,
    // so the centres fall at -29 and 54.
    double width = -gap;
    for (const Node* part : line.children()) {
        width += part->width() + gap;
    }
    double left = -width / 2;
    for (Node* part : line.children()) {
        part->x = left + part->width() / 2;
        left += part->width() + gap;
    }
}

} // namespace

void VipScene::createBackground() {
    view().addAt<Image>(app.engine.centre(), "images/BGs/UIBGBright.png");
}

void VipScene::refreshHeader() {
    Group& top = group("top");
    top.removeChildren();
    app.ui.layouts.buildInto(top, "VipHeader");

    const int level = std::clamp(general().isVip, 0, catalog::maxVipLevel);
    const int bought = general().buyDiamondCount;
    const bool isHighest = level == catalog::maxVipLevel;
    // The highest level has no successor, so its own threshold serves as the goal and the bar is
    // drawn full.
    const int goal = app.catalog.rewards.vipLevels.at(isHighest ? level : level + 1).threshold;
    label("top.currentL").setText(levelName(level));
    label("top.progress").setText(bought);
    icons::createBar(group("top.progressbg"), {}, goal, isHighest ? goal : std::min(bought, goal)).name = "bar";

    node("top.next").isVisible = !isHighest;
    label("top.next.purchase").setText(goal - bought);
    label("top.next.nextL").setText(levelName(level + 1));
    // The widths depend on the texts, so this comes after they are set.
    lineUp(group("top.next"));
}

} // namespace torvane

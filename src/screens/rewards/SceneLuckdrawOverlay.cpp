/*
 * Plays a chest animation over the draw screen, deals out the prizes of one draw, then offers a
 * repeat or a video. Events in the animation bring in the prizes and later uncover the rest of the
 * group, while a separate timer shows the OK and repeat buttons. The scene beneath is kept in a
 * handle that is empty if it is of another kind, so it is tested before use. Through it the witch
 * is hidden during the animation and further draws are started, so paying stays with that screen.
 */
#include "screens/rewards/SceneLuckdrawOverlay.h"

#include "engine/Native.h"
#include "screens/rewards/SceneLuckdraw.h"
#include "services/Services.h"
#include "shell/LoadingIndicator.h"
#include "shell/Screen.h"
#include "ui/Layouts.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr double buttonDelayMs = 1000;
constexpr int itemsInRow = 5;
constexpr Vec2 itemStep{137, 161};
constexpr Vec2 itemsCentre{480, 300};
constexpr double itemFadeMs = 300;
constexpr double itemDelayMs = 50;
constexpr Vec2 loneNamePosition = Vec2{0, -60} + ui::fontOffset;

/// The name that a piece carries beneath it.
void raiseName(Group& icon) {
    if (auto* name = icon.find<ui::Label>("label")) {
        name->setPosition(loneNamePosition);
    }
}

} // namespace

void SceneLuckdrawOverlay::createUI() {
    screen_ = dynamic_cast<SceneLuckdraw*>(app.scenes.currentScene());
    const DrawKind& kind = kindOf(result_.type);
    ui::changePic(node("info.mine_coins"), atlas(), kind.isDiamond ? "diamond" : "mine_coins");
    label("info.label").setText(kind.price);

    app.help.addBtn(onClick("btn_ok", [this] { close(); }), "LuckdrawOK");
    onClick("btn_again", [this] { drawAgain(); });
    icons::createSoulEffect(app, 1, 1, onClick("btn_video", [this] { watchVideo(); }));

    addChest();
    // Hides what the layout built until the chest's second event. The prizes are added later, in
    // showItems, so this does not touch them.
    reveal(false);
}

void SceneLuckdrawOverlay::addChest() {
    // The chest's animation brings its own darkness.
    view().get("bg").isVisible = false;
    auto& chest =
        app.ui.spineEditor.init(view(), {"spine/luckDraw/choujiang", "spine/luckDraw/monv"}, app.engine.centre());
    chest.name = "chest";
    // Stays hidden until didShow has an animation ready to start.
    chest.isVisible = false;
    chest.toBack();
    for (const char* slot : {"closed", "opened"}) {
        chest.changeItem(slot, kindOf(result_.type).isDiamond ? "diamond" : "coin");
    }
    chest.onEvent = [this](int, const SkeletonEvent& event) {
        if (event.name == "attackStart") {
            showItems();
        } else if (event.name == "attackStart2") {
            reveal(true);
        }
    };
}

void SceneLuckdrawOverlay::didShow() {
    app.music.playSoundEffect("luckdraw");
    auto& chest = view().get<ui::SkeletonObject>("chest");
    chest.isVisible = true;
    chest.setAnimation(0, result_.items.size() == 1 ? "end1" : "end2", false);
    hideWitch(true);
    after(buttonDelayMs, [this] {
        node("btn_ok").isVisible = true;
        node("btn_again").isVisible = true;
        node("btn_video").isVisible = false;
        hideWitch(false);
    });
}

void SceneLuckdrawOverlay::destroyUI() {
    hideWitch(false);
}

void SceneLuckdrawOverlay::hideWitch(bool isHidden) {
    // Acts only on a change. Once the timer has brought the witch back, the call in destroyUI does
    // nothing; if the overlay goes earlier, that call brings her back.
    if (screen_ && std::exchange(hidesWitch_, isHidden) != isHidden) {
        screen_->setMonv(!isHidden);
    }
}

void SceneLuckdrawOverlay::reveal(bool isShown) {
    for (Node* element : mainGroup().children()) {
        element->isVisible = isShown;
    }
    app.music.playSoundEffect("luckdraw_getItem");
    const bool hasVideo = !app.re.isChina && app.services.servicePlugins.offerWall.isAvailable();
    // The loop has switched this button along with the others, so it is set again here by its own
    // conditions.
    node("btn_video").isVisible = isShown && result_.showvideo && hasVideo;
}

void SceneLuckdrawOverlay::showItems() {
    const int count = std::ssize(result_.items);
    for (int index = 0; index < count; ++index) {
        Group& icon =
            icons::createImage(app, mainGroup(), result_.items[index], {.withRareGlow = true, .withInfo = true}).view;
        icon.name = "prize";
        // A single prize is laid out with one to a row, more with five, so ten make two rows.
        icon.setPosition(ui::hypodispersionWH(index, count, count == 1 ? 1 : itemsInRow, itemStep, itemsCentre));
        // A lone prize stands just over the opened chest, whose lid would cover a name beneath it.
        const protocol::RewardItem& item = result_.items[index];
        if (count == 1 && item.equipmentType != 0 && item.soulCount == 0) {
            raiseName(icon);
        }
        icon.alpha = 0;
        // The prizes fade in one after another: of ten, the last starts after 9 * 50 = 450 ms and
        // is full at 750 ms.
        app.engine.timers().tween(icon, {.time = itemFadeMs, .delay = index * itemDelayMs, .alpha = 1});
    }
}

void SceneLuckdrawOverlay::drawAgain() {
    // So that closing a notice of shortage does not open the chest on the old prizes again.
    app.scenes.clearOverlay();
    if (screen_) {
        screen_->payAndDraw(result_.type);
    }
}

void SceneLuckdrawOverlay::watchVideo() {
    app.loading.show();
    // Captures the app and the screen's handle but not this, so the answer does not depend on the
    // overlay still being there.
    app.services.servicePlugins.offerWall.showVideo([&app = app, screen = screen_](int amount, const std::string&) {
        app.loading.hide();
        if (amount <= 0) {
            app.engine.native().showAlert({.title = "Sorry", .message = app.language["Video_not_available"]});
        } else if (screen) {
            // The reward is one coin draw, whichever chest this overlay opened, and it offers no
            // further video.
            screen->overlayupdateAward(protocol::DrawType::CoinOnce, false);
        }
    });
}

} // namespace torvane

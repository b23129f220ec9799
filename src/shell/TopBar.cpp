/*
 * Shows the player's coins, diamonds and actions above the scenes, with a back button and the
 * bottom menu. On each frame refresh compares the labels with the server data and starts a count
 * towards a new amount; a flag for each currency holds off a second count until the first has
 * ended. A new scene comes in through enter, which resets those flags, while show, hide and the
 * back button's methods also serve overlays that come and go.
 */
#include "shell/TopBar.h"

#include <fmt/format.h>

#include "engine/Image.h"
#include "services/Analytics.h"
#include "shell/BottomMenu.h"
#include "shell/Help.h"
#include "shell/OriginalScene.h"
#include "shell/Payments.h"
#include "shell/SceneWrapper.h"

namespace torvane {

namespace {

constexpr double fadeInMs = 500;
constexpr double countStepMs = 20;

constexpr int treasureGlintFrames = 28;
constexpr int actionsGlintFrames = 21;
constexpr double glintMs = 1400;
constexpr int shortestGlintGapMs = 3400;
constexpr int longestGlintGapMs = 4400;

} // namespace

TopBar::TopBar(Engine& engine, App& app)
    : Group(engine), app_(app), menu_(add<BottomMenu>(app)), random_(engine.random().next()) {
    name = "bar";
    isVisible = false;
    // The layout has to be built before the calls below, which look up its nodes.
    app.ui.layouts.buildInto(*this, "Top");
    setMaxAction(app.gameData.maxAP());
    glintNowAndThen(get<Image>("top.coin.coinIcon"), treasureGlintFrames);
    glintNowAndThen(get<Image>("top.diamond.diamondIcon"), treasureGlintFrames);
    glintNowAndThen(get<Image>("top.actions.apIcon"), actionsGlintFrames);

    app.ui.onClick(get<ui::Button>("top.back.houtui"), [this] { goBack(); });
    // The event name is kept as a bare pointer, so it must outlive the bar, as the string literals
    // below do.
    const auto onField = [this](std::string_view path, const char* event, Action action) {
        onTouchBegan(get(path), [this, event, action = std::move(action)] {
            app_.music.playSoundEffect("common_click");
            app_.flurry.add(event);
            action();
        });
    };
    onField("top.coin", "Btn_AddCoins", [this] { offerCoins(); });
    onField("top.actions", "Btn_AddActions", [this] { offerActions(); });
    onField("top.diamond", "Btn_AddDiamonds", [this] { app_.scenes.gotoScene("SceneVip"); });
    engine.onFrame.connect(*this, [this] { refresh(); });
}

void TopBar::glintNowAndThen(Image& icon, int frames) {
    const auto showFrame = [this, &icon, frames](double progress) {
        // Frames count from 1: with 28 frames, a progress of 0.5 gives frame 15. A progress of 1
        // would give 29, which the minimum holds at 28.
        const int number = std::min(frames, 1 + static_cast<int>(progress * frames));
        icon.setFrame(app_.ui.layouts.atlasOf("Top").frame(fmt::format("{}_{:04}", icon.name, number)));
    };
    engine().plainTimers().after(icon, random_.between(shortestGlintGapMs, longestGlintGapMs), [=, this, &icon] {
        engine().plainTimers().animate(icon, glintMs, showFrame);
        // The next wait is set as the glint starts, not when it ends. Even the shortest gap of
        // 3400 ms outlasts the 1400 ms glint, so two never overlap on one icon.
        glintNowAndThen(icon, frames);
    });
}

void TopBar::refresh() {
    // Amounts that change while the bar is hidden are caught up with once it shows again.
    if (!isVisible || !app_.serverData.isLoaded) {
        return;
    }
    const protocol::General& general = app_.serverData.general;
    // startCount is true only on the frame that starts a count, so the sound plays once for each
    // count and not on every frame.
    if (startCount("top.coin.coinNum", general.coins, isCountingCoins_)) {
        app_.music.playSoundEffect("coin_change");
    }
    startCount("top.diamond.diamondNum", general.diamonds, isCountingDiamonds_);

    auto& actions = get<ui::Label>("top.actions.ap");
    // The actions do not count up: the label takes the new number at once, but only when neither
    // currency is counting.
    if (!isCountingCoins_ && !isCountingDiamonds_ && actions.number() != general.actions) {
        actions.setText(general.actions);
    }
}

bool TopBar::startCount(std::string_view labelPath, int amount, bool& isCounting) {
    auto& label = get<ui::Label>(labelPath);
    // The label itself holds the amount last shown. If it reads 100 and the coins are 250, a count
    // starts; a change to 300 meanwhile waits for a refresh after the count has ended.
    if (isCounting || label.number() == amount) {
        return false;
    }
    isCounting = true;
    // The callback writes to the flag after this method has returned, so the flag must be a member
    // and not a local of the caller.
    app_.ui.special.coins(label, label.number().value_or(0), amount, countStepMs,
                          [&isCounting] { isCounting = false; });
    return true;
}

void TopBar::goBack() {
    OriginalScene* scene = app_.scenes.currentScene();
    // A scene with changes puts the question to the player first. Without changes, or without such
    // a scene, the bar goes straight back.
    if (scene && scene->getChange()) {
        scene->showPopup_backSave(app_.language["save_change"], [scene] { scene->doBackSave(); });
    } else {
        app_.scenes.previous();
    }
}

void TopBar::offerCoins() {
    if (OriginalScene* scene = app_.scenes.currentScene()) {
        // The offer is copied, so the price shown in the popup is the one passed on when the
        // player agrees, even if the server data changes in between.
        const protocol::PurchaseOffer offer = app_.serverData.general.coinOffer();
        scene->showBuyCoinPop(offer.price, offer.countText, [this, scene, offer] {
            if (app_.gameData.buyCoins(*scene, offer.price)) {
                app_.flurry.addWithName("Btn_BuyCoins", app_.serverData.general.buyCoinsTotal);
            }
        });
    }
}

void TopBar::offerActions() {
    if (OriginalScene* scene = app_.scenes.currentScene()) {
        const protocol::PurchaseOffer offer = app_.serverData.general.actionOffer();
        scene->showBuyActionPop(offer.price, offer.countText, [this, scene, offer] {
            // As with the coins, the event is recorded only when the purchase call reports true.
            if (app_.gameData.buyActions(*scene, offer.price)) {
                app_.flurry.addWithName("Btn_BuyActions", app_.serverData.general.buyActionstTotal);
            }
        });
    }
}

void TopBar::enter(std::string_view scene) {
    // The change of scene has ended the counts, and perhaps a fade half-way.
    isCountingCoins_ = false;
    isCountingDiamonds_ = false;
    alpha = 1;
    show(scene);
    // gotoScene calls deleteBtns before it enters the bar, so the button is registered anew for
    // each scene.
    app_.help.addBtn(get<ui::Button>("top.back.houtui"), "back");
    menu_.registerWithTutorial();
}

void TopBar::show(std::string_view scene) {
    isVisible = true;
    showBtn_back(scene);
    // Set on every call, so this also undoes an earlier hideBottom or showBottom.
    menu_.isVisible = scene != "ScenePrepare";
    if (scene == "SceneMenu") {
        menu_.slideOpen();
    } else {
        menu_.closeAtOnce();
    }
}

void TopBar::hide() {
    isVisible = false;
}

void TopBar::resetBtns() {
    menu_.closeAtOnce();
}

void TopBar::hideBtn_back() {
    get("top.back").isVisible = false;
}

void TopBar::showBtn_back(std::string_view scene) {
    get("top.back").isVisible = scene != "SceneMenu" && scene != "SceneResult" && scene != "SceneMission";
}

void TopBar::setRedTips() {
    menu_.setRedTips();
}

void TopBar::hideBottom() {
    menu_.isVisible = false;
}

void TopBar::showBottom() {
    menu_.isVisible = true;
}

void TopBar::showAlphaTrans() {
    // This fades from the present alpha, so the bar must have been made transparent beforehand for
    // anything to be seen.
    engine().timers().tween(*this, {.time = fadeInMs, .alpha = 1, .easing = Easing::OutSine});
}

void TopBar::setMaxAction(int maxAP) {
    // Only the maximum is written here; refresh keeps the current number.
    get<ui::Label>("top.actions.fullAp").setText(maxAP);
}

void TopBar::reset() {
    menu_.relabel();
}

} // namespace torvane

/*
 * Runs the life that all screens share: create() puts up the background, the canvas and the layout
 * before it calls createUI(), show() starts the frame updates, and an overlay that has gone
 * refreshes the scene beneath. The popup shortcuts forward to app-wide popup objects that outlive
 * a screen, so showPopup() and the buy and code shortcuts first tie their callbacks to this one.
 */
#include "shell/OriginalScene.h"

#include "engine/Image.h"
#include "engine/Shapes.h"
#include "shell/Help.h"
#include "shell/SceneWrapper.h"
#include "shell/ServerPoP.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr Vec2 retryPopup{380, 200};
constexpr double veilOpacity = 0.7;

} // namespace

void OriginalScene::create() {
    createBackground();
    // Half of the difference in size centres the canvas: on a 1136 x 640 screen the 960 x 640
    // canvas starts at (88, 0). On a smaller screen the offset is negative and both sides are cut
    // equally.
    mainGroup_ = &view().addAt((app.engine.size() - ui::canvasSize) * 0.5);
    mainGroup_->name = "mainGroup";
    if (!layout_.empty()) {
        app.ui.layouts.buildInto(*mainGroup_, layout_);
    }
    createUI();
}

void OriginalScene::show(ScenePhase phase) {
    if (phase == ScenePhase::Did) {
        // Connected only once the screen has fully appeared, so update() can rely on createUI()
        // having run.
        app.engine.onFrame.connect(*this, [this] { update(); });
        didShow();
    }
}

void OriginalScene::didShow() {
    app.help.init();
}

ui::Button& OriginalScene::onClick(ui::Button& button, Action action) const {
    app.ui.onClick(button, std::move(action));
    return button;
}

Group& OriginalScene::build(Group& parent, std::string_view table, Vec2 position) const {
    Group& built = app.ui.layouts.build(parent, layout_, table);
    built.name = table;
    built.setPosition(position);
    return built;
}

void OriginalScene::addBlackBg() {
    auto& veil = view().addAt<Image>(app.engine.centre(), "images/gray2.png");
    veil.stretchTo(app.engine.size());
    veil.swallowTouches();
    // The veil is added after whatever the view already holds and would cover it, so it has to go
    // to the back.
    veil.toBack();
}

OriginalScene::Action OriginalScene::tied(Action action) const {
    // An empty action must stay empty: a wrapped one would test as set, and code that checks for a
    // missing action would no longer recognise it.
    return action ? Action(whileAlive(std::move(action))) : Action();
}

Popup* OriginalScene::showPopup(PopupMessage message) {
    message.onOk = tied(std::move(message.onOk));
    message.onHide = tied(std::move(message.onHide));
    return app.popups.newMessage(message);
}

void OriginalScene::showPopup_S(const std::string& text, Action onOk) {
    // Read before the move below, after which onOk no longer tells whether there was an action.
    const bool hasCancel = onOk != nullptr;
    showPopup({.size = smallPopup, .text = text, .onOk = std::move(onOk), .hasCancel = hasCancel});
}

void OriginalScene::showPopup_M(const std::string& text, Action onOk) {
    const bool hasOneButton = onOk == nullptr;
    showPopup_M(text, std::move(onOk), hasOneButton);
}

void OriginalScene::showPopup_M(const std::string& text, Action onOk, bool hasOneButton) {
    showPopup({.text = text, .onOk = std::move(onOk), .hasCancel = !hasOneButton});
}

void OriginalScene::showPopup_Announcement(const std::string& text) {
    // The result is null while another popup is open, and the announcement is then dropped.
    // Otherwise the message's own label has to go first, because the announcement table brings its
    // own "text", which the last lookup must find.
    if (Popup* popup = showPopup({.size = announcementPopup})) {
        popup->get("text").remove();
        app.ui.layouts.buildInto(*popup, "Popups", "announcement");
        popup->get<ui::Label>("text").setText(text);
    }
}

void OriginalScene::showPopup_S_version(const std::string& text, Action onOk, Action onHide) {
    showPopup(
        {.size = smallPopup, .text = text, .onOk = std::move(onOk), .onHide = std::move(onHide), .hasCancel = true});
}

void OriginalScene::showPopup_backSave(const std::string& text, Action onOk) {
    // Capturing this needs no guard here, since the call ends in showPopup(), which ties both
    // actions to the screen.
    showPopup_S_version(text, std::move(onOk), [this] { app.scenes.previous(); });
}

void OriginalScene::showPopup_ExpiredToken(const std::string& text) {
    app.serverPoP.showPopup_ExpiredToken(text);
}

void OriginalScene::showPopup_retry(Action retry) {
    // Not tied to the screen: the server must hear the request even if nobody is left to show its reply.
    app.popups.newRetry(retryPopup, std::move(retry));
}

void OriginalScene::showBuyCoinPop(int price, const std::string& countText, Action use) {
    app.popups.newBuyCoinPop(price, countText, tied(std::move(use)));
}

void OriginalScene::showBuyActionPop(int price, const std::string& countText, Action use) {
    app.popups.newBuyActionPop(price, countText, tied(std::move(use)));
}

void OriginalScene::showBuyEliteNum(const std::string& text, Action onOk) {
    app.popups.newBuyEliteNum(text, tied(std::move(onOk)));
}

void OriginalScene::showCodePop(std::function<void(const std::string&)> use) {
    app.popups.newCodePop(whileAlive(std::move(use)));
}

void OriginalScene::showPopup_noSweep(const std::string& text, Action onOk) {
    // The action is passed on untied because the prompt is a child of this view and goes with it.
    app.popups.newSweepNotEnough(view(), text, std::move(onOk));
}

void OriginalScene::showPopup_Info(const std::string& text) {
    app.popups.newInfo(view(), text);
}

bool OriginalScene::checkUgradeLevel(int level) {
    // A level equal to the player's own passes: at level 10, an upgrade to 10 is allowed and one
    // to 11 is refused. The result is false even if the message is lost to a popup that is already
    // open.
    if (general().level < level) {
        showPopup_M(text("upgrade_msg"));
        return false;
    }
    return true;
}

void OriginalSceneNew::createBackground() {
    view().addAt<Image>(app.engine.centre(), "images/BGs/UIBG.png").name = "mainBg";
}

void OriginalOverlay::close() {
    app.scenes.hideOverlay();
}

void OriginalOverlay::hide(ScenePhase phase, Scene* parent) {
    // The cast gives null both without a parent and for a parent of another kind; didHide() is
    // then skipped and nothing is refreshed.
    if (auto* beneath = dynamic_cast<OriginalScene*>(parent); beneath && phase == ScenePhase::Did) {
        didHide(*beneath);
    }
}

double OriginalOverlayNew::backdropOpacity() const {
    return veilOpacity;
}

void OriginalOverlayNew::createBackground() {
    auto& backdrop = view().addAt<Rect>(app.engine.centre(), app.engine.size(), Color::black(backdropOpacity()));
    backdrop.name = "bg";
    backdrop.swallowTouches();
}

} // namespace torvane

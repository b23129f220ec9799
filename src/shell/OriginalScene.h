#pragma once

#include <string>
#include <string_view>

#include "client/PopupHost.h"
#include "client/ServerData.h"
#include "engine/SceneManager.h"
#include "shell/App.h"
#include "shell/NotSystemPoP.h"
#include "ui/Context.h"

namespace torvane {

/// The base of every screen: it builds the screen's layout on the design canvas, calls its hooks, and shows its popups
/// and the failures of its requests. docs/screens.md tells how to write one.
class OriginalScene : public Scene, public PopupHost {
public:
    /// An overlay over this scene has closed, or a purchase credited meanwhile has changed the records that it shows.
    virtual void refreshScene() {}

    /// While a screen has unsaved changes, the back button offers to save them.
    virtual bool getChange() const { return false; }
    virtual void doBackSave() {}

    /// A popup shortcut does nothing while another popup is open. Its actions run only while this screen lives.
    Popup* showPopup(PopupMessage message);

    /// With an action the popup asks, with OK and Cancel; without one it tells, with OK alone.
    void showPopup_S(const std::string& text, Action onOk = {});
    void showPopup_M(const std::string& text, Action onOk = {});
    void showPopup_Announcement(const std::string& text);

    /// Either button leads on, to `onHide` or to the previous screen.
    void showPopup_S_version(const std::string& text, Action onOk, Action onHide);
    void showPopup_backSave(const std::string& text, Action onOk);

    void showBuyCoinPop(int price, const std::string& countText, Action use);
    void showBuyActionPop(int price, const std::string& countText, Action use) override;
    void showBuyEliteNum(const std::string& text, Action onOk = {});
    void showCodePop(std::function<void(const std::string& code)> use);
    void showPopup_noSweep(const std::string& text, Action onOk);

    /// A line that fades away by itself.
    void showPopup_Info(const std::string& text);

    void showPopup_ExpiredToken(const std::string& text) override;
    void showPopup_M(const std::string& text, Action onOk, bool hasOneButton) override;
    void showPopup_retry(Action retry) override;

    /// False, after telling the player so, when an upgrade would reach beyond the player's own level.
    bool checkUgradeLevel(int level);

protected:
    /// Without a layout the screen starts with an empty canvas. Build nothing in the constructor.
    explicit OriginalScene(App& app, std::string layout = {}) : app(app), layout_(std::move(layout)) {}

    App& app;

    /// Once for each entry, when the layout stands: wire the buttons, fill the texts, send the requests.
    virtual void createUI() {}

    /// The screen has appeared and takes touches. Unless overridden, the tutorial shows its step.
    virtual void didShow();

    /// Every frame from then on.
    virtual void update() {}

    /// Nodes, timers, listeners and requests end with the screen by themselves; this is for anything else.
    virtual void destroyUI() {}

    /// The layout, on the 960 x 640 canvas at the centre of the screen. view() has the screen's own coordinates.
    Group& mainGroup() const { return *mainGroup_; }

    /// A node of the layout by its path, "buttons.btn_go". A wrong path or type throws.
    template <class T = Node>
    T& node(std::string_view path) const {
        return mainGroup().get<T>(path);
    }
    Group& group(std::string_view path) const { return node<Group>(path); }
    ui::Label& label(std::string_view path) const { return node<ui::Label>(path); }
    ui::Button& button(std::string_view path) const { return node<ui::Button>(path); }

    /// Makes a button play the click sound and act.
    ui::Button& onClick(ui::Button& button, Action action) const;
    ui::Button& onClick(std::string_view path, Action action) const { return onClick(button(path), std::move(action)); }

    /// Builds a further table of the layout, such as a row of a list.
    Group& build(Group& parent, std::string_view table, Vec2 position = {}) const;
    const Atlas& atlas() const { return app.ui.layouts.atlasOf(layout_); }

    /// A language text, with the arguments in the places of "[0]", "[1]" and so on.
    template <class... Args>
    std::string text(std::string_view key, const Args&... arguments) const {
        return app.language.format(key, arguments...);
    }

    /// Every reply replaces it: read it when it is needed.
    const protocol::General& general() const { return app.serverData.general; }

    /// A managed timer that ends with the screen.
    Timer after(double ms, Action action) const { return app.engine.timers().after(*this, ms, std::move(action)); }

    /// A dark veil behind the screen, through which nothing can be touched.
    void addBlackBg();

    /// Draws what lies behind the layout.
    virtual void createBackground() {}

    void create() final;
    void show(ScenePhase phase) final;
    void destroy() final { destroyUI(); }

private:
    Action tied(Action action) const;

    std::string layout_;
    Group* mainGroup_ = nullptr;
};

/// A scene in front of the common background picture.
class OriginalSceneNew : public OriginalScene {
protected:
    using OriginalScene::OriginalScene;

    void createBackground() override;
};

/// An overlay. When it has gone, the scene beneath is refreshed.
class OriginalOverlay : public OriginalScene {
public:
    void close();

protected:
    using OriginalScene::OriginalScene;

    /// The overlay has faded out, and `beneath` is uncovered.
    virtual void didHide(OriginalScene& beneath) { beneath.refreshScene(); }

    void hide(ScenePhase phase, Scene* parent) final;
};

/// An overlay that dims what lies beneath it.
class OriginalOverlayNew : public OriginalOverlay {
protected:
    using OriginalOverlay::OriginalOverlay;

    /// Of the black veil, from 0 to 1.
    virtual double backdropOpacity() const;

    void createBackground() override;
};

} // namespace torvane

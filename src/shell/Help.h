#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ScrollView.h"
#include "shell/Action.h"

namespace torvane {

namespace ui {
class Button;
}

struct ServerData;

/// A control that a step of the tutorial can point at, and what a press on it does.
struct HelpControl {
    Handle<Node> node;
    Action handler;
};

/// How far the tutorial has come.
struct HelpProgress {
    bool isRunning = false;
    /// The stage of the main tutorial; after it, the level of the last feature guide.
    int stage = 1;
    /// In the stage or the guide, from 0.
    size_t step = 0;
    /// A guide's first step is offered once for each login.
    bool hasShownFirstStep = false;
    /// The account was loaded at this stage, so that the player starts it from the main menu.
    bool isResumed = false;
};

/// The steps and the spotlight, which the tutorial area plugs into Help.
class HelpScript {
public:
    virtual ~HelpScript() = default;

    /// Spotlights the current step, if its scene is shown and its control registered.
    virtual void init() = 0;

    /// Spotlights a control outside the script.
    virtual void other(std::string_view key) = 0;
    virtual void clearSpotlight() = 0;
    virtual bool hasFeatureGuide(int playerLevel) const = 0;
};

/// The tutorial as the screens see it: they register their controls and ask whether it runs.
class Help {
public:
    explicit Help(const ServerData& serverData) : serverData_(serverData) {}

    HelpProgress progress;

    /// The main menu may still open the daily sign-in by itself.
    bool isFirstOverlayDayReward = true;

    /// The current screen's list, which is scrolled to a control whose key is a number.
    Handle<ScrollView> scollView;

    /// A later control replaces an earlier one of the same key. A button does whatever its release does at the time.
    void addBtn(ui::Button& button, std::string key);
    void addBtn(Node& control, std::string key, Action handler);

    /// Null when the key is not registered or its control has gone.
    const HelpControl* findBtn(std::string_view key) const;

    /// Forgets the controls and removes the spotlight, as at each change of scene.
    void deleteBtns();

    /// Shows the current step, if it can. Screens call it when a step's control has come late.
    void init();

    /// During the main tutorial, points at a control without advancing.
    void other(std::string_view key);

    bool isHelp() const { return progress.isRunning; }

    /// Whether the guide to a feature of the player's level is due.
    bool isOpenHelp() const;

    /// Takes the progress from the account that has just been loaded.
    void getServerHelp();

    /// Back to the first step of the stage or guide.
    void clearStep2();

    /// Begins afresh from the general record, as after a switch of language.
    void restart();

    void setScript(std::unique_ptr<HelpScript> script) { script_ = std::move(script); }

private:
    const ServerData& serverData_;
    std::map<std::string, HelpControl, std::less<>> controls_;
    std::unique_ptr<HelpScript> script_;
};

} // namespace torvane

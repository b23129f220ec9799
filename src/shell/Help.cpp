/*
 * Keeps the controls that the current screen has registered and the tutorial's progress, and
 * passes requests on to the script. Until `setScript` is called, the calls that need a script do
 * nothing, while controls can already be registered.
 */
#include "shell/Help.h"

#include "client/ServerData.h"
#include "ui/Button.h"

namespace torvane {

void Help::addBtn(ui::Button& button, std::string key) {
    // Reads `onRelease` at the press, so a handler that is set on the button later still counts.
    addBtn(button, std::move(key), [&button] { callIfSet(button.onRelease); });
}

void Help::addBtn(Node& control, std::string key, Action handler) {
    const auto press = control.whileAlive([handler = std::move(handler)] { callIfSet(handler); });
    controls_.insert_or_assign(std::move(key), HelpControl{control, press});
}

const HelpControl* Help::findBtn(std::string_view key) const {
    const auto found = controls_.find(key);
    // An entry outlives its control, so the handle is tested too.
    return found != controls_.end() && found->second.node ? &found->second : nullptr;
}

void Help::deleteBtns() {
    controls_.clear();
    scollView = nullptr;
    if (script_) {
        script_->clearSpotlight();
    }
}

void Help::init() {
    // The progress comes from the account, so no step is shown before it is loaded.
    if (script_ && serverData_.isLoaded) {
        script_->init();
    }
}

void Help::other(std::string_view key) {
    if (script_ && isHelp()) {
        script_->other(key);
    }
}

bool Help::isOpenHelp() const {
    const int level = serverData_.general.level;
    // The stage holds the level of the last guide: at stage 6, a player of level 7 is due the
    // guide for 7, if the script has one.
    return script_ && script_->hasFeatureGuide(level) && progress.stage < level;
}

void Help::getServerHelp() {
    progress.isRunning = serverData_.general.isHelp;
    progress.stage = serverData_.general.helpStep;
    progress.isResumed = true;
    isFirstOverlayDayReward = true;
}

void Help::clearStep2() {
    progress.step = 0;
    progress.hasShownFirstStep = false;
}

void Help::restart() {
    deleteBtns();
    // Clears the step and the resumed mark too; only the running flag and the stage are then read
    // back.
    progress = {};
    if (serverData_.isLoaded) {
        progress = {.isRunning = serverData_.general.isHelp, .stage = serverData_.general.helpStep};
    }
    isFirstOverlayDayReward = true;
}

} // namespace torvane

/*
 * Chooses the control that the player is to press next and puts a spotlight on it. While
 * progress_.isRunning, init() takes steps from the main tutorial's stages and a press goes on to
 * addStep2(); otherwise openInit() settles which guide is due, and presses go through
 * pressOpenHelp() to addOpenHelp(). A step whose control is absent shows nothing and stays
 * current, so init() has to be called again later. While a spotlight is up, init() and other() do
 * nothing.
 */
#include "screens/tutorial/Tutorial.h"

#include "screens/tutorial/Spotlight.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double listScrollMs = 50;
constexpr size_t stepsToAGift = 2;
constexpr std::string_view eliteGuide = "elite";
constexpr std::string_view teamSoldierGuide = "s1";

// A row number becomes its decimal text, so key 7 is looked up as "7" in the same registry as the
// named controls.
std::string keyOf(const HelpStep& step) {
    return std::visit([](auto key) { return fmt::to_string(key); }, step.key);
}

// Shifts the content by the distance between the two centres: with the list's centre at 300 and
// the row's at 500, the position falls by 200 and the row lands in the middle.
void scrollToRow(ScrollView& list, const Node& row) {
    list.scrollTo(list.contentPosition() + list.contentBounds().centre() - row.contentBounds().centre(), listScrollMs);
}

} // namespace

Tutorial::Tutorial(App& app) : app_(app), progress_(app.help.progress), startFont_(app.ui.font()) {}

void Tutorial::init() {
    if (spotlight_) {
        return;
    }
    if (!progress_.isRunning) {
        openInit();
        return;
    }
    lastScene_ = app_.scenes.sceneName();
    if (progress_.step >= stage().size()) {
        return;
    }
    const HelpStep& step = stage()[progress_.step];
    // A gift already taken would leave nothing to press, so its two steps are passed over, say
    // from 4 to 6. Calling init() again repeats the bounds check and looks at the new step in the
    // same way.
    if (step.isGiftTaken && controlOf(step) && step.isGiftTaken(app_.serverData)) {
        progress_.step += stepsToAGift;
        init();
    } else {
        show(step, [this] { addStep2(); });
    }
}

// A single hint outside any sequence: its press handler is empty, so progress_ does not move.
void Tutorial::other(std::string_view key) {
    if (!spotlight_) {
        show({.scene = app_.scenes.sceneName(), .key = key, .text = "helpStep21"}, {});
    }
}

void Tutorial::clearSpotlight() {
    spotlight_.remove();
}

const HelpControl* Tutorial::controlOf(const HelpStep& step) const {
    return app_.scenes.isCurrentScene(step.scene) ? app_.help.findBtn(keyOf(step)) : nullptr;
}

bool Tutorial::show(const HelpStep& step, Action onPressed) {
    const HelpControl* control = controlOf(step);
    if (!control) {
        return false;
    }
    // Numbered controls are rows of the list and may be scrolled out of sight, so the row is
    // centred before the spotlight measures it.
    if (std::holds_alternative<int>(step.key) && app_.help.scollView) {
        scrollToRow(*app_.help.scollView, *control->node);
    }
    std::string text = step.text.empty() ? "" : app_.language[step.text] + std::string(step.suffix);
    spotlight_ = app_.layers.spotlight.add<Spotlight>(app_, *control->node, control->handler,
                                                      GuideWords{std::move(text), startFont_}, std::move(onPressed));
    return true;
}

void Tutorial::addStep2() {
    // Read before the step advances, because it belongs to the step just pressed. A held step
    // leaves the next one to a later call of init().
    const bool holds = stage()[progress_.step].hold;
    if (++progress_.step < stage().size()) {
        // A new scene asks for its step itself, once it has settled.
        if (!holds && stage()[progress_.step].scene == lastScene_) {
            init();
        }
        return;
    }
    // In a stage of four steps, the press at index 3 makes the step 4 and leads here, to step 0 of
    // the next stage. Passing lastHelpStage ends the main tutorial.
    ++progress_.stage;
    progress_.step = 0;
    progress_.isResumed = false;
    progress_.isRunning = progress_.stage <= lastHelpStage;
    if (progress_.isRunning) {
        init();
        setServerHelp();
    } else {
        finishHelp();
    }
}

void Tutorial::setServerHelp() {
    // Sends the stage itself and not an increment, so a retry that arrives twice stores the same
    // value.
    protocol::GeneralChange change;
    change.isHelp = progress_.isRunning;
    change.helpStep = progress_.stage;
    app_.api.users.updateAccountGeneral(std::move(change)).withRetry().send();
}

void Tutorial::finishHelp() {
    app_.api.guide.finishHelp().withRetry().send({}, [this] {
        progress_.stage = app_.serverData.general.helpStep;
        app_.help.clearStep2();
        app_.api.users.getServerData().withoutIndicator().send(
            {}, [this](const protocol::FullLoad& load) { app_.serverData.signMonth = load.signMonth; });
    });
}

std::string_view Tutorial::featureAt(int playerLevel) const {
    for (const std::string_view feature : guidedFeatures) {
        // Matches the exact level: a feature that opens at 12 is not found at 13.
        if (app_.catalog.menus.menuUnlockLevel(feature) == playerLevel) {
            return feature;
        }
    }
    return {};
}

bool Tutorial::startsHere(std::string_view guide) const {
    const HelpSteps steps = guideSteps(guide);
    return !steps.empty() && controlOf(steps[0]);
}

std::string_view Tutorial::dueGuide() const {
    const protocol::General& general = app_.serverData.general;
    const std::string_view serverGuide = general.openGuideModel.elite ? eliteGuide
                                         : general.openGuideModel.s1  ? teamSoldierGuide
                                                                      : "";
    if (!app_.help.isOpenHelp()) {
        return serverGuide;
    }
    // A feature's lesson that has not begun waits for its own screens, and meanwhile the server's guide may be shown
    // on its screen: a player who reaches the arena's level before 1-6 meets the Cleric in time.
    const std::string_view feature = featureAt(general.level);
    // The step counts for the feature only if guide_ already names it; otherwise it belongs to
    // another guide.
    const bool hasBegun = guide_ == feature && progress_.step > 0;
    if (!serverGuide.empty() && !hasBegun && !startsHere(feature) && startsHere(serverGuide)) {
        return serverGuide;
    }
    return feature;
}

void Tutorial::openInit() {
    // A step number has no meaning in another guide, so a change of guide clears the progress
    // before the step is read below.
    if (const std::string_view due = dueGuide(); std::exchange(guide_, due) != due) {
        app_.help.clearStep2();
    }
    const HelpSteps steps = guideSteps(guide_);
    if (progress_.step >= steps.size()) {
        return;
    }
    const HelpStep& step = steps[progress_.step];
    // What the step asks for may have been done without the spotlight; then it counts as pressed.
    if (step.isDone && controlOf(step) && step.isDone(app_.serverData)) {
        addOpenHelp();
    } else if (!(progress_.step == 0 && progress_.hasShownFirstStep) && show(step, [this] { pressOpenHelp(); })) {
        // Keeps the first step from being offered again at each look, until pressOpenHelp() lifts
        // the mark.
        progress_.hasShownFirstStep = true;
    }
}

void Tutorial::pressOpenHelp() {
    const HelpStep& step = guideSteps(guide_)[progress_.step];
    if (!step.isDone || step.isDone(app_.serverData)) {
        addOpenHelp();
    } else {
        // Offered again when the screen next looks, which it does whenever what the step asks for may have come.
        progress_.hasShownFirstStep = false;
    }
}

void Tutorial::addOpenHelp() {
    if (++progress_.step < guideSteps(guide_).size()) {
        openInit();
        return;
    }
    app_.help.clearStep2();
    // These two guides come from the server and are reported back by name; a feature's guide is
    // recorded as the level that unlocks it.
    if (guide_ == eliteGuide || guide_ == teamSoldierGuide) {
        app_.api.users.openguide(guide_, 0).withRetry().send();
    } else {
        progress_.stage = app_.catalog.menus.menuUnlockLevel(guide_);
        setServerHelp();
    }
}

} // namespace torvane

/*
 * Plays the login, the tutorial and the prologue in a cycle of looking at the screen, acting on it
 * and waiting a moment. Waiting for a step carries the game on until the pointer shows; following
 * a step builds on that and presses the spot, and finishing the tutorial repeats it until the help
 * has ended. The loops are bounded, so a game that stands still cannot hold the player forever.
 */
#include "dev/driver/Pupil.h"

#include "dev/driver/ScriptedPlayer.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

namespace {

constexpr int mostGlances = 100;
constexpr double longestPrologueMs = 120'000;

} // namespace

void Pupil::logIn() {
    game_.tap("gust");
    // Gives up quietly after the last glance, so the scene has to tell whether the menu was
    // reached.
    for (int glance = 0; game_.scene() != "SceneMenu" && glance < mostGlances; ++glance) {
        if (!game_.popupText().empty()) {
            game_.tap("popup.okBtn");
        } else if (game_.scene() == "SceneChangeGroup") {
            game_.tap("btn_start");
        }
        game_.wait(glanceMs);
    }
}

std::string Pupil::awaitStep() {
    for (int glance = 0; glance < mostGlances; ++glance) {
        game_.wait(glanceMs);
        // A popup with a text ends the wait at once, and its text goes into the exception. One
        // without is tapped away below.
        if (!game_.popupText().empty()) {
            break;
        }
        if (game_.app().popups.getIsDisplay()) {
            game_.tap("okBtn");
        } else if (isPointedAt()) {
            return game_.isShown("spotlight.text") ? game_.text("spotlight.text") : "";
        } else {
            carryOn();
        }
    }
    const HelpProgress& progress = game_.app().help.progress;
    throw std::runtime_error(fmt::format("Stuck at step {} of stage {} in {} {} {}", progress.step + 1, progress.stage,
                                         game_.scene(), game_.overlay(), game_.popupText()));
}

void Pupil::carryOn() {
    // Must be asked first, because the prologue's name also begins with "SceneGame" and would
    // otherwise be played as a common battle.
    if (game_.scene() == "SceneGame_Zero") {
        watchPrologue();
    } else if (game_.scene().starts_with("SceneGame") && !battleScene(game_).battle().isGameOver()) {
        ScriptedPlayer(game_).play();
    } else if (!game_.overlay().empty()) {
        game_.tapAt(game_.app().engine.centre());
    }
}

void Pupil::follow(int steps) {
    for (int step = 0; step < steps; ++step) {
        awaitStep();
        const Node* spotlight = &game_.node("spotlight");
        // A copy, for the progress moves on with the tap, while the reference taken afterwards
        // shows the new state.
        const HelpProgress before = game_.app().help.progress;
        game_.tapAt(game_.node("spotlight.pointer").localToContent());
        const HelpProgress& after = game_.app().help.progress;
        // The tap counts as having worked if the pointer has gone, another spotlight node stands
        // there, or the stage or step has changed.
        if (isPointedAt() && &game_.node("spotlight") == spotlight && after.stage == before.stage &&
            after.step == before.step) {
            throw std::runtime_error(
                fmt::format("A tap on the spotlit control did nothing at step {} of stage {} in {}", after.step + 1,
                            after.stage, game_.scene()));
        }
    }
}

int Pupil::finishTutorial() {
    constexpr int mostPresses = 100;
    int presses = 0;
    // A result equal to the limit can mean that the tutorial is still running.
    for (; game_.app().help.isHelp() && presses < mostPresses; ++presses) {
        follow();
    }
    return presses;
}

Vec2 Pupil::handFromCentreOf(std::string_view key) const {
    return game_.node("spotlight.pointer.hand").localToContent() -
           game_.app().help.findBtn(key)->node->contentBounds().centre();
}

int Pupil::watchPrologue(const std::function<void()>& glance) {
    int prompts = 0;
    // Time is counted in glances alone: 120000 ms at 400 ms each allow 300 rounds.
    for (double passed = 0; game_.scene() == "SceneGame_Zero" && passed < longestPrologueMs; passed += glanceMs) {
        if (!game_.overlay().empty()) {
            game_.tapAt(game_.app().engine.centre());
        } else if (battleScene(game_).battle().isPaused()) {
            game_.tapAt(game_.node("mainPoint").localToContent());
            // Only taps that answer a paused battle count as prompts; those that dismiss an
            // overlay do not.
            ++prompts;
        }
        game_.wait(glanceMs);
        callIfSet(glance);
    }
    return prompts;
}

} // namespace torvane::dev

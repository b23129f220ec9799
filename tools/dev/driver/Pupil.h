#pragma once

#include <functional>

#include "dev/driver/Driver.h"

namespace torvane::dev {

/// How long a scripted player gives a screen to arrive, and how long it waits between two looks at one.
inline constexpr double arrivalMs = 2000;
inline constexpr double glanceMs = 400;

/// A player who touches only what the game points at, dismisses what asks to be dismissed, and fights the battles.
class Pupil {
public:
    explicit Pupil(Driver& game) : game_(game) {}

    /// From the login screen to the main menu, as the guest.
    void logIn();

    /// Plays on until the spotlight is up, and returns what the guide says there.
    std::string awaitStep();

    /// Presses the spotlit control at its centre, so many times.
    void follow(int steps = 1);

    /// Returns the number of presses that it took to end the main tutorial.
    int finishTutorial();

    bool isPointedAt() const { return game_.isShown("spotlight.pointer"); }

    /// Where the hand stands from the centre of the spotlit control, which is registered under `key`.
    Vec2 handFromCentreOf(std::string_view key) const;

    /// Watches the prologue to its end, touching only its prompts, and glances at it between touches. Returns how many
    /// prompts there were.
    int watchPrologue(const std::function<void()>& glance = {});

private:
    void carryOn();

    Driver& game_;
};

} // namespace torvane::dev

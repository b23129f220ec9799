#pragma once

#include "dev/driver/Driver.h"
#include "dev/driver/Pupil.h"
#include "dev/driver/ScriptedPlayer.h"

namespace torvane::dev {

/// A day on the game's clock.
inline constexpr int64_t msPerDay = 24LL * 60 * 60 * 1000;

/// What the map of a chapter offers.
struct Offer {
    std::optional<int> level; ///< None while the chapter is closed.
    bool isDone = false;      ///< Every level is won.
};

/// A player's way about the screens: back to the menu, into a mode, through a battle and out of its result. Each
/// step touches only what a player could, and throws when the way is blocked.
class Wayfinder {
public:
    explicit Wayfinder(Driver& game) : game_(game), pupil_(game) {}

    Pupil& pupil() { return pupil_; }

    /// Closes whatever stands between the player and the screen beneath.
    void dismissAll();

    /// Goes back to the main menu, playing out what the game's pointers lead into on the way.
    void toMenu();

    /// Presses a building of the menu, which must open this screen.
    void openFromMenu(std::string_view building, std::string_view screen);

    /// Opens a screen of the bottom menu, unfolding the menu when it is folded.
    void openFromBottomMenu(const std::string& button, std::string_view screen);

    /// Opens the chapter's map, in the elite mode if asked; false when the player's level does not open it yet.
    bool openMap(int chapter, bool isElite = false);

    /// Opens the preparation of the level that the chapter's map points at.
    Offer openNextLevel(int chapter, bool isElite = false);

    /// Taps a point of the map once the map, which scrolls on its own, stands.
    void openPoint(const std::string& point);

    /// In a level's overlay: presses a sweep button, pays the diamonds that it asks for missing tickets, and closes the
    /// panel of results. False when the sweep does not start, for too few action points, tickets or diamonds.
    bool sweep(std::string_view button, int actionCost);

    /// Presses the start of the preparation screen, and lets the days go by while the action points are short of
    /// what the battle costs.
    void startBattle(int actionCost);

    /// Waits until the battle on the screen has started and fights it as the scripted player, or watches it when the
    /// battle fights itself.
    BattleReport fight();

    /// From a decided battle over its result screen to the screen that the result leads on to, or to the menu.
    void leaveResult();

    /// Lets so many action points come back on the game's clock.
    void waitForActions(int actions);

    double waitingDays() const;

private:
    Driver& game_;
    Pupil pupil_;
    int64_t waitedMs_ = 0;
};

} // namespace torvane::dev

#pragma once

#include "dev/driver/Driver.h"

namespace torvane::dev {

/// How to bring one screen, in one state, before the camera: the scene is entered, the overlay shown and the play
/// played, each if it is given. Every screen has at least one shot.
struct Shot {
    /// The screen, and for a further state a suffix: "SceneMap-elite". Left out, it is the overlay or else the scene.
    std::string name;
    SceneWrapper::Entry scene;
    SceneWrapper::Entry overlay;
    std::function<void(Driver&)> play;
    /// The time that passes before the picture is taken.
    double waitMs = 1000;
    DriverOptions options;

    /// The name without its suffix.
    std::string screen() const { return name.substr(0, name.find('-')); }

    /// For a game that was started with the shot's options.
    void stage(Driver& game) const;
};

using Shots = std::vector<Shot>;

/// The shots of all areas, each with its name.
Shots allShots();

Shots shellShots();
Shots commonShots();
Shots accountShots();
Shots homeShots();
Shots battleShots();
Shots flowShots();
Shots rosterShots();
Shots arenaShots();
Shots pvpShots();
Shots rewardsShots();
Shots storeShots();
Shots tutorialShots();

} // namespace torvane::dev

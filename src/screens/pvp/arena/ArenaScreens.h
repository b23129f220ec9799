#pragma once

namespace torvane {

class App;

/// Gives a game the screens of the arena and the editors of the PvP teams.
void addArenaScreens(App& app);

} // namespace torvane

#pragma once

namespace torvane {

class App;

/// Gives a game the screens of team preparation, the battles and their results.
void addBattleScreens(App& app);

} // namespace torvane

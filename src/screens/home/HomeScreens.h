#pragma once

namespace torvane {

class App;

/// Gives a game the screens of the main menu, the campaign's maps and the task board.
void addHomeScreens(App& app);

} // namespace torvane

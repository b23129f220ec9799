#pragma once

namespace torvane {

class App;

/// Gives a game the screens of the castle, heroes, soldiers and equipment.
void addRosterScreens(App& app);

} // namespace torvane

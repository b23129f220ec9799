#pragma once

namespace torvane {

class App;

/// Gives a game the screens of the arena, the expedition, the mines and the challenges.
void addPvpScreens(App& app);

} // namespace torvane

#pragma once

namespace torvane {

class App;

/// Gives a game the overlays that every area uses.
void addShellScreens(App& app);

} // namespace torvane

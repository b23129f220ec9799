#pragma once

namespace torvane {

class App;

/// Gives a game the screens of the tutorial.
void addTutorialScreens(App& app);

} // namespace torvane

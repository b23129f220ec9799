#pragma once

namespace torvane {

class App;

/// Gives a game its tutorial.
void addTutorialScreens(App& app);

} // namespace torvane

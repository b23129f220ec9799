#pragma once

namespace torvane {

class App;

/// Registers the screens before and after a battle.
void addFlowScreens(App& app);

} // namespace torvane

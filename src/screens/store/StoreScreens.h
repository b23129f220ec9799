#pragma once

namespace torvane {

class App;

/// Gives a game the screens of purchases and VIP.
void addStoreScreens(App& app);

} // namespace torvane

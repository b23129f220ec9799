#pragma once

namespace torvane {

class App;

/// Gives a game the screens of purchases and VIP, and starts its store, its offers and its notification.
void addStoreScreens(App& app);

} // namespace torvane

#pragma once

namespace torvane {

class App;

/// Gives a game the screens of logging in, the server groups and the player's profile.
void addAccountScreens(App& app);

} // namespace torvane

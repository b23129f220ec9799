#pragma once

#include "client/Request.h"
#include "protocol/Account.h"

namespace torvane {

class App;
class OriginalScene;

/// Sends a login or a registration; its success leads to the start screen.
void logIn(App& app, OriginalScene& screen, Request<protocol::LoginAnswer> request);

/// Loads the current account's game, starts the services that are bound to a player, and opens the main menu.
void loadAccount(App& app, OriginalScene& screen);

} // namespace torvane

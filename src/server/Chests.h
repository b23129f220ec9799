#pragma once

#include "server/Router.h"

namespace torvane::server {

/// Opens the chest of a section that has been won, and holds `content` ready to be credited. Asked again before
/// that, it gives what it held the first time.
Gift openChest(Player& player, protocol::Section& section, const std::string& name, const Gift& content);

/// Credits from the server's own record: when the reward box closes or, if the player quit before, at the next load.
void creditOpenedChests(Player& player, const Tables& tables);

/// Answers `saveopen` of all three map areas, whose body is only an echo.
protocol::ProgressUpdate confirmChests(Visit& visit);

} // namespace torvane::server

#pragma once

#include <optional>

#include "protocol/Pvp.h"

namespace torvane {

/// SceneExpedition_Prepare, which shows the other player's team, and SceneCompetitiveTeam, which edits the player's
/// own.
struct PvpTeamParams {
    protocol::TeamType name = protocol::TeamType::DefendTeam;
    /// The other player. With one, the editor's button starts the expedition battle.
    std::optional<protocol::Opponent> team;
    /// The point of the expedition map that is attacked.
    std::optional<int> section;
};

/// ScenePvPOverlay_rule: whose rules it shows.
enum class PvpMode { Arena, Expedition, Mine };

} // namespace torvane

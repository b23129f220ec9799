#pragma once

#include <optional>
#include <string_view>

#include "catalog/Drops.h"
#include "protocol/GameResult.h"
#include "protocol/Progress.h"

/// Changes to what the player owns. They touch only the records given; sending them is the caller's business.
namespace torvane::catalog {

/// The piece that an item id or a piece's soul id names. Null without a grid.
protocol::EquipmentPiece* getItems(protocol::Progress& progress, std::string_view id);

/// Credits `count` gems for a soul id. For an item id it credits the piece, and gems for each copy beyond the first.
/// True when the piece has just become the player's.
bool addItemNumInServerData(protocol::Progress& progress, std::string_view id, int count);

/// Add soul gems to the hero or soldier that the text names: "hero3" or "hero3_soul".
void setHeroSoul(protocol::Progress& progress, std::string_view name, int count);
void setSoldierSoulNum(protocol::Progress& progress, std::string_view name, int count);

/// Which records were changed by what was credited, and so have to be uploaded.
struct Credited {
    bool heroes = false;
    bool soldiers = false;
    bool equipment = false;
    int newPieces = 0;
    int sweepTickets = 0; ///< Counted only: the server adds them.
};

/// Credits things won or bought: soul gems of any kind, and pieces, which turn into gems when already owned. A piece
/// counts once whatever its `num`.
Credited creditItems(protocol::Progress& progress, const std::vector<DroppedItem>& items);

/// Puts the records that were changed into the upload of a battle or a sweep.
void attachCredited(protocol::GameResult& upload, const protocol::Progress& progress, const Credited& credited);

/// The copy of a slot that is sent after an advance or a compose.
std::optional<protocol::EquipmentSlot> setEquiomentUpgrade(const protocol::Progress& progress, int heroType,
                                                           int equipmentType);

/// The copy of a slot that is sent after a step of the upgrade level.
std::optional<protocol::EquipmentSlot> setLevelup(const protocol::Progress& progress, int heroType, int equipmentType);

bool getHeroLocked(const protocol::Progress& progress, int heroType);

/// Whether the player has gone past a level of the campaign. A level's story is told only until then.
bool isCleared(const protocol::Progress& progress, MapId map);

} // namespace torvane::catalog

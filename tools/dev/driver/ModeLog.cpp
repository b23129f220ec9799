/*
 * Keeps the books of a scripted playthrough: the game day on which a mode was last used, and how
 * often it was used, both under plain string keys. It also turns a player's countable possessions
 * into one flat list, so that callers can compare two snapshots to see whether an action changed
 * anything. Days and deeds come from the stored player, while the building gate reads the app's
 * own data.
 */
#include "dev/driver/ModeLog.h"

#include "dev/driver/NodeSearch.h"

namespace torvane::dev {

using server::Deed;

// Asking is spending: a true answer marks the day at once, even if the caller then gives up. A
// mode whose building is still locked returns before the mark, so it stays due for the visit on
// which the level is reached.
bool ModeLog::isDue(const std::string& mode, std::string_view building) {
    if (!building.empty() &&
        game_.app().serverData.general.level < game_.app().catalog.menus.menuUnlockLevel(building)) {
        return false;
    }
    const int64_t today = game_.stored().day;
    const auto last = usedOn_.find(mode);
    if (last != usedOn_.end() && last->second == today) {
        return false;
    }
    usedOn_[mode] = today;
    return true;
}

void ModeLog::fail(const std::string& mode, const std::string& what) const {
    throw std::runtime_error(fmt::format("The {} {}, on {} {}", mode, what, game_.scene(), game_.overlay()));
}

void ModeLog::fought(const std::string& mode, const BattleReport& report) {
    used(mode);
    if (report.outcome == battle::Outcome::Win) {
        // The win gets a key of its own, so three fights with two wins count 3 under the mode's
        // name and 2 under the name with " won".
        used(mode + " won");
    }
}

int ModeLog::logged(Deed deed) const {
    return game_.stored().timesToday(deed);
}

int shownCount(const Driver& game, std::string_view path) {
    return static_cast<int>(std::ranges::count_if(findNodes(game.app().engine.stage(), path),
                                                  [](const Node* node) { return node->isShown(); }));
}

// The values have no labels, only a fixed order, so two results are good for comparing with each
// other and not for reading single entries.
std::vector<int> holdings(const server::Player& player) {
    const protocol::General& general = player.general;
    std::vector<int> owned{general.coins,   general.diamonds, general.pvpCoins,  general.sweepCount,
                           general.actions, general.level,    general.experience};
    for (const protocol::HeroProgress& hero : player.heroes) {
        owned.insert(owned.end(), {hero.level, hero.soulGem});
    }
    for (const protocol::SoldierProgress& soldier : player.soldiers.soldierList) {
        owned.insert(owned.end(), {soldier.level, soldier.soulGem});
    }
    for (const protocol::EquipmentSlot& slot : player.equipment.slots) {
        for (const protocol::EquipmentPiece& piece : slot.items) {
            owned.insert(owned.end(), {piece.inBag, piece.soulGem});
        }
    }
    return owned;
}

} // namespace torvane::dev

/*
 * Counts what in the roster could be raised or advanced, and draws badges. Each reset empties its
 * own area and fills it from the server data, with the costs taken from the catalog, so the counts
 * are as old as the last reset. Drawing is separate: the caller passes the number or flag to show,
 * and no badge follows a reset by itself.
 */
#include "shell/Tips.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "catalog/Catalog.h"
#include "client/ServerData.h"
#include "shell/App.h"
#include "ui/Context.h"

namespace torvane {

namespace {

/// The places in the castle's list, from 1, of the skills that the castle screen does not show.
constexpr std::array hiddenCastleSkills{2, 7, 8, 11, 12, 14};

/// How far a badge stands out beyond its host.
constexpr double badgeOverhang = 5;

/// 1 when the list has a cost at the index and the gems cover it.
int canAfford(std::span<const int> costs, int index, int gems) {
    // The range is checked before the access, so an index of -1 or one past the last cost gives 0.
    // With the costs 10 and 30, index 1 gives 1 for 30 gems and 0 for 29.
    return index >= 0 && index < std::ssize(costs) && costs[index] <= gems;
}

} // namespace

int ItemTips::tips() const {
    return std::accumulate(skill.begin(), skill.end(), level + soul);
}

ItemTips AreaTips::operator[](std::string_view key) const {
    const auto found = items_.find(key);
    // An unknown key gives a fresh, empty value and is not added to the map.
    return found == items_.end() ? ItemTips() : found->second;
}

int AreaTips::tips() const {
    int total = 0;
    for (const auto& [key, item] : items_) {
        total += item.tips();
    }
    return total;
}

int Tips::isUnraised(int level) const {
    // Only level 1 counts, not 0, and only once the player's own level is above 1.
    return level == 1 && app_.serverData.general.level > 1;
}

void Tips::resetTable() {
    resetSoldierTable();
    resetHeroTable();
    resetEquipmentTable();
    resetCastleTable();
}

void Tips::resetSoldierTable() {
    soldier = {};
    for (const protocol::SoldierProgress& owned : app_.serverData.soldiers.soldierList) {
        const std::string name = catalog::soldierName(owned.type);
        if (const auto* record = app_.catalog.soldierList.find(name); record && owned.level > 0) {
            soldier.items_[name] = {.level = isUnraised(owned.level),
                                    .soul = canAfford(record->soulMax, owned.soulLevel, owned.soulGem)};
        }
    }
}

void Tips::resetHeroTable() {
    hero = {};
    for (const protocol::HeroProgress& owned : app_.serverData.heroes) {
        const std::string name = catalog::heroName(owned.heroType);
        // Unlike a soldier, a hero at level 0 still gets an entry, so its gems can count; its
        // skills need a level above 0.
        if (const auto* record = app_.catalog.heroList.find(name)) {
            ItemTips& item = hero.items_[name];
            item.level = isUnraised(owned.level);
            item.soul = canAfford(record->soulMax, owned.soulLevel, owned.soulGem);
            for (size_t slot = 0; slot < item.skill.size(); ++slot) {
                item.skill[slot] = owned.level > 0 && isUnraised(owned.skillLevels[slot]);
            }
        }
    }
}

void Tips::resetEquipmentTable() {
    equipment = {};
    for (const protocol::EquipmentSlot& slot : app_.serverData.equipment.slots) {
        for (const protocol::EquipmentPiece& piece : slot.items) {
            const catalog::ItemId id{slot.heroType, slot.equipmentType, piece.quality};
            if (const auto* entry = app_.catalog.itemList.getInitInfo(id)) {
                // A piece that is not owned yet is made at the cost of its present star.
                const int costIndex = piece.inBag ? piece.level : piece.level - 1;
                // For a piece outside the bag at level 0 the cost index is -1, and canAfford
                // answers 0.
                equipment.items_[id.text()] = {.level = piece.inBag && isUnraised(piece.normalLevel),
                                               .soul = canAfford(entry->soul, costIndex, piece.soulGem)};
            }
        }
    }
}

void Tips::resetCastleTable() {
    castle = {};
    int place = 0;
    for (const protocol::CastleEntry& skill : app_.serverData.general.castleBaseList) {
        // The place advances for every entry, hidden or not, because the increment stands in the
        // first operand. The list hides by place, but the second test is on the type: anything
        // above 14 is left out too.
        if (std::ranges::count(hiddenCastleSkills, ++place) == 0 && skill.type <= hiddenCastleSkills.back()) {
            castle.items_["castle_" + std::to_string(skill.type)] = {.level = isUnraised(skill.level)};
        }
    }
}

void Tips::refreshOnce(Group& host, int count) const {
    setBadge(host, count == 0 ? "" : std::to_string(count));
}

void Tips::refreshOnceWithoutNumber(Group& host, bool isShown) const {
    setBadge(host, isShown ? "!" : "");
}

void Tips::setBadge(Group& host, const std::string& text) const {
    if (Node* old = host.find("tips")) {
        old->remove();
    }
    // Measured after the old badge is gone, so that it cannot widen the bounds. A host without
    // bounds gets no badge.
    const std::optional<Box> bounds = host.localBounds();
    if (text.empty() || !bounds) {
        return;
    }
    Group& badge = app_.ui.layouts.build(host, "Top", "badge");
    badge.name = "tips";
    badge.get<ui::Label>("count").setText(text);
    // A dot 30 wide gives an inset of 10: centred there, it reaches 5 beyond the edge.
    const double inset = badge.get("dot").width() / 2 - badgeOverhang;
    badge.setPosition({bounds->right - inset, bounds->top + inset});
}

} // namespace torvane

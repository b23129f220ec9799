/*
 * Loads the equipment table and works out a piece's figures at given levels. The constructor turns
 * each row into an entry and sorts the entries; no method here changes them afterwards, so
 * pointers from getInitInfo hold as long as the catalogue does. getItemInfo joins such an entry
 * with the player's own piece, settles both levels, and then lets applyLevels compute attack,
 * health, price and skill bonuses.
 */
#include "catalog/ItemCatalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "catalog/DataFile.h"
#include "catalog/Growth.h"
#include "protocol/Progress.h"

namespace torvane::catalog {
namespace {

constexpr double priceSteepness = 30;
constexpr double basePrice = 100;

/// What a helmet adds to each of its skill bonuses at star level 1, 2 and so on.
constexpr std::array<int, maxStarLevel> helmetSkillSteps{0, 2, 4, 7, 10, 13, 17, 21, 24, 29};

// Rounds down. The tolerance comes first, so that a sum which floating-point error left a hair
// under 12 still gives 12 and not 11.
int wholePart(double value) {
    return nearestInt(std::floor(value + roundingTolerance));
}

// Runs twice for an entry: first on the row of its quality, then on its own row, whose values take
// the place of the quality's.
void readPrices(DataNode row, ItemEntry& entry) {
    row.read("weight", entry.weight);
    row.read("price", entry.price);
    row.read("soulPrice", entry.soulPrice);
    row.read("soul", entry.soul);
}

ItemEntry readEntry(const std::string& itemId, DataNode row, const std::vector<DataNode>& qualities) {
    const auto id = ItemId::parse(itemId);
    // Parsing is lenient: it takes "yifu_05" for hero 1 and ignores a "_soul" ending. Writing the
    // id out again and comparing rejects such keys.
    if (!id || id->text() != itemId) {
        row.fail("is not an item id");
    }
    // An empty slot is shown as the plainest piece that fits it.
    const ItemId shown{id->heroType, id->equipmentType, std::max(id->quality, 1)};
    // W, T and Y stand for slots 1, 2 and 3, so "qs_yifu_05" gets the name key "qs_equipNameY5".
    const char slotLetter = "WTY"[id->equipmentType - 1];
    ItemEntry entry{.id = *id,
                    .name = fmt::format("{}_equipName{}{}", classPrefix(id->heroType), slotLetter, shown.quality),
                    .describe = fmt::format("{}_content{}{}", classPrefix(id->heroType), slotLetter, shown.quality),
                    .icon = shown.text()};
    readPrices(qualities[id->quality], entry);
    readPrices(row, entry);
    row.read("atk", entry.atk);
    row.read("hp", entry.hp);
    row.read("levelAtk", entry.levelAtk);
    row.read("levelHp", entry.levelHp);
    row.read("stepAtk", entry.stepAtk);
    row.read("stepHp", entry.stepHp);
    row.read("skillEX", entry.skillEX);
    return entry;
}

// Both levels count from 1, so level 1 adds nothing for upgrades: 50 attack with 2.5 a level is
// 57.5 at upgrade level 4, cut to 57. The star level must lie in 1 to 10, as it indexes the helmet
// table.
void applyLevels(const ItemEntry& entry, ItemRecord& item) {
    const double upgrades = item.normalLevel - 1.0;
    const int step = soulStep(item.level - 1);
    item.atk = wholePart(entry.atk + upgrades * entry.levelAtk + step * entry.stepAtk);
    item.hp = wholePart(entry.hp + upgrades * entry.levelHp + step * entry.stepHp);
    item.price = upgradePriceAt(item.normalLevel, priceSteepness, basePrice, entry.weight);
    item.skillEX = entry.skillEX;
    if (entry.id.equipmentType == helmetType) {
        for (int& bonus : item.skillEX) {
            // A skill without a bonus stays at 0. At star level 3 a bonus of 5 becomes 9.
            bonus += bonus > 0 ? helmetSkillSteps[item.level - 1] : 0;
        }
    }
}

} // namespace

ItemCatalog::ItemCatalog(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        // One row for each quality from 0 to 6, which lets readEntry index them by quality.
        const std::vector<DataNode> qualities = root.at("qualities").items(maxQuality + 1, maxQuality + 1);
        for (const auto& [itemId, row] : root.at("items").members()) {
            entries_.push_back(readEntry(itemId, row, qualities));
        }
    });
    std::ranges::sort(entries_, {}, [](const ItemEntry& entry) {
        return std::array{entry.id.heroType, entry.id.equipmentType, entry.id.quality};
    });
}

const ItemEntry* ItemCatalog::getInitInfo(ItemId id) const {
    const auto entry = std::ranges::find(entries_, id, &ItemEntry::id);
    return entry == entries_.end() ? nullptr : &*entry;
}

std::optional<ItemRecord> ItemCatalog::getItemInfo(const protocol::Progress& progress, ItemId id,
                                                   std::optional<int> starLevel,
                                                   std::optional<int> upgradeLevel) const {
    const ItemEntry* entry = getInitInfo(id);
    if (!entry) {
        return {};
    }
    ItemRecord item{.id = id,
                    .name = entry->name,
                    .describe = entry->describe,
                    .icon = entry->icon,
                    .soul = entry->soul,
                    .eqprice = entry->price,
                    .soulPrice = entry->soulPrice};
    if (id.quality > 0) {
        const protocol::EquipmentPiece* found = progress.equipment.piece(id.heroType, id.equipmentType, id.quality);
        const protocol::EquipmentPiece own = found ? *found : protocol::EquipmentPiece();
        // Clamped because applyLevels uses it as an index: 0 becomes 1, and 12 becomes 10.
        item.level = std::clamp(starLevel.value_or(own.level), 1, maxStarLevel);
        item.normalLevel = upgradeLevel.value_or(own.normalLevel);
        item.soulNum = own.soulGem;
        item.inBag = own.inBag != 0;
    }
    applyLevels(*entry, item);
    return item;
}

} // namespace torvane::catalog

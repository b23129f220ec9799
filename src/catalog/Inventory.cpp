/*
 * Books won items into the player's progress and prepares the records to be uploaded.
 * `creditItems` changes the progress and notes in `Credited` which kinds it touched;
 * `attachCredited` must follow with the same progress, as it copies just those kinds into the
 * upload. The request functions leave the progress alone and return a marked copy of one equipment
 * slot.
 */
#include "catalog/Inventory.h"

#include "base/Strings.h"
#include "catalog/GameData.h"
#include "catalog/ItemId.h"
#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

// `flag` picks the member to set, so both kinds of request share this code. The mark goes on a
// copy, and a missing slot gives an empty result.
std::optional<protocol::EquipmentSlot> requestCopy(const protocol::EquipmentSlot* slot,
                                                   bool protocol::EquipmentSlot::*flag) {
    if (!slot) {
        return {};
    }
    protocol::EquipmentSlot copy = *slot;
    copy.*flag = true;
    return copy;
}

/// A piece counts once, however often it dropped; one that the player has already is worth its gems.
bool creditPiece(protocol::Progress& progress, const DroppedItem& item) {
    const bool isNew = addItemNumInServerData(progress, item.name, 1);
    if (!isNew) {
        addItemNumInServerData(progress, soulIdOf(item.name), itemToSoulgem);
    }
    return isNew;
}

} // namespace

protocol::EquipmentPiece* getItems(protocol::Progress& progress, std::string_view id) {
    const auto item = ItemId::parse(id);
    return item ? progress.equipment.piece(item->heroType, item->equipmentType, item->quality) : nullptr;
}

// Returns true only when the piece was not in the bag before. Soul ids and ids that match no piece
// give false.
bool addItemNumInServerData(protocol::Progress& progress, std::string_view id, int count) {
    protocol::EquipmentPiece* piece = getItems(progress, id);
    if (!piece) {
        return false;
    }
    progress.equipment.slot(piece->heroType, piece->equipmentType)->needSave = true;
    // A soul id leads to the same piece as its item id, but adds gems without putting the piece in
    // the bag.
    if (contains(id, "soul")) {
        piece->soulGem += count;
        return false;
    }
    if (count > 1) {
        // Three copies at once bring one piece and 2 * 5 = 10 gems. The first copy earns none here
        // even if the piece is already owned; `creditPiece` pays for that case itself.
        piece->soulGem += itemToSoulgem * (count - 1);
    }
    const bool isNew = piece->inBag == 0;
    // `inBag` is a mark of ownership, not a count, so it is set rather than raised.
    piece->inBag = 1;
    return isNew;
}

void setHeroSoul(protocol::Progress& progress, std::string_view name, int count) {
    // Gems for a hero that the progress does not hold are dropped silently.
    if (protocol::HeroProgress* hero = progress.hero(unitNumber(name))) {
        hero->soulGem += count;
        hero->needSave = true;
    }
}

void setSoldierSoulNum(protocol::Progress& progress, std::string_view name, int count) {
    // A table may hold a type twice, and no one of the records is the true one.
    const int type = unitNumber(name);
    for (protocol::SoldierProgress& soldier : progress.soldiers.soldierList) {
        if (soldier.type == type) {
            soldier.soulGem += count;
        }
    }
}

Credited creditItems(protocol::Progress& progress, const std::vector<DroppedItem>& items) {
    Credited credited;
    // Category decides first, and the name only for what is left. A name that starts with neither
    // "hero" nor "soldier" is taken as an equipment id, such as the soul of a piece.
    for (const DroppedItem& item : items) {
        if (item.cate == DropCate::Sweep) {
            credited.sweepTickets += item.num;
        } else if (item.cate == DropCate::Equipment) {
            credited.newPieces += creditPiece(progress, item) ? 1 : 0;
            credited.equipment = true;
        } else if (item.name.starts_with("hero")) {
            setHeroSoul(progress, item.name, item.num);
            credited.heroes = true;
        } else if (item.name.starts_with("soldier")) {
            setSoldierSoulNum(progress, item.name, item.num);
            credited.soldiers = true;
        } else {
            addItemNumInServerData(progress, item.name, item.num);
            credited.equipment = true;
        }
    }
    return credited;
}

void attachCredited(protocol::GameResult& upload, const protocol::Progress& progress, const Credited& credited) {
    upload.newEqCount = credited.newPieces;
    if (credited.equipment) {
        upload.updatedEquipment = progress.equipment.changedSlots();
    }
    if (credited.soldiers) {
        // Crediting soldiers sets no `needSave` mark, unlike heroes and equipment slots, so the
        // whole soldier progress is sent.
        upload.updatedSoldier = progress.soldiers;
    }
    if (credited.heroes) {
        upload.updatedHero = progress.changedHeroes();
    }
}

std::optional<protocol::EquipmentSlot> setEquiomentUpgrade(const protocol::Progress& progress, int heroType,
                                                           int equipmentType) {
    return requestCopy(progress.equipment.slot(heroType, equipmentType), &protocol::EquipmentSlot::isUpgrade);
}

std::optional<protocol::EquipmentSlot> setLevelup(const protocol::Progress& progress, int heroType, int equipmentType) {
    return requestCopy(progress.equipment.slot(heroType, equipmentType), &protocol::EquipmentSlot::isLevelup);
}

bool getHeroLocked(const protocol::Progress& progress, int heroType) {
    const protocol::HeroProgress* hero = progress.hero(heroType);
    // A hero without a record counts as locked, just like one at level 0.
    return !hero || hero->level == 0;
}

bool isCleared(const protocol::Progress& progress, MapId map) {
    // Maps outside the campaign have no chapter here and so never count as cleared.
    const protocol::ChapterProgress* chapter = map.isCampaign() ? progress.chapter(map.world) : nullptr;
    if (!chapter) {
        return false;
    }
    // Nothing follows the last level of a chapter, so there only its stars tell.
    const protocol::Section* section = progress.section(map.world, map.level);
    // With 4 sections on record, level 3 is cleared whatever its stars, while level 4 needs a star
    // of its own.
    return std::ssize(chapter->sections) > map.level || (section && section->star > 0);
}

} // namespace torvane::catalog

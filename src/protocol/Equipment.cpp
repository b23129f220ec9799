/*
 * Brings equipment lists into the regular form of a grid and finds slots and pieces in it.
 * `serverEquipmentToLocal` builds a full set of default slots first and then lays the received
 * entries over them. The lookups return pointers into the grid's own vectors, so they must not be
 * kept across a change of a vector's size.
 */
#include "protocol/Equipment.h"

#include <algorithm>
#include <utility>

namespace torvane::protocol {

void EquipmentPiece::fields(Fields& field) {
    field("quality", quality);
    field("soulGem", soulGem);
    field("normalLevel", normalLevel);
    field("level", level);
    field("inBag", inBag);
    field("equipped", equipped);
    field("equipmentType", equipmentType);
    field("heroType", heroType);
}

void EquipmentSlot::fields(Fields& field) {
    field("playerId", playerId);
    field("groupId", groupId);
    field("equipmentType", equipmentType);
    field("heroType", heroType);
    field("id", id);
    field("items", items);
    field.sparse("needSave", needSave);
    field.sparse("isUpgrade", isUpgrade);
    field.sparse("isLevelup", isLevelup);
    field.sparse("unlock", unlock);
}

const EquipmentSlot* EquipmentGrid::slot(int heroType, int equipmentType) const {
    const auto found = std::ranges::find_if(slots, [&](const EquipmentSlot& slot) {
        return slot.heroType == heroType && slot.equipmentType == equipmentType;
    });
    return found == slots.end() ? nullptr : &*found;
}

EquipmentSlot* EquipmentGrid::slot(int heroType, int equipmentType) {
    // The cast is sound because this overload runs only on a grid that is not const.
    return const_cast<EquipmentSlot*>(std::as_const(*this).slot(heroType, equipmentType));
}

const EquipmentPiece* EquipmentGrid::piece(int heroType, int equipmentType, int quality) const {
    const EquipmentSlot* found = slot(heroType, equipmentType);
    // Pieces are found by position, not by their `quality` member: quality 3 is `items[2]`. This
    // relies on the order that `fillPieces` sets up.
    return found && quality >= 1 && quality <= std::ssize(found->items) ? &found->items[quality - 1] : nullptr;
}

EquipmentPiece* EquipmentGrid::piece(int heroType, int equipmentType, int quality) {
    return const_cast<EquipmentPiece*>(std::as_const(*this).piece(heroType, equipmentType, quality));
}

EquipmentList EquipmentGrid::changedSlots() const {
    EquipmentList changed;
    std::ranges::copy_if(slots, std::back_inserter(changed), &EquipmentSlot::needSave);
    return changed;
}

namespace {

// Rebuilds all the pieces of a slot, in order of quality. With a source of qualities 2, 2 and 9,
// the second 2 is taken, 9 is dropped and the rest are defaults. `source` must not be the slot's
// own `items`, which are cleared first.
void fillPieces(EquipmentSlot& slot, const std::vector<EquipmentPiece>& source) {
    slot.items.clear();
    for (int quality = 1; quality <= qualityCount; ++quality) {
        EquipmentPiece piece{.quality = quality};
        for (const EquipmentPiece& candidate : source) {
            if (candidate.quality == quality) {
                piece = candidate;
            }
        }
        piece.unknownFields.clear();
        // The slot's numbers replace the candidate's, so a piece cannot disagree with the slot it
        // sits in.
        piece.equipmentType = slot.equipmentType;
        piece.heroType = slot.heroType;
        slot.items.push_back(piece);
    }
}

} // namespace

EquipmentGrid serverEquipmentToLocal(const EquipmentList& list, const General& general) {
    EquipmentGrid grid;
    for (int heroType = 1; heroType <= heroCount; ++heroType) {
        for (int equipmentType = 1; equipmentType <= equipmentTypeCount; ++equipmentType) {
            grid.slots.push_back({.playerId = general.playerId,
                                  .groupId = general.groupId,
                                  .equipmentType = equipmentType,
                                  .heroType = heroType});
            fillPieces(grid.slots.back(), {});
        }
    }
    for (const EquipmentSlot& entry : list) {
        // An entry whose hero or type has no slot in the grid is skipped. Only the id and the
        // pieces are taken over, so the new slots start without `needSave` and the owner's ids
        // stay those of `general`.
        if (EquipmentSlot* slot = grid.slot(entry.heroType, entry.equipmentType)) {
            slot->id = entry.id;
            // An entry without pieces leaves those already in the slot; one with pieces replaces
            // all six, not just the ones it lists.
            if (!entry.items.empty()) {
                fillPieces(*slot, entry.items);
            }
        }
    }
    return grid;
}

} // namespace torvane::protocol

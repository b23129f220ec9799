#pragma once

#include "protocol/Hero.h"

namespace torvane::protocol {

/// Weapon, helmet and armour.
inline constexpr int equipmentTypeCount = 3;
inline constexpr int qualityCount = 6;

struct EquipmentPiece : Record {
    /// 1 to 6.
    int quality = 0;
    int soulGem = 0;
    /// The upgrade level.
    int normalLevel = 1;
    /// The star level.
    int level = 1;
    /// 1 when the player owns the piece.
    int inBag = 0;
    bool equipped = false;
    int equipmentType = 0;
    int heroType = 0;

    void fields(Fields& field);
};

/// What the player has of the six qualities that fit one place on one hero.
struct EquipmentSlot : Record {
    Id playerId = 0;
    Id groupId = 0;
    /// 1 weapon, 2 helmet, 3 armour.
    int equipmentType = 0;
    int heroType = 0;
    std::optional<Id> id;
    std::vector<EquipmentPiece> items;

    /// Changed here and not sent yet.
    bool needSave = false;
    /// What a request is about: an advance or a compose, a step of the upgrade level, a piece bought in the shop.
    bool isUpgrade = false;
    bool isLevelup = false;
    bool unlock = false;

    void fields(Fields& field);
};

/// Slots as they travel: in any order, and slots and pieces may be missing.
using EquipmentList = std::vector<EquipmentSlot>;

/// The complete form of an equipment list: twelve slots, hero by hero, each with its six pieces in order.
struct EquipmentGrid {
    /// Empty until the first list has arrived.
    EquipmentList slots;

    /// Null for numbers out of range, and while the grid is empty.
    EquipmentSlot* slot(int heroType, int equipmentType);
    const EquipmentSlot* slot(int heroType, int equipmentType) const;
    EquipmentPiece* piece(int heroType, int equipmentType, int quality);
    const EquipmentPiece* piece(int heroType, int equipmentType, int quality) const;

    /// The slots marked `needSave`.
    EquipmentList changedSlots() const;
};

/// Fills the gaps of a list with defaults. Of two entries for one slot or piece the later wins.
EquipmentGrid serverEquipmentToLocal(const EquipmentList& list, const General& general);

} // namespace torvane::protocol

/*
 * Pairs the expedition's map, guards and rewards with their JSON keys. A reward nests its soul
 * gems as a list and may carry a map, so the keys of the smaller records are part of its format
 * too.
 */
#include "protocol/Expedition.h"

namespace torvane::protocol {

void SectionGuard::fields(Fields& field) {
    field("playerId", playerId);
    field("playerName", playerName);
    field("playerLevel", playerLevel);
    field("playerProfile", playerProfile);
}

void ExpeditionMap::fields(Fields& field) {
    field("sections", sections);
    field("infosection", infosection);
}

void EquipmentSouls::fields(Fields& field) {
    field("heroType", heroType);
    field("equipmentType", equipmentType);
    field("quality", quality);
    field("soulGem", soulGem);
}

void ExpeditionReward::fields(Fields& field) {
    field("rewardCoins", rewardCoins);
    field("rewardDiamond", rewardDiamond);
    field("rewardPvpCoins", rewardPvpCoins);
    field("rewardType", rewardType);
    field("rewardEquipment", rewardEquipment);
    // The key is spelled like the member, and both ends have to agree on it.
    field("expedtionMap", expedtionMap);
}

} // namespace torvane::protocol

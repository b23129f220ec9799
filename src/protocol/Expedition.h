#pragma once

#include "protocol/Map.h"

namespace torvane::protocol {

inline constexpr int expeditionSections = 12;

/// Who guards a section.
struct SectionGuard : Record {
    Id playerId = 0;
    std::string playerName;
    int playerLevel = 1;
    std::string playerProfile;

    void fields(Fields& field);
};

struct ExpeditionMap : Record {
    /// One for each section reached. Its reward is shut while `openBox` is at most 1.
    std::vector<Section> sections;
    /// One for each of the twelve.
    std::vector<SectionGuard> infosection;

    void fields(Fields& field);
};

/// Soul gems of one piece of equipment.
struct EquipmentSouls : Record {
    int heroType = 0;
    int equipmentType = 0;
    int quality = 0;
    int soulGem = 0;

    void fields(Fields& field);
};

/// What a purse or chest of the expedition holds. It goes back unchanged to be credited.
struct ExpeditionReward : Record {
    int rewardCoins = 0;
    int rewardDiamond = 0;
    int rewardPvpCoins = 0;
    /// 1 when `rewardEquipment` counts.
    int rewardType = 0;
    std::vector<EquipmentSouls> rewardEquipment;
    std::optional<ExpeditionMap> expedtionMap;

    void fields(Fields& field);
};

} // namespace torvane::protocol

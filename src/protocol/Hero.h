#pragma once

#include "protocol/General.h"

namespace torvane::protocol {

inline constexpr int heroCount = 4;
inline constexpr int heroSkillCount = 4;

/// The player's progress with one hero. The flags tell the server what a request is about, and stay set until an
/// answer replaces the record.
struct HeroProgress : Record {
    Id id = 0;
    /// 1 to 4.
    int heroType = 0;
    /// 0 while the hero is locked.
    int level = 0;
    /// 0 while a skill is not available.
    std::array<int, heroSkillCount> skillLevels{};
    int soulLevel = 1;
    int soulGem = 0;

    bool isUnlock = false;
    bool isLevelUpgrade = false;
    bool isSkill = false;
    bool isSoulLevelUpgrade = false;
    bool needSave = false;
    std::optional<AccountGeneral> accountGeneral;

    void fields(Fields& field);
};

/// In the order of `heroType`.
using HeroList = std::vector<HeroProgress>;

} // namespace torvane::protocol

#pragma once

#include "protocol/Announcement.h"
#include "protocol/Equipment.h"
#include "protocol/Map.h"
#include "protocol/Reward.h"
#include "protocol/Soldier.h"

namespace torvane::protocol {

/// What a player owns and has reached.
struct Progress {
    General general;
    HeroList heroes;
    SoldierTable soldiers;
    EquipmentGrid equipment;
    ChapterList map;
    ChapterList eliteMap;
    std::optional<StoryProgress> juqing;

    /// Null when there is no such record.
    HeroProgress* hero(int heroType);
    const HeroProgress* hero(int heroType) const;
    const HeroProgress* heroWithId(Id id) const;
    const ChapterProgress* chapter(int chapter, bool isElite = false) const;

    /// Null until the level, counted from 1, is reached.
    const Section* section(int chapter, int level, bool isElite = false) const;

    /// The heroes marked `needSave`.
    HeroList changedHeroes() const;
};

/// The part of an answer that replaces records of the player's progress, each only when present.
struct ProgressUpdate : Record {
    std::optional<General> general;
    std::optional<HeroList> heroList;
    std::optional<SoldierTable> soldier;
    std::optional<EquipmentList> equipmentList;
    std::optional<ChapterList> map;
    std::optional<ChapterList> eliteMap;
    std::optional<StoryProgress> juqing;
    /// News about the player that this request made.
    std::optional<Announcement> newAnnouncement;

    void fields(Fields& field);
};

/// The answer to the full load after login.
struct FullLoad : ProgressUpdate {
    std::optional<std::vector<Announcement>> systemAnnouncement;
    std::optional<SignMonth> signMonth;

    void fields(Fields& field);
};

/// The body that credits a redeemed code.
struct Redemption : Record {
    std::optional<int> diamonds;
    std::optional<int> coins;
    /// A soul id, and how many of its gems.
    std::optional<std::string> type;
    std::optional<int> count;

    void fields(Fields& field);
};

} // namespace torvane::protocol

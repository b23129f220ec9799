#pragma once

#include "protocol/Progress.h"

namespace torvane::protocol {

/// A level's number, which goes out as text when it was named so; it is read from either form.
struct LevelNumber {
    int value = 0;
    bool isText = false;

    void transfer(Wire& wire);
};

/// The upload after a battle or a sweep. The prologue sends the two ids alone.
struct GameResult : Record {
    static constexpr int towerWon = 1;
    static constexpr int bossWon = 2;

    std::optional<int> star;
    std::optional<int> chapter;
    std::optional<LevelNumber> mapLevel;
    /// `towerWon` or `bossWon`.
    std::optional<int> type;
    /// The action points still to pay, negative; `actionUpdate` is set along with it.
    std::optional<int> actions;
    bool actionUpdate = false;
    std::optional<int> coins;
    std::optional<int> diamonds;
    /// A sweep: how often the level was swept, and the change of the tickets. Its `star` is -1.
    std::optional<int> sweep;
    std::optional<int> sweepCount;

    /// What the drops made of the player's records, and how many pieces were new.
    std::optional<int> newEqCount;
    std::optional<EquipmentList> updatedEquipment;
    std::optional<SoldierTable> updatedSoldier;
    std::optional<HeroList> updatedHero;

    Id groupId = 0;
    Id playerId = 0;
    /// The same in every retry, so that the server counts the result once.
    std::string requestId;

    void fields(Fields& field);
};

enum class PvpType { Arena = 2, Expedition = 3, Mine = 4 };

/// The upload after a fight against another player's team.
struct PvpResult : Record {
    /// 1 after a win.
    int result = 0;
    PvpType pvpType = PvpType::Arena;
    /// The opponent; the expedition names its section instead.
    std::optional<Id> againstId;
    std::optional<int> section;
    Id groupId = 0;
    Id playerId = 0;
    /// The loot of a mine.
    std::optional<int> mineralCoins;
    std::optional<int> mineralDiamond;
    GameResult uploadResult;

    void fields(Fields& field);
};

struct PvpOutcome : Record {
    int rank = 0;

    void fields(Fields& field);
};

/// The answer to both uploads. The campaign's progress comes as `mapList`, except to the prologue.
struct GameResultReply : ProgressUpdate {
    std::optional<ChapterList> mapList;
    std::optional<PvpOutcome> pvpObj;
    /// The experience gained.
    int increaseAction = 0;
    /// The figures to show instead of the client's own while an event doubles them.
    std::optional<int> doubleCoins;
    std::optional<int> doubleDiamond;

    void fields(Fields& field);
};

/// What a purse or chest of the campaign holds, with the progress in which it is open. It goes back unchanged to
/// be credited.
struct ChestReward : Record {
    int rewardCoins = 0;
    int rewardDiamond = 0;
    /// 0 no item; soul gems of 1 a piece of equipment, 2 a hero, 3 a soldier.
    int rewardType = 0;
    int herotype = 0;
    int equipmentType = 0;
    int equiomentQuality = 0;
    int soldierType = 0;
    std::optional<ChapterList> map;
    std::optional<ChapterList> eliteMap;

    void fields(Fields& field);
};

} // namespace torvane::protocol

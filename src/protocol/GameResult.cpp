/*
 * Pairs the uploads after battles, their answers and the campaign's chests with JSON keys. A
 * `PvpResult` nests a whole `GameResult`, and `GameResultReply` adds its own keys to those of
 * `ProgressUpdate`. `LevelNumber` handles its value itself, since its written form varies.
 */
#include "protocol/GameResult.h"

namespace torvane::protocol {

void LevelNumber::transfer(Wire& wire) {
    // Reading goes straight to `value` and leaves `isText` as it was, so a number that came as
    // text is written as a number unless the flag is set separately. With the flag set, 7 goes out
    // as "7".
    if (wire.isReading() || !isText) {
        wire.transfer(value);
        return;
    }
    std::string text = std::to_string(value);
    wire.transfer(text);
}

void GameResult::fields(Fields& field) {
    field("star", star);
    field("chapter", chapter);
    field("mapLevel", mapLevel);
    field("type", type);
    field("actions", actions);
    field.sparse("actionUpdate", actionUpdate);
    field("coins", coins);
    field("diamonds", diamonds);
    field("sweep", sweep);
    field("sweepCount", sweepCount);
    field("newEqCount", newEqCount);
    field("updatedEquipment", updatedEquipment);
    field("updatedSoldier", updatedSoldier);
    field("updatedHero", updatedHero);
    field("groupId", groupId);
    field("playerId", playerId);
    field.sparse("requestId", requestId);
}

void PvpResult::fields(Fields& field) {
    field("result", result);
    field("pvpType", pvpType);
    field("againstId", againstId);
    // This key begins with a capital, unlike its neighbours and the member.
    field("Section", section);
    field("groupId", groupId);
    field("playerId", playerId);
    field("mineralCoins", mineralCoins);
    field("mineralDiamond", mineralDiamond);
    field("uploadResult", uploadResult);
}

void PvpOutcome::fields(Fields& field) {
    field("rank", rank);
}

void GameResultReply::fields(Fields& field) {
    // Adds the inherited progress keys, which this function would otherwise leave out.
    ProgressUpdate::fields(field);
    field("mapList", mapList);
    field("pvpObj", pvpObj);
    field("increaseAction", increaseAction);
    field("doubleCoins", doubleCoins);
    field("doubleDiamond", doubleDiamond);
}

void ChestReward::fields(Fields& field) {
    field("rewardCoins", rewardCoins);
    field("rewardDiamond", rewardDiamond);
    field("rewardType", rewardType);
    field.sparse("herotype", herotype);
    field.sparse("equipmentType", equipmentType);
    field.sparse("equiomentQuality", equiomentQuality);
    field.sparse("soldierType", soldierType);
    field("map", map);
    field("eliteMap", eliteMap);
}

} // namespace torvane::protocol

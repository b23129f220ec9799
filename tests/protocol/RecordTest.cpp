#include <gmock/gmock.h>

#include "protocol/Envelope.h"
#include "protocol/Progress.h"
#include "protocol/Task.h"
#include "protocol/Team.h"

namespace torvane::protocol {

namespace {

TEST(Record, ReadsLeniently) {
    const auto general =
        fromText<General>(R"({"coins": "1200", "diamonds": 7.0, "profile": 1, "isHelp": "true", "upgrade": 0,
        "openGuideModel": [], "castleBaseList": {}, "level": null, "apRecoverTimePoint": 1798300000000})");
    EXPECT_EQ(general.coins, 1200);
    EXPECT_EQ(general.diamonds, 7);
    EXPECT_EQ(general.profile, "1");
    EXPECT_TRUE(general.isHelp);
    EXPECT_FALSE(general.upgrade);
    EXPECT_EQ(general.level, 1);
    EXPECT_EQ(general.apRecoverTimePoint, 1798300000000);
}

TEST(Record, RefusesWhatNoLeniencyMends) {
    const std::string deep = R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const std::string text :
         {R"({"coins": "many"})", R"({"coins": [1]})", R"({"coins": 3000000000})", R"({"playerId": 1e30})",
          R"({"name": {"a": 1}})", R"({"castleBaseList": 3})", "[1]", "<html>", "", deep.c_str()}) {
        EXPECT_THROW(fromText<GeneralChange>(text), ProtocolError) << text.substr(0, 40);
    }
}

TEST(Record, RefusesAMainTaskBeforeItsFirstStep) {
    for (const char* text : {R"({"maintask": [{"taskid": "2_1", "step": 0}]})", R"({"maintask": [{"step": "-3"}]})"}) {
        EXPECT_THROW(fromText<TaskLists>(text), ProtocolError) << text;
    }
    EXPECT_EQ(fromText<MainTask>(R"({"step": 2147483647})").step, 2147483647);
}

TEST(Record, TellsAbsentFromZeroAndSendsUnknownFieldsBack) {
    const std::string change = R"({"actions":0,"extra":{"a":[1,2]},"isHelp":false})";
    EXPECT_EQ(toText(fromText<GeneralChange>(change)), change);
    const std::string table =
        R"({"owner":5,"soldierList":[{"level":2,"rank":"a","soulGem":0,"soulLevel":0,"type":1}]})";
    EXPECT_EQ(toText(fromText<SoldierTable>(table)), table);
    EXPECT_THAT(toText(Team{.fightCapacity = 120.0}), testing::HasSubstr(R"("fightCapacity":120,)"));
}

TEST(Record, AccountGeneralIsWholeOnlyWithALevel) {
    EXPECT_EQ(fromText<HeroProgress>(R"({"accountGeneral": {"coins": -5}})").accountGeneral->change->coins, -5);
    const auto rider = *fromText<HeroProgress>(R"({"accountGeneral": {"coins": 5, "level": 2}})").accountGeneral;
    EXPECT_EQ(rider.whole->coins, 5);
    EXPECT_FALSE(rider.change);
}

TEST(Envelope, CarriesContentAsTextOrInline) {
    EXPECT_EQ(Envelope::success(R"({"a":1})").text(), R"({"content":"{\"a\":1}","status":1})");
    EXPECT_EQ(Envelope::parse(R"({"status": "1", "content": {"a": 1}})")->content, R"({"a":1})");
    EXPECT_FALSE(Envelope::parse(R"({"errorCode": "Err_1"})")->isSuccess);
    EXPECT_FALSE(Envelope::parse("[]"));
}

TEST(EquipmentGrid, IsCompleteAndLaterEntriesWin) {
    const auto list = fromText<EquipmentList>(R"([
        {"heroType": 2, "equipmentType": 3, "id": 5, "items": [{"quality": 1, "inBag": 1}]},
        {"heroType": 2, "equipmentType": 3, "id": 6, "needSave": true, "items": [{"quality": 4, "soulGem": 9}, {"quality": 7}]},
        {"heroType": 2, "equipmentType": 3, "id": 7},
        {"heroType": 5, "equipmentType": 1, "id": 8}])");
    const EquipmentGrid grid = serverEquipmentToLocal(list, {.playerId = 42});
    ASSERT_EQ(grid.slots.size(), 12U);
    EXPECT_EQ(grid.slots[5].id, 7);
    EXPECT_EQ(grid.slots[5].playerId, 42);
    EXPECT_EQ(grid.piece(2, 3, 4)->soulGem, 9);
    EXPECT_EQ(grid.piece(2, 3, 1)->inBag, 0);
    EXPECT_FALSE(grid.slots[0].id);
    EXPECT_EQ(grid.piece(4, 3, 6)->level, 1);
    EXPECT_FALSE(grid.piece(2, 3, 7));
    EXPECT_TRUE(grid.changedSlots().empty());
}

} // namespace

} // namespace torvane::protocol

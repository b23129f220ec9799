/*
 * Plays the game through a Driver and a Pupil, which waits for the step being pointed at and
 * presses it, to check the guides that introduce features. Two kinds are covered: guides that are
 * due while general.helpStep lags behind general.level, and guides switched on by a flag in
 * general.openGuideModel. The tests prepare the stored player, follow the pointer, and then
 * compare the screen with what has been stored. The Cleric tests share withTeam, enterPrepare and
 * storedTeam, which set up, enter and read back one battle preparation.
 */
#include "dev/driver/Pupil.h"
#include "server/SampleAccounts.h"
#include "shell/params/BattleParams.h"

namespace torvane::dev {

namespace {

/// A player who has just reached a level, with the soldiers that the tutorial gives.
DriverOptions newlyAt(int level) {
    return {.account = SampleStage::Start, .prepare = [level](server::Player& player) {
                player.general.level = level;
                // One step behind the level makes that level's guide due. At level 4 the player
                // starts with helpStep 3, and finishing the guide stores 4.
                player.general.helpStep = level - 1;
                // The account must already contain soldiers 2 and 7, because the result of find is
                // used directly.
                player.soldiers.find(2)->level = player.soldiers.find(7)->level = 1;
            }};
}

TEST(Guides, EachFeatureIsShownOnceAtItsLevel) {
    // The steps are the presses needed from the first text until the last scene opens; a wrong
    // count leaves the pupil short of that scene or waiting for a step that does not come.
    struct Case {
        int level;
        const char* firstText;
        int steps;
        const char* lastScene;
    };
    for (const Case& guide :
         {Case{4, "helpStep31", 19, "ScenePvPPrepare"}, Case{5, "helpStep32", 11, "SceneMine_prepare"},
          Case{8, "helpStep35", 1, "SceneExpeditionMap"}, Case{9, "helpStep33", 1, "SceneBossChallenge"},
          Case{10, "helpStep34", 1, "SceneChallenge"}}) {
        for (const Vec2 size : {Vec2(960, 640), Vec2(1136, 640)}) {
            SCOPED_TRACE(fmt::format("Level {}, {} wide", guide.level, size.x));
            DriverOptions options = newlyAt(guide.level);
            options.contentSize = size;
            // A new game for each size, since the guide finished in the previous pass has already
            // raised the stored helpStep.
            Driver game(options);
            Pupil pupil(game);
            EXPECT_EQ(pupil.awaitStep(), game.app().language[guide.firstText]);
            pupil.follow(guide.steps);
            game.waitFor(guide.lastScene);
            EXPECT_EQ(game.stored().general.helpStep, guide.level);

            // The main menu is where these guides begin, so a guide that was still due would show
            // up here. The second of waiting gives it time to do so before its absence is checked.
            game.gotoScene("SceneMenu");
            game.wait(1000);
            EXPECT_FALSE(pupil.isPointedAt());
        }
    }
}

// Only 3 of the level 4 guide's 19 steps are followed before the level rises to 5. The menu must
// then open with the first text of the level 5 guide, not with a later step of the abandoned one.
TEST(Guides, AnUnfinishedGuideDoesNotCutTheNextOneShort) {
    Driver game(newlyAt(4));
    Pupil pupil(game);
    pupil.follow(3);
    game.edit([](server::Player& player) { player.general.level = 5; });
    game.gotoScene("SceneMenu");
    EXPECT_EQ(pupil.awaitStep(), game.app().language["helpStep32"]);
}

TEST(Guides, AFeatureReachedByATaskWaitsForItsButtonInTheMainMenu) {
    DriverOptions options = newlyAt(4);
    options.scene = "SceneMission";
    Driver game(options);
    Pupil pupil(game);
    // The control registered as "1_8" only serves to find the button, which is looked up by name
    // under the same parent node.
    game.tap(game.app().help.findBtn("1_8")->node->parent()->get("btn_qianwang"));
    game.waitFor("ScenePvPPrepare");
    game.wait(1000);
    EXPECT_FALSE(pupil.isPointedAt());

    game.gotoScene("SceneMenu");
    EXPECT_EQ(pupil.awaitStep(), game.app().language["helpStep31"]);
    // All 19 steps are still to come: having visited the scene by way of the task neither shortens
    // the guide nor marks it as done.
    pupil.follow(19);
    game.waitFor("ScenePvPPrepare");
    EXPECT_EQ(game.stored().general.helpStep, 4);
}

TEST(Guides, TheServersGuidesAreFollowedAndReportedDone) {
    Driver game({.prepare = [](server::Player& player) { player.general.openGuideModel.elite = true; },
                 .scene = "SceneChapter",
                 .contentSize = {960, 640}});
    Pupil pupil(game);
    EXPECT_EQ(pupil.awaitStep(), game.app().language["helpStep65"]);
    pupil.follow(3);
    EXPECT_EQ(game.overlay(), "SceneMapOverlay");
    // Completion is reported by sending the guide's key with the value 0, which switches off the
    // flag that started it.
    EXPECT_THAT(game.network().last("openguide").url, HasSubstr("key=elite&value=0"));

    game.edit([](server::Player& player) {
        player.general.openGuideModel.s1 = true;
        // With soldier 1 alone there is a free place for the soldier this guide adds. A full team
        // would keep the guide due, as a later test shows.
        player.team(protocol::TeamType::Team).soldierList = {{.type = 1}};
    });
    game.tap("btn_go");
    EXPECT_EQ(pupil.awaitStep(), game.app().language["helpStep68"]);
    pupil.follow();
    game.wait(1000);
    EXPECT_FALSE(game.stored().general.openGuideModel.s1);
    EXPECT_FALSE(pupil.isPointedAt());
}

// Reads the stored player and not the screen, and keeps the order of the list, so that comparisons
// with ElementsAre also check which place each soldier took.
std::vector<int> storedTeam(Driver& game) {
    std::vector<int> types;
    for (const protocol::TeamSoldier& soldier : game.stored().currentTeam(protocol::TeamType::Team).soldierList) {
        types.push_back(soldier.type);
    }
    return types;
}

constexpr catalog::MapId levelAfterTheCleric{1, 6};

/// Before the level that follows the Cleric's unlock, with the team-soldier guide due.
DriverOptions withTeam(std::vector<protocol::TeamSoldier> soldiers) {
    // The soldiers are captured by value because prepare runs after this function has returned.
    return {.account = SampleStage::Start,
            .prepare =
                [soldiers](server::Player& player) {
                    server::reachLevel(player, levelAfterTheCleric);
                    for (const int type : {2, 3, 4}) {
                        player.soldiers.find(type)->level = 1;
                    }
                    // A limit of three makes 1, 2, 4 a full team, while 1 alone or 1, 3 leaves
                    // room.
                    player.general.soldierLimit = 3;
                    player.general.openGuideModel.s1 = true;
                    player.team(protocol::TeamType::Team) = {.heroIds = {player.hero(1)->id}, .soldierList = soldiers};
                },
            .scene = blankScene};
}

// Goes through the blank scene first, so that a call made while ScenePrepare is already open still
// enters it afresh and lets the guide be judged again.
void enterPrepare(Driver& game) {
    game.gotoScene(blankScene);
    game.gotoScene("ScenePrepare", PrepareParams{levelAfterTheCleric});
}

// Type 3 is in the team from the start, so entering the preparation clears the flag without any
// pointer being shown.
TEST(Guides, AClericWhoIsInTheTeamAlreadyEndsHisGuideUnasked) {
    Driver game(withTeam({{.type = 1}, {.type = 3}}));
    enterPrepare(game);
    game.wait(1000);
    EXPECT_FALSE(Pupil(game).isPointedAt());
    EXPECT_FALSE(game.stored().general.openGuideModel.s1);
}

TEST(Guides, TheClericCountsOnlyOnceHeHasJoined) {
    constexpr double moveMs = 400;
    Driver game(withTeam({{.type = 1}, {.type = 2}, {.type = 4}}));
    Pupil pupil(game);
    const auto enter = [&] {
        enterPrepare(game);
        return pupil.awaitStep();
    };
    const std::string& guide = game.app().language["helpStep68"];

    // However often it is pressed while the team is full, it is offered again.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(enter(), guide);
        pupil.follow();
        game.wait(moveMs);
        // The press on a full team gives only this message. The team stays 1, 2, 4 and the flag
        // stays set, which is why the second visit offers the guide again.
        EXPECT_EQ(game.text("toast.text"), game.app().language["prepare_teamFull"]);
        EXPECT_FALSE(pupil.isPointedAt());
        EXPECT_THAT(storedTeam(game), ElementsAre(1, 2, 4));
        EXPECT_TRUE(game.stored().general.openGuideModel.s1);
    }

    // Takes type 4 out of the third place. The guide comes back without entering the scene anew,
    // and the press then turns 1, 2 into 1, 2, 3.
    game.tap("chooseSoldier3.member");
    EXPECT_EQ(pupil.awaitStep(), guide);
    pupil.follow();
    game.wait(moveMs);
    EXPECT_THAT(storedTeam(game), ElementsAre(1, 2, 3));
    EXPECT_FALSE(game.stored().general.openGuideModel.s1);
    enterPrepare(game);
    game.wait(1000);
    EXPECT_FALSE(pupil.isPointedAt());
}

TEST(Guides, TheClericIsShownWhileTheArenaLessonWaitsAtHome) {
    DriverOptions options = withTeam({{.type = 1}});
    // The earlier prepare function is copied into the capture before options.prepare is replaced.
    // Calling it through options instead would make the new function call itself.
    options.prepare = [withCleric = options.prepare](server::Player& player) {
        withCleric(player);
        // Set after withCleric, so that these values hold whatever level it gave the player. Both
        // the soldier guide and the level 4 guide are now due.
        player.general.level = 4;
        player.general.helpStep = 3;
    };
    Driver game(options);
    Pupil pupil(game);
    enterPrepare(game);
    EXPECT_EQ(pupil.awaitStep(), game.app().language["helpStep68"]);
    pupil.follow();
    game.wait(1000);
    EXPECT_THAT(storedTeam(game), ElementsAre(1, 3));
    EXPECT_FALSE(game.stored().general.openGuideModel.s1);

    // The level 4 guide was not lost while the soldier guide ran in the preparation; it begins
    // once the main menu is open.
    game.gotoScene("SceneMenu");
    EXPECT_EQ(pupil.awaitStep(), game.app().language["helpStep31"]);
}

} // namespace

} // namespace torvane::dev

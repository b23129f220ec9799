/*
 * Builds icons, info bubbles and the marquee straight into a blank scene and checks what they
 * show, without going through the screens that use them. The bubble and marquee tests share the
 * icon fixture, and GoogleTest makes a fresh one for each test, so server data changed in one does
 * not reach the next. Pictures are recognised by looking up their place in the avatar atlas, and
 * texts are read while a bubble is held or a line is crossing.
 */
#include <ranges>
#include <set>

#include "catalog/Catalog.h"
#include "journeys/Journey.h"
#include "shell/Icons.h"
#include "shell/InfoBubbles.h"
#include "shell/Marquee.h"

namespace torvane::dev {
namespace {

class Icons : public testing::Test {
protected:
    /// The name of the avatar frame that a part shows; empty when there is no such part.
    std::string frameOf(const Group& icon, std::string_view part) const {
        // Backwards, since "soldier2" shares its pixels with "soldier2_1".
        for (const auto& [name, frame] : std::views::reverse(app.ui.atlas(icons::avatarAtlas).frames)) {
            if (const auto* image = icon.find<Image>(part); image && image->frame().source == frame.source) {
                return name;
            }
        }
        // Also reached when the part exists but its picture matches no frame of the avatar atlas.
        return "";
    }

    Node& addTarget(Vec2 place) { return view.addAt<Rect>(place, Vec2(80, 80)); }

    // The text has to be read between the two touches, because the bubble closes when the touch
    // ends. Each call adds a new target at the same place as the earlier ones, and the touch must
    // reach the newest for the right bubble to open.
    std::string textWhileHeld(const Bubble& bubble, std::string_view path) {
        popInfo::touch(app, addTarget({700, 300}), bubble);
        game.touch(TouchPhase::Began, {700, 300});
        const std::string text = game.text(path);
        game.touch(TouchPhase::Ended, {700, 300});
        return text;
    }

    // The order of these three matters: app refers into game, and view is found through app.
    Driver game{{.account = SampleStage::Start, .scene = blankScene}};
    App& app = game.app();
    Group& view = app.scenes.currentScene()->view();
};

TEST_F(Icons, TheSoulLevelChoosesPortraitAndBadge) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "soldier2_1", ""}, {2, "soldier2_2", "soul_2"}, {5, "soldier2_3", "soul_5"}, {6, "soldier2_4", "soul_6"}};
    for (const auto& [soulLevel, portrait, badge] : cases) {
        const Group& icon = icons::createSoldierIcon(app, view, "soldier2", {}, soulLevel);
        EXPECT_EQ(frameOf(icon, "icon"), portrait);
        EXPECT_EQ(frameOf(icon, "soulLevel"), badge);
    }
    // With nextSoul the icon pictures the level after the stored one: stored 2 shows the portrait
    // of 3.
    app.serverData.soldiers.find(1)->soulLevel = 2;
    EXPECT_EQ(frameOf(icons::createAvatarItemWithoutData(app, view, "soldier1", {.nextSoul = true}), "icon"),
              "soldier1_3");
    EXPECT_EQ(frameOf(icons::createHeroIcon(app, view, "hero1", 1), "soulLevel"), "");
    // Hero and equipment badges run one below the number passed in: 1 shows none, 4 shows soul_3,
    // and 3 below shows soul_2. A soldier's 2 shows soul_2 itself.
    EXPECT_EQ(frameOf(icons::createHeroIcon(app, view, "hero1", 4), "soulLevel"), "soul_3");
    EXPECT_EQ(frameOf(icons::createEquipItemByData(app, view, {1, 1, 2}, {.soulLevel = 3}), "soulLevel"), "soul_2");
}

TEST_F(Icons, ALockedUnitComesToLifeWithOneLevelTag) {
    UnitIcon& icon = icons::createAvatarItemWithoutData(app, view, "soldier15", {.lock = true, .levelTag = true});
    EXPECT_TRUE(icon.isLocked() && icon.icon().desaturation > 0);
    EXPECT_THAT(game.text("soldier15"), IsEmpty());
    icon.unlock();
    icon.refreshLevel(1);
    EXPECT_EQ(icon.icon().desaturation, 0);
    EXPECT_EQ(game.text("soldier15"), "Lv. 1");
    // The picture and one tag. A second level tag, left over from unlocking or refreshing, would
    // raise the count to three.
    EXPECT_EQ(icon.numChildren(), 2);
}

TEST_F(Icons, ARewardShowsItsFirstKindAndGlowsOnlyAsARarePiece) {
    // One reward and what is expected of it. An empty animation means that there must be no glow,
    // while an empty label means that the label is not checked.
    struct Case {
        protocol::RewardItem reward;
        const char* name;
        const char* title;
        const char* animation;
        const char* label;
    };
    // Where several kinds are set, one wins: 50 diamonds with 3 actions show as diamonds alone.
    // Equipment glows at quality 4 and 5 but not at 2, and the same piece of quality 5 with a
    // soulCount of 12 turns into its soul, which has a count and no glow. The empty reward at the
    // end must give empty names instead of failing.
    const Case cases[] = {
        {{.diamond = 50, .actions = 3}, "diamond", "diamond", "", "x 50"},
        {{.equipmentType = 1, .herotype = 2, .equiomentQuality = 2}, "", "yx_wuqi_02", "", "Sturdy Bow"},
        {{.equipmentType = 1, .herotype = 2, .equiomentQuality = 4}, "", "yx_wuqi_04", "item_s", ""},
        {{.equipmentType = 3, .herotype = 1, .equiomentQuality = 5}, "", "zs_yifu_05", "item_ss", ""},
        {{.equipmentType = 3, .herotype = 1, .equiomentQuality = 5, .soulCount = 12},
         "",
         "zs_yifu_05_soul",
         "",
         "x 12"},
        {{.herotype = 2, .soulCount = 1}, "hero2_soul", "hero2_soul", "", "x 1"},
        {{.soldierType = 7, .soulCount = 1}, "soldier7_soul", "soldier7_soul", "", "x 1"},
        {{.sweepCount = 25000}, "sweep", "sweep", "", "x 25,000"},
        {{}, "", "", "", ""}};
    for (const auto& [reward, name, title, animation, label] : cases) {
        const icons::RewardIcon icon = icons::createImage(app, view, reward, {.withRareGlow = true});
        const auto* glow = icon.view.find<Skeleton>("rareEffect");
        EXPECT_EQ(icon.name, name) << title;
        EXPECT_EQ(icons::titleOf(reward), title);
        EXPECT_EQ(glow ? glow->currentAnimation(0) : "", animation) << title;
        if (*label != 0) {
            EXPECT_EQ(icon.view.get<ui::Label>("label").text(), label) << title;
        }
    }
}

TEST_F(Icons, OnlySoulGemsAndTicketsStandOnACountPlate) {
    EXPECT_EQ(icons::createCoins(app, view, "coins", 25000).find("labelBg"), nullptr);
    EXPECT_NE(icons::createSoul(app, view, "hero2_soul", 3).find("labelBg"), nullptr);
    EXPECT_NE(icons::createSweep(app, view, "sweep", 3).find("labelBg"), nullptr);
}

TEST_F(Icons, AButtonHasOneGlowWhileItsPriceIsCovered) {
    Group& button = view.add();
    const auto* glow = icons::createSoulEffect(app, 5, 5, button);
    // Asking again while the price is covered hands back the glow already there, so a button may
    // be refreshed repeatedly without piling them up.
    EXPECT_EQ(icons::createSoulEffect(app, 6, 5, button), glow);
    EXPECT_EQ(button.numChildren(), 1);
    // 3 of 5 does not cover the price, so the old glow is taken off the button and null comes
    // back.
    EXPECT_EQ(icons::createSoulEffect(app, 3, 5, button), nullptr);
    EXPECT_EQ(button.numChildren(), 0);
}

using Bubbles = Icons;

TEST_F(Bubbles, AHeldBubbleClosesWithItsTouchOrItsTarget) {
    const Vec2 place(30, 320);
    Node& target = addTarget(place);
    popInfo::touch(app, target, DropsBubble{"coins"});
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        game.touch(TouchPhase::Began, place);
        const Box frame = game.node("bubble.kuang").contentBounds();
        // The target stands at x = 30, near the left edge, where a wide bubble would run off the
        // screen unless it were moved inwards.
        EXPECT_TRUE(frame.left >= 0 && frame.bottom < target.contentBounds().top);
        // The touch ends far from the target, and the bubble must close all the same.
        game.touch(end, {900, 500});
        EXPECT_EQ(popInfo::current(app), nullptr);
    }
    game.touch(TouchPhase::Began, place);
    // The touch is still held here, so only the loss of the target can close the bubble.
    target.remove();
    game.settle();
    EXPECT_EQ(popInfo::current(app), nullptr);
}

TEST_F(Bubbles, AnAuraNamesWhatItGives) {
    const std::pair<const char*, const char*> auras[] = {
        {"hero1", "10"}, {"hero2", "5"}, {"hero3", "10"}, {"hero4", "0.05"}};
    for (const auto& [hero, amount] : auras) {
        EXPECT_EQ(textWhileHeld(SkillBubble{hero, 3}, "bubble.label"),
                  app.language.format(fmt::format("{}skill3Describe", hero), amount));
    }
}

TEST_F(Bubbles, EveryMonsterThatALevelPreviewsIsDescribed) {
    // A set, so that a monster previewed by many levels is held only once.
    std::set<std::string> monsters;
    for (const bool isElite : {false, true}) {
        for (const auto& [map, level] : app.catalog.levels.all(isElite)) {
            for (const catalog::PreviewUnit& monster : level.newMonsters) {
                monsters.insert(monster.name);
            }
        }
    }
    // Without this an empty catalog would skip the loop below and pass.
    ASSERT_THAT(monsters, testing::Not(IsEmpty()));
    for (const std::string& monster : monsters) {
        EXPECT_THAT(textWhileHeld(MonsterBubble{monster, 12}, "bubble.label3"), testing::Not(IsEmpty())) << monster;
    }
    EXPECT_EQ(textWhileHeld(MonsterBubble{"monster5", 12}, "bubble.label2"), "Lv. 12");
    // Without a level the bubble shows question marks in its place.
    EXPECT_EQ(textWhileHeld(MonsterBubble{"monster5"}, "bubble.label2"), "Lv. ???");
}

TEST_F(Bubbles, AShopBubbleBuysOnItsButtonAndClosesOnAnyOtherTap) {
    int purchases = 0;
    // The shelf fills the screen, so the tap that closes the bubble also lies over it and must not
    // open another.
    Node& shelf = view.addAt<Rect>(app.engine.centre(), app.engine.size());
    popInfo::tap(app, shelf, MenuShopBubble{"hero2_soul", 5, [&purchases] { ++purchases; }});
    game.tapAt({200, 300});
    ASSERT_NE(popInfo::current(app), nullptr);
    game.tapAt({200, 300});
    EXPECT_EQ(popInfo::current(app), nullptr);

    game.tapAt({200, 300});
    game.tap("bubble.btn_ok");
    EXPECT_EQ(popInfo::current(app), nullptr);
    // Exactly one, which also shows that the earlier closing tap bought nothing.
    EXPECT_EQ(purchases, 1);
}

// Turns the tutorial's progress off first, because the marquee leaves its queue alone while that
// is running.
class Marquee : public Icons {
protected:
    Marquee() { app.help.progress.isRunning = false; }

    /// The line on show, once it has crossed.
    std::string nextLine() {
        // The handle turns empty once the line is gone, which is what the wait looks for. The
        // words are copied beforehand, as the node cannot be asked afterwards.
        const Handle line = game.node<Text>("marquee.line");
        const std::string words = line->text();
        game.waitUntil([&line] { return !line; }, 20'000);
        return words;
    }
};

TEST_F(Marquee, NewsComesFirstAndThenEveryTipBeforeAnyRepeats) {
    // The first content is cut at its # signs, and Ann and VIP5 are put into the sentence. The
    // second has nothing to fill in and is shown as it stands.
    app.serverData.userAnnouncement = {{.announcementType = 25, .content = "#player#Ann#become#VIP5", .msgType = 1},
                                       {.announcementType = 30, .content = "#player#"}};
    addMarquee(app, view, MarqueeMode::Endless);
    EXPECT_EQ(game.node<Text>("marquee.line").style.color, Color(0.85, 1, 0));
    EXPECT_EQ(nextLine(), "Hail to Ann, who has reached VIP5");
    EXPECT_EQ(nextLine(), "#player#");
    std::set<std::string> tips;
    for (int line = 0; line < 12; ++line) {
        tips.insert(nextLine());
    }
    // Any repeat among the twelve lines would leave fewer than twelve in the set.
    EXPECT_THAT(tips, SizeIs(12));
}

TEST_F(Marquee, ItLeavesTheQueueAloneInTheTutorialAndMayEndWithIt) {
    app.serverData.userAnnouncement = {
        {.announcementType = 2021, .content = "Ann#award#", .heroType = 1, .equipmentType = 1, .quality = 5}};
    app.help.progress.isRunning = true;
    // Added and removed while the tutorial runs. Had it taken the announcement, the second marquee
    // would have nothing to show.
    addMarquee(app, view, MarqueeMode::QueueOnly).remove();
    app.help.progress.isRunning = false;

    const Handle marquee = addMarquee(app, view, MarqueeMode::QueueOnly);
    // Hero type 1, equipment type 1 and quality 5 lead to the name under zs_wuqi_05.
    EXPECT_THAT(nextLine(), testing::EndsWith(app.language["zs_wuqi_05"]));
    // The queue held one line, so the marquee has removed itself after it.
    EXPECT_FALSE(marquee);
}

} // namespace
} // namespace torvane::dev

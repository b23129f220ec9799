/*
 * Lists the shots of the pieces that many screens share: icons, boards, notices, reward boxes and
 * info bubbles. They are staged over the blank scene, so that nothing else is in the picture.
 * Small builders turn sample data into a shot, either through an overlay with params or through a
 * play that draws into the current scene's view. The sample values are fixed in the code, and
 * texts are looked up when the play runs, in the language of the game at hand.
 */
#include "catalog/Catalog.h"
#include "client/ServerData.h"
#include "dev/shots/Shots.h"
#include "shell/Icons.h"
#include "shell/InfoBubbles.h"
#include "shell/Marquee.h"
#include "shell/OriginalScene.h"
#include "shell/RosterBoards.h"
#include "shell/params/RewardBag.h"
#include "ui/Placement.h"
#include "ui/ProgressBar.h"

namespace torvane::dev {

namespace {

// The view is looked up when the play runs, not when the shot is built: the list is made before a
// game is at hand, and the blank scene is entered just ahead of the play.
Shot showing(std::string name, std::function<void(App&, Group& view)> show, double waitMs = 1000) {
    return {
        .name = std::move(name),
        .scene = {blankScene},
        .play = [show = std::move(show)](Driver& game) { show(game.app(), game.app().scenes.currentScene()->view()); },
        .waitMs = waitMs};
}

// One set of params serves the different kinds of notice: the number and the icon are given
// whether or not a kind shows them.
Shot notice(ui::OVERLAYSTRING kind) {
    return {.name = fmt::format("SceneOverlay_all-{}", nameOf(kind)),
            .scene = {blankScene},
            .overlay = {"SceneOverlay_all", NoticeParams{.type = kind, .num = 1200, .icon = "soldier9"}}};
}

Shot box(std::string_view suffix, RewardBag bag) {
    return {.name = fmt::format("box_rewards-{}", suffix),
            .scene = {blankScene},
            .overlay = {"box_rewards", std::move(bag)},
            .waitMs = 2000};
}

// Puts a soul icon at the place, ties the bubble to it and then touches that same place. The touch
// begins but is not ended here, so the finger still rests on the icon when the picture is taken.
Shot bubble(std::string_view suffix, Vec2 place, Bubble content) {
    return {.name = fmt::format("bubble-{}", suffix),
            .scene = {blankScene},
            .play = [=, content = std::move(content)](Driver& game) {
                Group& target =
                    icons::createSoul(game.app(), game.app().scenes.currentScene()->view(), "hero2_soul", 3);
                target.setPosition(place);
                // The captured content is const inside the play, so the texts are filled into a
                // copy. The keys in the capture stay as they are, and the play can run again with
                // another language.
                Bubble shown = content;
                // A skill's texts are given by their keys, so that the bubble shows in the chosen language.
                if (auto* skill = std::get_if<SoldierSkillBubble>(&shown)) {
                    skill->name = game.app().language[skill->name];
                    skill->description = game.app().language[skill->description];
                }
                // The bubble must be tied to the icon before the touch begins, or the touch would
                // find nothing to open.
                popInfo::touch(game.app(), target, shown);
                game.touch(TouchPhase::Began, place);
            }};
}

// A reward for hero type 2 of the weapon type. Callers pass 0 souls for a piece of a given
// quality, and a count such as 120 for souls.
protocol::RewardItem piece(int quality, int soulCount) {
    return {.equipmentType = catalog::weaponType, .herotype = 2, .equiomentQuality = quality, .soulCount = soulCount};
}

// Builds a rival with twelve soldiers in teams of five. Types 1, 6 and 11 open the teams 1, 2 and
// 3, which then hold 5, 5 and 2 soldiers.
protocol::Opponent opponent() {
    protocol::Opponent rival{.hero = {.heroType = 3, .soulLevel = 4}, .rank = 1287};
    rival.accountgeneral.name = "Marigold the Bold";
    rival.accountgeneral.level = 34;
    rival.accountgeneral.profile = "head_b_7";
    for (int type = 1; type <= 12; ++type) {
        // Type 1 meets this condition, so a team exists before back() is first called on the list;
        // on an empty list that call would be undefined.
        if (type % 5 == 1) {
            rival.defendTeam.teamList.push_back({.teamNumber = type / 5 + 1});
        }
        // The values vary with the type to give a mixed picture. Type 7 has level 27 and soul
        // level 7, type 8 has level 28 and soul level 0 again, and type 12 ends at level 32 and
        // soul level 4.
        rival.defendTeam.teamList.back().soldierList.push_back(
            {.type = type, .level = 20 + type, .soulLevel = type % 8});
    }
    return rival;
}

void showIcons(App& app, Group& view) {
    const protocol::EquipmentPiece worn{.equipped = true};
    // The icons get a group of their own, because the loop below moves every direct child of it.
    // The bar and the marquee are added to the view instead and so keep their own places.
    Group& sheet = view.add();
    icons::createAvatarItemWithoutData(app, sheet, "soldier1", {.levelTag = true, .attackType = true});
    icons::createAvatarItemWithoutData(app, sheet, "soldier15", {.lock = true, .levelTag = true, .attackType = true});
    icons::createAvatarItemWithoutData(app, sheet, "hero1", {.levelTag = true, .nextSoul = true});
    icons::createAvatarItemWithoutData(app, sheet, "hero4", {.lock = true});
    icons::createSoldierIcon(app, sheet, "soldier3", 50, 9);
    icons::createPlayerhead(app, sheet, "head_b_12");
    icons::createEquipItemByData(app, sheet, {1, 1, 1}, {.soulLevel = 4, .equippedMark = true, .record = &worn});
    icons::createEquipItemByData(app, sheet, {3, 2, 6}, {.lock = true});
    // Three equipment rewards, one of them with souls, then coins and sweeps, so that one call is
    // shown with different sorts of reward.
    for (const protocol::RewardItem& reward :
         {piece(3, 0), piece(6, 0), piece(2, 120), {.coins = 150000}, {.sweepCount = 5}}) {
        icons::createImage(app, sheet, reward, {.withRareGlow = true});
    }
    icons::createSoulEffect(app, 1, 0, icons::createHeroHead(app, sheet, "hero3_soul"), true);
    icons::createSoulEffect(app, 1, 0, sheet.add<ui::Button>(ui::ButtonOptions{ui::imageFace("images/btn.png")}));
    icons::createVipBadge(app, sheet, 7);
    // The place follows from the order in which the icons were added: the first gets index 0, the
    // next 1. An icon inserted above therefore shifts those that come after it.
    for (int index = 0; Node * icon : sheet.children()) {
        icon->setPosition(ui::hypodispersionW(index++, 6, {155, 145}, app.engine.centre() - Vec2(0, 110)));
    }
    icons::createBar(view, app.engine.centre() + Vec2(310, 180), 10, 4);
    addMarquee(app, view, MarqueeMode::Endless);
}

// Shows the step from soul 2 to soul 3 of one soldier at level 24. Both states must be found in
// the catalog, as value() is called on them without a check.
void advanceSoldier(App& app, Group& /*view*/) {
    const auto at = [&app](int soul) {
        return app.catalog.soldierList.getSoldierInfo(app.serverData, "soldier2", 24, soul);
    };
    showAdvanced(app, at(2).value(), at(3).value());
}

// The hero is asked for by a flag, not by a soul level: the present state and the next one are
// derived with the help of the server data, so the sample account has a say in what is shown.
void advanceHero(App& app, Group& /*view*/) {
    const auto at = [&app](bool isNext) {
        return app.catalog.heroList.getHeroAllInfo(app.serverData, "hero1", isNext);
    };
    showAdvanced(app, at(false).value(), at(true).value());
}

// The same item is looked up with 3 and with 4 stars, so that just the star differs between the
// two sides.
void advancePiece(App& app, Group& /*view*/) {
    const auto at = [&app](int star) { return app.catalog.itemList.getItemInfo(app.serverData, {2, 1, 5}, star); };
    showAdvanced(app, at(3).value(), at(4).value());
}

void offerSoldiers(App& app, Group& /*view*/) {
    showPopup_soldierUnlock(app, app.language.format("uiPrompt1", 24000),
                            {"soldier4", "soldier7", "soldier8", "soldier12", "soldier15"}, {});
}

} // namespace

Shots commonShots() {
    // The soldier's board is taken twice with the same play: after 600 ms for an early moment and
    // after 2000 ms for a later one. The two drop bubbles differ in place as well as in content,
    // with y at 200 and at 480.
    Shots shots{
        showing("icons", showIcons, 5000),
        showing("board-unlockSoldier", [](App& app, Group&) { showShortUnlockSoldierBoard(app, "soldier9", {}); }),
        showing("board-unlockSoldiers", offerSoldiers),
        showing("board-promotion", advanceSoldier, 600),
        showing("board-advancedSoldier", advanceSoldier, 2000),
        showing("board-advancedHero", advanceHero, 2000),
        showing("board-advancedPiece", advancePiece, 2000),
        bubble("skill", {800, 300}, SkillBubble{"hero4", 3}),
        bubble("soldierSkill", {600, 450}, SoldierSkillBubble{"07_qianxing_name", "07_qianxing_describe"}),
        bubble("monster", {400, 250}, MonsterBubble{"monster14", 12}),
        bubble("dropBelow", {400, 200}, DropsBubble{"hero2_soul"}),
        bubble("dropAbove", {890, 480}, DropsBubble{"zs_wuqi_04"}),
        bubble("opponent", {700, 250}, AttackBubble{opponent()}),
        bubble("signDay", {150, 300}, DayRewardsBubble{{.diamond = 50}, 12}),
        bubble("pvpShop", {150, 300}, PvpShopBubble{piece(5, 0)}),
        bubble("treasureShop", {150, 300}, MenuShopBubble{"soldier7_soul", 5}),
        box("chest", {.coin = 2500, .diamond = 20, .soul = "soldier3_soul"}),
        box("vip", {.coin = 150000,
                    .pvpcoin = 1000,
                    .soulExpedition = {{"hero2_soul", 10}},
                    .items = {{2, 1, 5}},
                    .vipNum = 9}),
        box("redeem", {.diamond = 60, .tabjob = true}),
        box("newHero", {.coin = 10000, .actions = 100, .pvpcoin = 200, .hero = 4}),
    };
    // Goes through the kinds by number, up to and including PROMPT. This covers the whole enum as
    // long as its values run on from 0 without a gap and PROMPT stays last; a kind added behind it
    // would get no shot.
    for (int kind = 0; kind <= static_cast<int>(ui::OVERLAYSTRING::PROMPT); ++kind) {
        shots.push_back(notice(static_cast<ui::OVERLAYSTRING>(kind)));
    }
    return shots;
}

} // namespace torvane::dev

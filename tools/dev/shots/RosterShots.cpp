/*
 * Lists the shots of the castle, heroes, items and soldiers. A page is entered with the hero or
 * slot it should show, and a list of taps leads on to a locked, selected or detailed state. The
 * boards for advancing are opened as overlays above the page they belong to, with params that say
 * whose souls are meant.
 */
#include "dev/shots/Shots.h"
#include "protocol/Reward.h"
#include "shell/params/RosterParams.h"

namespace torvane::dev {

namespace {

constexpr catalog::ItemId plainSword{1, catalog::weaponType, 1};
// Short enough to catch an effect that the last tap has set off; the default of 1000 ms could miss
// it.
constexpr double midEffectMs = 250;

// Returns a play that owns its paths, since it runs after the list of shots has been built. The
// taps go in the given order: "item3", for instance, is tapped after the hero's "wuqi".
std::function<void(Driver&)> tapping(std::vector<std::string> paths) {
    return [paths = std::move(paths)](Driver& game) {
        for (const std::string& path : paths) {
            game.tap(path);
        }
    };
}

} // namespace

Shots rosterShots() {
    // Hero 1 serves as the common background, also for overlays. The locked state uses hero 4
    // instead, and the upgrade hero 2.
    const SceneWrapper::Entry heroPage{"SceneHeroDetail", HeroDetailParams{1}};
    const DriverOptions late{.account = SampleStage::Late};
    // The upgrade shot taps the hero's button and then a skill's, so its 250 ms count from the
    // second tap. It uses the late account, as does one of the soldier shots. The soul description
    // has no scene of its own and takes its name from the overlay.
    return {
        {.scene = {"SceneCastle"}},
        {.scene = {"SceneHero"}},
        {.name = "SceneHero-end",
         .scene = {"SceneHero"},
         .play =
             [](Driver& game) {
                 // Drags from x 900 to 20, nearly the whole width, to bring the last heroes into
                 // view.
                 game.drag({900, 300}, {20, 300});
             }},
        {.scene = heroPage},
        {.name = "SceneHeroDetail-locked", .scene = {"SceneHeroDetail", HeroDetailParams{4}}},
        {.name = "SceneHeroDetail-levelUp",
         .scene = {"SceneHeroDetail", HeroDetailParams{2}},
         .play = tapping({"hero2.btn_upgrade", "hero2.skill2.btn_skillBtn"}),
         .waitMs = midEffectMs,
         .options = late},
        {.name = "SceneItemOverlay", .scene = heroPage, .play = tapping({"hero1.wuqi", "item3"})},
        {.name = "SceneItemOverlay-empty",
         .scene = heroPage,
         .overlay = {"SceneItemOverlay", SlotParams{{1, catalog::helmetType}}}},
        {.scene = {"SceneItems"}},
        {.name = "SceneItems-forge", .scene = {"SceneItems"}, .play = tapping({"hero3btn.btn_heroBtn", "qs_yifu_01"})},
        {.scene = {"SceneSoldiers"}},
        {.name = "SceneSoldiers-locked", .scene = {"SceneSoldiers"}, .play = tapping({"tile10"})},
        {.name = "SceneSoldiers-late", .scene = {"SceneSoldiers"}, .play = tapping({"tile6"}), .options = late},
        {.name = "SceneSoldiers-details", .scene = {"SceneSoldiers"}, .play = tapping({"btn_info"})},
        {.scene = {"SceneSoldiers"}, .overlay = {"SceneSoldier_advanced", SoulParams{SoldierSoul{1}}}},
        {.scene = heroPage, .overlay = {"SceneHero_advanced", SoulParams{HeroSoul{1}, "soul_enough"}}},
        {.scene = {"SceneItems"}, .overlay = {"SceneItems_advanced", SoulParams{plainSword}}},
        {.overlay = {"SceneSoulDes_overlay", protocol::RewardItem{.soldierType = 1, .soulCount = 5}}},
    };
}

} // namespace torvane::dev

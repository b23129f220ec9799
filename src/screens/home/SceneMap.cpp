/*
 * Runs the map of one chapter in normal or elite mode. draw() builds a fresh panorama and
 * Landscape for a mode, and the landscape reports back through chooseLevel() and openTreasure().
 * On entry the view scrolls to the next level to play, with level taps held off until endScroll()
 * lets them in again. A level opens as an overlay, a treasure after the server's answer.
 */
#include "screens/home/SceneMap.h"

#include "screens/home/Landscape.h"
#include "shell/Panorama.h"
#include "shell/Screen.h"
#include "shell/params/RewardBag.h"

namespace torvane {

namespace {

constexpr double scrollMsPerPoint = 6;
constexpr double tapsAfterScrollMs = 100;

/// Winning it opens the elite mode's levels.
constexpr catalog::MapId eliteGate{1, catalog::levelsPerChapter};

// Names the soul that a chest holds, going by a reward type of 1, 2 or 3 in the order of the enum.
// Other types give none, and the reward then shows no soul.
std::optional<std::string> soulIn(const protocol::ChestReward& chest) {
    enum { Piece = 1, Hero, Soldier };
    switch (chest.rewardType) {
    case Piece:
        return catalog::ItemId{chest.herotype, chest.equipmentType, chest.equiomentQuality}.soulId();
    case Hero:
        return catalog::soulIdOf(catalog::heroName(chest.herotype));
    case Soldier:
        return catalog::soulIdOf(catalog::soldierName(chest.soldierType));
    default:
        return std::nullopt;
    }
}

} // namespace

void SceneMap::createUI() {
    for (const bool isElite : {true, false}) {
        const char* key = isElite ? "elite" : "normal";
        button(key).onRelease = [this, isElite] { switchMode(isElite); };
        app.help.addBtn(button(key), key);
    }
    const bool wantsElite = params_.isElite.value_or(false) || app.scenes.chosen.isElite;
    // Elite is only a wish here: without an elite record of this chapter the normal map is drawn.
    draw(wantsElite && app.serverData.chapter(params_.chapter, true));
    // Must follow draw(), which makes the landscape that is asked for the next level.
    scrollToNextLevel();
    if (params_.level) {
        // A level given by the caller opens right away, and the bottom bar it hides is brought
        // back in destroyUI().
        showLevel(*params_.level, false);
        app.topBar.hideBottom();
    }
}

void SceneMap::destroyUI() {
    app.topBar.showBottom();
}

void SceneMap::draw(bool isElite) {
    // The choice is also kept outside the scene, so the next map opens in the same mode.
    isElite_ = app.scenes.chosen.isElite = isElite;
    const auto showFrame = [this](const char* mode, bool isActive) {
        // The active mode has the plain frame, such as "btn_elite", the other one "btn_elite_w".
        // Both faces of the button must be images, or the cast below throws.
        const Frame& frame = atlas().frame(fmt::format("btn_{}{}", mode, isActive ? "" : "_w"));
        for (Node* face : {&button(mode).defaultImage(), &button(mode).overImage()}) {
            dynamic_cast<Image&>(*face).setFrame(frame);
        }
    };
    showFrame("elite", isElite);
    showFrame("normal", !isElite);

    // The old landscape goes with its panorama, so landscape_ must be set anew before it is used
    // again.
    panorama_.remove();
    panorama_ = view().add<Panorama>(Landscape::size);
    // Added last, it would otherwise cover the buttons.
    panorama_->toBack();
    landscape_ = panorama_->picture().add<Landscape>(
        app, LandscapeOptions{.chapter = params_.chapter,
                              .isElite = isElite,
                              .onLevel = [this](int level) { chooseLevel(level); },
                              .onTreasure = [this](int level, bool isPurse) { openTreasure(level, isPurse); }});
}

void SceneMap::switchMode(bool isElite) {
    if (isElite && !app.serverData.chapter(params_.chapter, true)) {
        showPopup_Info(text("eliteMustPlay"));
    } else if (isElite != isElite_) {
        app.music.playSoundEffect("common_click");
        draw(isElite);
        // The new landscape has registered new points with the help, so the help is started again
        // after drawing.
        app.help.init();
    }
}

void SceneMap::scrollToNextLevel() {
    const std::optional<double> x = landscape_->nextLevelX();
    // With no level left to win there is nothing to scroll to, and the help can start at once.
    if (!x) {
        app.help.init();
        return;
    }
    takesLevelTaps_ = false;
    // The cover catches a touch anywhere on the screen, which cuts the scroll short where it
    // stands.
    catcher_ = ui::addScreenCover(view());
    onTouchBegan(*catcher_, [this] {
        panorama_->stopScrolling();
        endScroll();
    });
    const Vec2 target = panorama_->centredOn(*x);
    // At 6 ms a point, a target of -500 takes 3 seconds.
    panorama_->scrollTo(target, -target.x * scrollMsPerPoint, [this] { endScroll(); });
}

void SceneMap::endScroll() {
    catcher_.remove();
    // The short wait keeps a quick tap that stopped the scroll from also choosing the level
    // beneath it.
    after(tapsAfterScrollMs, [this] { takesLevelTaps_ = true; });
    app.help.init();
}

void SceneMap::chooseLevel(int level) {
    // The tutorial counts a press as done, so there it must act.
    if ((!takesLevelTaps_ && !app.help.isHelp()) || !app.serverData.section(params_.chapter, level, isElite_)) {
        return;
    }
    app.music.playSoundEffect("common_click");
    landscape_->flashPoint(level);
    // Elite levels also need a star on the last level of chapter 1, and a missing record counts as
    // no star. The point has already rippled by then, so a refused tap is answered too.
    const protocol::Section* gate = app.serverData.section(eliteGate.world, eliteGate.level);
    if (isElite_ && (!gate || gate->star == 0)) {
        showPopup_Info(text("eliteCanPlay"));
    } else {
        showLevel(level, true);
    }
}

void SceneMap::showLevel(int level, bool isLevelText) {
    const catalog::MapId map{params_.chapter, level};
    // A level that the catalogue lacks in this mode opens nothing.
    if (app.catalog.levels.find(map, isElite_)) {
        app.scenes.showOverlay("SceneMapOverlay", LevelParams{map, isElite_, isLevelText});
    }
}

void SceneMap::openTreasure(int level, bool isPurse) {
    app.flurry.addWithNameAndParams("OpenTreasure", isElite_ ? "Elite" : "Normal",
                                    {{"mapIndex", std::to_string(params_.chapter)}, {"mapId", std::to_string(level)}});
    // The mode is captured with the request, so the opened chest is saved under the mode it was
    // asked in, even if the player switches before the answer comes.
    app.api.chapters(isElite_)
        .openBox(params_.chapter, level, isPurse)
        .send(*this, [this, isPurse, isElite = isElite_](const protocol::ChestReward& chest) {
            RewardBag bag{.coin = chest.rewardCoins, .save = OpenedChest{chest, isElite}};
            // A purse gives coins only; a chest may add diamonds and a soul.
            if (!isPurse) {
                bag.diamond = chest.rewardDiamond;
                bag.soul = soulIn(chest);
            }
            app.scenes.showOverlay("box_rewards", std::move(bag));
        });
}

} // namespace torvane

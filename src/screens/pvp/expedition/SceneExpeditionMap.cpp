/*
 * Draws the expedition's map and handles its two actions: attacking the open section and
 * collecting the rewards of beaten ones. createUI puts up the landscape and requests the map
 * record; the reply then builds the points and rewards and scrolls to the section in focus. The
 * record makes each section unreached, open or beaten, which decides its marker and whether its
 * reward can be pressed. The rewards share isOpeningReward_, so one must finish opening before
 * another can start.
 */
#include "screens/pvp/expedition/SceneExpeditionMap.h"

#include "shell/Panorama.h"
#include "shell/Screen.h"
#include "shell/params/PvpParams.h"
#include "shell/params/RewardBag.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

using protocol::ExpeditionMap;

constexpr Vec2 mapSize{2316, 768};
/// The map stands on the screen's lower edge, but the lowest screen gives up this much of the foreground for the sky.
constexpr double lowScreenShift = 50;
constexpr double pressedScale = 1.05;
constexpr int sectionsPerChest = 3;
constexpr int stillShut = 1;
constexpr int rewardWithSouls = 1;

/// Null until the section is reached.
const protocol::Section* reached(const ExpeditionMap& map, int section) {
    // Sections count from 1 and the vector from 0: with four reached, section 4 is entry 3 and
    // section 5 gives null. The pointer leads into the map, so it must not be kept longer than the
    // map.
    return section <= std::ssize(map.sections) ? &map.sections[section - 1] : nullptr;
}

// A section that the record does not cover gets a default guard, so its point can still be drawn.
protocol::SectionGuard guardOf(const ExpeditionMap& map, int section) {
    return section <= std::ssize(map.infosection) ? map.infosection[section - 1] : protocol::SectionGuard();
}

/// The first that is not beaten, or else the last one reached.
int sectionInFocus(const ExpeditionMap& map) {
    const auto open = std::ranges::find(map.sections, 0, &protocol::Section::star);
    // Stars of 3, 2, 0 give index 2 and so section 3. Stars of 3, 2, 3 leave nothing open, and the
    // size gives section 3 as well. An empty list gives 0, which the clamp below raises to 1.
    const auto number = open == map.sections.end() ? std::ssize(map.sections) : open - map.sections.begin() + 1;
    return std::clamp(static_cast<int>(number), 1, protocol::expeditionSections);
}

Group& pointOf(const Group& points, int section) {
    return points.get<Group>(fmt::format("point{}", section));
}

RewardBag bagOf(const protocol::ExpeditionReward& reward) {
    RewardBag bag{
        .coin = reward.rewardCoins, .diamond = reward.rewardDiamond, .pvpcoin = reward.rewardPvpCoins, .save = reward};
    // For the other reward types the list of souls stays empty.
    if (reward.rewardType == rewardWithSouls) {
        for (const protocol::EquipmentSouls& souls : reward.rewardEquipment) {
            const catalog::ItemId piece{souls.heroType, souls.equipmentType, souls.quality};
            bag.soulExpedition.push_back({piece.soulId(), souls.soulGem});
        }
    }
    return bag;
}

} // namespace

void SceneExpeditionMap::createUI() {
    const double height = app.engine.size().y;
    panorama_ = view().add<Panorama>(mapSize);
    panorama_->toBack();
    // Puts the lower edge of the picture on that of the screen: a height of 900 gives 900 - 768 =
    // 132, before any shift.
    panorama_->picture().y = height - mapSize.y + (height == ui::canvasSize.y ? lowScreenShift : 0);
    build(panorama_->picture(), "landscape");

    onClick("btn_rule", [this] { app.scenes.showOverlay("ScenePvPOverlay_rule", PvpMode::Expedition); });
    app.api.expeditionMap.getAllMaps().withRetry().send(*this, [this](const ExpeditionMap& map) { drawSections(map); });
}

void SceneExpeditionMap::drawSections(const ExpeditionMap& map) {
    auto& points = build(panorama_->picture(), "sections").get<Group>("mapPoints");
    for (int section = 1; section <= protocol::expeditionSections; ++section) {
        setUpPoint(pointOf(points, section), map, section);
        addReward(points, map, section);
    }
    // Comes last, because the position of a point is known only once the sections are built.
    panorama_->scrollTo(panorama_->centredOn(pointOf(points, sectionInFocus(map)).x));
}

void SceneExpeditionMap::setUpPoint(Group& point, const ExpeditionMap& map, int section) {
    const protocol::Section* progress = reached(map, section);
    // Reached without a star is open, reached with stars is beaten, and null is locked, so exactly
    // one of the three markers shows.
    const bool isOpen = progress && progress->star == 0;
    point.get("game_on").isVisible = isOpen;
    point.get("game_off").isVisible = progress && !isOpen;
    point.get("game_lock").isVisible = !progress;
    point.get<ui::Label>("number").setText(section);

    const protocol::SectionGuard guard = guardOf(map, section);
    point.get<ui::Label>("player.name").setText(guard.playerName);
    point.get<ui::Label>("player.level").setText(text("lv") + std::to_string(guard.playerLevel));
    icons::createPlayerhead(app, point.get<Group>("player.head"), guard.playerProfile);
    if (isOpen) {
        makeAttackable(point, section);
    }
}

void SceneExpeditionMap::makeAttackable(Group& point, int section) {
    const ui::SkeletonSource beacon{"spine/map/mapbtn_next", "spine/map/map_common"};
    app.ui.spineEditor.createEffect(point, beacon, "loop", {}, {.loop = true}).toBack();
    point.onTouch = [this, &point, section](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            point.setScale(pressedScale);
            // Focus is taken at the start so that this point also gets the end of the touch and
            // can return to its normal size.
            point.takeFocus(touch);
        } else if (touch.isOver()) {
            point.setScale(1);
        }
        // Any end of the touch restores the size, but only Ended goes on to the opponent.
        if (touch.phase == TouchPhase::Ended) {
            showOpponent(section);
        }
        return true;
    };
}

void SceneExpeditionMap::showOpponent(int section) {
    app.flurry.addWithName("ExpeditionAttackPlayer", section);
    app.api.pvp.getExpeditionAttackPlayers(section).withRetry().send(
        *this, [this, section](const protocol::Opponent& opponent) {
            app.scenes.showOverlay("SceneExpedition_Prepare",
                                   PvpTeamParams{protocol::TeamType::ExpeditionTeam, opponent, section});
        });
}

void SceneExpeditionMap::addReward(Group& points, const ExpeditionMap& map, int section) {
    const protocol::Section* progress = reached(map, section);
    // The reward has been collected already, so nothing is drawn in its place.
    if (progress && progress->openBox > stillShut) {
        return;
    }
    const bool isEarned = progress && progress->star > 0;
    // Sections 3, 6, 9 and so on get the chest, the others the second skeleton.
    const char* skeleton = section % sectionsPerChest == 0 ? "spine/map/map_baoxiang" : "spine/map/map_qiandai";
    auto& place = points.get<Group>(fmt::format("rewards.reward{}", section));
    ui::SkeletonObject& reward = app.ui.spineEditor.init(place, {skeleton, "spine/map/map_common"});
    reward.name = "treasure";
    reward.setAnimation(0, isEarned ? "click" : "loop", true);
    if (!isEarned) {
        return;
    }
    onTouchBegan(reward, [this, &reward, section] {
        // The exchange reads the old flag and sets it in one step, so another press during the
        // opening, on this reward or a different one, does nothing.
        if (!std::exchange(isOpeningReward_, true)) {
            app.flurry.addWithName("ExpeditionOpenTreasure", section);
            reward.setAnimation(0, "end", false);
        }
    });
    // The guard's level is copied now, since the callback runs long after the reference to the map
    // was passed in.
    reward.onComplete = [this, &reward, section, level = guardOf(map, section).playerLevel](int, int) {
        // The looping animation can complete as well, so the name is checked: the box is requested
        // only after "end" has played through.
        if (reward.currentAnimation(0) == "end") {
            openReward(section, level);
            reward.remove();
            isOpeningReward_ = false;
        }
    };
}

void SceneExpeditionMap::openReward(int section, int guardLevel) {
    app.api.expeditionMap.openBox(section, false, guardLevel)
        .send(*this, [this](const protocol::ExpeditionReward& reward) {
            app.scenes.showOverlay("box_rewards", bagOf(reward));
        });
}

} // namespace torvane

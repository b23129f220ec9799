/*
 * Builds a tower from its catalog record as a stack of shooters between a bottom and a top
 * skeleton, then turns damage into animation. A hit reaches onHurt, which asks playAction for the
 * matching actions. The death action leads to collapse, which leaves a separate ruin in the
 * building layer while the tower's own structure sinks out of sight and the tower then removes
 * itself.
 */
#include "battle/buildings/Tower.h"

#include "battle/Battle.h"
#include "battle/Supply.h"
#include "catalog/GameData.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace torvane::battle {

namespace {

/// Where the first storey, the second and what is above it begin.
constexpr std::array<Vec2, 3> storeys{{{0, -80}, {0, -190}, {0, -297}}};
constexpr double smokingHpShare = 0.3;
constexpr int smokeTrack = 2;
constexpr int dustLoops = 9;
constexpr double collapseShake = 5;
constexpr double sinkDepth = 500;
constexpr double sinkMs = 5000;
constexpr Box aboveGround{-400, -800, 400, 10};

/// Another player's tower is built like the player's own.
bool isRival(const catalog::TowerRecord& record) {
    return sideOf(record.id) == catalog::Side::Enemy && record.parts.bottom.imageInfo == "spine/towers/tower";
}

} // namespace

Tower::Tower(Engine&, Battle& battle, const catalog::TowerRecord& record, double towerX)
    : Role(battle, {record.name, record.id, record.hp, toVec2(record.bloodBarOffset)}),
      info_(record),
      structure_(add()) {
    isTower = true;
    setPosition({towerX, catalog::towerLine});
    const catalog::TowerParts& parts = record.parts;
    battle.addBody(*this, record.physics.role + (parts.shooter2 ? "2" : ""));
    // An absent second shooter is skipped. The number already built picks the storey, so the top
    // lands on the next free one: y -190 above one shooter, -297 above two.
    for (const auto& shooter : {std::optional(parts.shooter1), parts.shooter2}) {
        if (shooter) {
            const Vec2 storey = storeys[shooters_.size()];
            shooters_.push_back(&structure_.addAt<Shooter>(storey, *this, *shooter, storey, record.bulletJson));
        }
    }
    top_ = &battle.createSkeleton(structure_, parts.top, storeys[shooters_.size()]);
    bottom_ = &battle.createSkeleton(structure_, parts.bottom);
    if (isRival(record)) {
        battle.outfits().dress(*bottom_, "rival.bottom");
        battle.outfits().dress(*top_, "rival.top");
        for (Shooter* shooter : shooters_) {
            battle.outfits().dress(shooter->image, "rival.storey");
        }
    }
    bloodbar = addAt<BloodBar>(bloodBarOffset,
                               BarStyle{"towerbloodbarbg", isPlayerSide() ? "towerbloodbar" : "towerbloodbar_Red"}, hp);
}

void Tower::onHurt(const Hit&) {
    // Smoke is asked for before the flash, so the state is left at Hurted. A tower of 1000 hp
    // smokes from 300 hp down.
    if (hpShare() <= smokingHpShare) {
        playAction(Action::Dying);
    }
    playAction(Action::Hurted);
}

void Tower::playAction(Action action) {
    if (isDead()) {
        return;
    }
    state_ = action;
    // Whatever still plays on track 0 is not restarted by further hits.
    if (action == Action::Hurted && bottom_->currentAnimation(0).empty()) {
        bottom_->setAnimation(0, "fx_red", false);
    } else if (action == Action::Dying) {
        smoke();
    } else if (action == Action::Die) {
        battle().warn(isPlayerSide() ? "dialog_ownerTowerBeDestory" : "dialog_otherTowerBeDestory");
        collapse();
    }
}

void Tower::smoke() {
    // Track 2 keeps the smoke apart from the flash on track 0, so both can show together.
    bottom_->setAnimation(smokeTrack, "fx_die", true);
    top_->setAnimation(smokeTrack, "fx_die", true);
    for (Shooter* shooter : shooters_) {
        shooter->image.setAnimation(smokeTrack, "fx_die", true);
    }
}

void Tower::collapse() {
    Battle& field = battle();
    removeBodySoon();
    std::ranges::for_each(shooters_, &Shooter::standDown);
    if (info_.supply) {
        dropSupply(field, *info_.supply, position());
    }
    // The ruin is not a child of the tower, because the tower gets clipped and finally removed.
    Group& ruin = field.layer(Layer::Building).addAt(position());
    ruin.name = "ruin";
    ruin.add<Image>(engine().resources().atlas(info_.parts.bottom.imageInfo), "break");
    field.createEffect(ruin, {"spine/effects/fx_tz_die.json", "spine/towers/towerEnemy"}, "fx_tz_die", {},
                       {.loop = true, .loops = dustLoops});
    field.playSound("building_destroy");
    field.screenShake(collapseShake);

    toBack();
    // The clip sits on the tower while only its child structure moves, so whatever slides below y
    // 10 disappears as if into the ground.
    clip = aboveGround;
    field.timers().tween(structure_, {.time = sinkMs, .y = sinkDepth, .onComplete = [this] { remove(); }});
}

} // namespace torvane::battle

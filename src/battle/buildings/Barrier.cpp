/*
 * Builds a fence from three skeleton pieces on three layers, which act as one role with a single
 * body, health bar and repelling attack area. playAction drives the pieces together, with the
 * flinch on a track of its own over the standing loop. The front piece's completion callback
 * speaks for all three: it ends a flinch, and clears the fence away after the death animation.
 */
#include "battle/buildings/Barrier.h"

#include <fmt/format.h>

#include "battle/Battle.h"
#include "catalog/GameData.h"

namespace torvane::battle {

namespace {

// Level 1 has 100 hit points and level 3 has 100 + 2 * 40 = 180. The power of the repelling strike
// is 2 per level, so 6 at level 3.
constexpr double baseHp = 100;
constexpr double hpPerLevel = 40;
constexpr double powerPerLevel = 2;
constexpr Vec2 barOffset{0, -120};
constexpr double pieceScale = 1.3;
constexpr int flinchTrack = 1;

struct PiecePlace {
    Layer layer;
    int y;
};
constexpr std::array<PiecePlace, 3> piecePlaces{{
    {Layer::Line1, catalog::groundLineY(1)},
    {Layer::Line3, catalog::groundLineY(3)},
    {Layer::Front, catalog::groundLineY(4) + 10},
}};

} // namespace

Barrier::Barrier(Engine&, Battle& battle, const Design& design, double barrierX)
    : Role(battle,
           {"barrier", design.side == catalog::Side::Player ? catalog::UnitKind::Soldier : catalog::UnitKind::Monster,
            baseHp + (design.level - 1) * hpPerLevel, barOffset}) {
    // The position comes first, because the attack area and the pieces below are placed by it.
    setPosition({barrierX, catalog::towerLine});
    battle.addBody(*this, isPlayerSide() ? "barrierS" : "barrierEnemyS");
    attackObj_ =
        AttackObject::createArea(battle, position(), isPlayerSide() ? "barrierA" : "barrierEnemyA",
                                 Strike::repelling(opposite(side()), design.level * powerPerLevel), std::nullopt);
    const ui::SkeletonSource source{.file = "spine/towers/" + design.skeleton, .scale = pieceScale};
    for (size_t index = 0; index < pieces_.size(); ++index) {
        pieces_[index] =
            &battle.createSkeleton(battle.layer(piecePlaces[index].layer), source, {x, piecePlaces[index].y});
        pieces_[index]->xScale = facing();
    }
    pieces_.front()->onComplete = [this](int track, int) { onPieceComplete(track); };
    bloodbar = addAt<BloodBar>(barOffset,
                               BarStyle{"towerbloodbarbg", isPlayerSide() ? "towerbloodbar" : "towerbloodbar_Red"}, hp);
    playAction(Action::Stand);
}

void Barrier::playAction(Action action) {
    // Death is final, and a hit during a flinch does not restart the flinch.
    if (isDead() || (action == Action::Hurted && isIn(Action::Hurted))) {
        return;
    }
    state_ = action;
    if (action == Action::Hurted) {
        for (ui::SkeletonObject* piece : pieces_) {
            piece->setAnimation(flinchTrack, "beated", false);
        }
    } else if (action == Action::Stand) {
        playNumbered("stand", true);
    } else if (action == Action::Die) {
        battle().playSound("building_destroy");
        playNumbered("die", false);
        // The area goes at once, so the fence hurts nobody while its fall is still playing.
        attackObj_.remove();
    }
}

void Barrier::playNumbered(std::string_view animation, bool loop) {
    size_t number = pieces_.size();
    for (ui::SkeletonObject* piece : pieces_) {
        // An unfinished flinch would otherwise go on playing over the new animation.
        piece->clearTrack(flinchTrack);
        piece->setAnimation(0, fmt::format("{}{}", animation, number--), loop);
    }
}

void Barrier::onPieceComplete(int track) {
    if (track == flinchTrack) {
        playAction(Action::Stand);
    } else if (isDead()) {
        // The pieces were created in the battle's layers, not under this node, so they are removed
        // one by one.
        std::ranges::for_each(pieces_, &Node::remove);
        remove();
    }
}

} // namespace torvane::battle

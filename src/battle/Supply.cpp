/*
 * Turns a unit's death into a burst of coins and at most one supply pick-up. A single roll decides
 * between food, magic and nothing. The chosen icon is added to the HUD, hops in place and flies to
 * its counter, and the amount is credited only when it arrives. Once the battle is over no roll is
 * made, though the coins still burst.
 */
#include "battle/Supply.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/units/Unit.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace torvane::battle {

namespace {

constexpr double dropHeight = 50;
constexpr double bounceDepth = 40;
constexpr Vec2 counterInset{15, 25};

/// It bounces, then flies. The plain timers carry it, so it lands even during a pause.
void launchPickUp(Battle& battle, SupplyKind kind, int amount, Vec2 point) {
    BattleView& view = battle.view();
    if (!view.collects(kind)) {
        return;
    }
    Engine& engine = battle.engine();
    const bool isFood = kind == SupplyKind::Food;
    // The icon lives in the HUD, so the battlefield point is shifted by the camera offset once, at
    // launch. The rest of the path is fixed from there.
    const Vec2 start = point + view.cameraOffset() - Vec2(0, dropHeight);
    const Vec2 low = start + Vec2(0, bounceDepth);
    const Vec2 counter(isFood ? counterInset.x : engine.width() - counterInset.x, engine.height() - counterInset.y);
    Image& icon =
        view.hud().addAt<Image>(start, engine.resources().atlas(gameUiAtlas), isFood ? "foodIcon" : "magicIcon");

    // The shared delay strings the four tweens together: they start at 50, 170, 290 and 410 ms,
    // and the last ends at 910 ms.
    double delay = 50;
    const auto move = [&](double time, Vec2 to, double scale, std::function<void()> onComplete = {}) {
        engine.plainTimers().tween(icon, {.time = time,
                                          .delay = delay,
                                          .x = to.x,
                                          .y = to.y,
                                          .xScale = scale,
                                          .yScale = scale,
                                          .easing = Easing::InSine,
                                          .onComplete = std::move(onComplete)});
        delay += time;
    };
    move(120, low, 1.2);
    move(120, start, 1.35);
    move(120, low, 1.5);
    move(500, counter, 1, [&icon, collect = battle.whileAlive([&view, kind, amount] { view.collect(kind, amount); })] {
        icon.remove();
        collect();
    });
}

} // namespace

void dropItems(Unit& slain) {
    Battle& battle = slain.battle();
    const char* burst = battle.random().between(1, 2) == 1 ? "fx_coin_1" : "fx_coin_2";
    battle.createEffect(battle.lane(slain.lineNum), commonEffect("fx_coin"), burst, slain.position());
    dropSupply(battle, slain.info.supply.value_or(catalog::Supply()), slain.position());
}

void dropSupply(Battle& battle, const catalog::Supply& supply, Vec2 point) {
    if (battle.isGameOver()) {
        return;
    }
    // One die serves both chances, laid end to end. With food at 20 and magic at 10, a die of 5
    // gives food, 25 gives magic and 60 gives nothing.
    if (const int die = battle.random().between(1, 100); die < supply.food.chance) {
        launchPickUp(battle, SupplyKind::Food, supply.food.amount, point);
    } else if (die < supply.food.chance + supply.magic.chance) {
        launchPickUp(battle, SupplyKind::Magic, supply.magic.amount, point);
    }
}

} // namespace torvane::battle

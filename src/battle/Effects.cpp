#include "battle/Effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "battle/Battle.h"
#include "battle/Role.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace torvane::battle {

namespace {

struct NumberStyle {
    std::string_view framePrefix;
    double spacing = 24;
    double digitScale = 1;
    double rise = 15; ///< In each of its two steps.
    double holdMs = 150;
};

NumberStyle styleOf(NumberKind kind) {
    if (kind == NumberKind::Critical) {
        return {.framePrefix = "critNum_", .spacing = 32, .digitScale = 1.2, .rise = 40, .holdMs = 250};
    }
    return {.framePrefix = kind == NumberKind::Cure ? "healNum_" : "num_"};
}

constexpr double numberScale = 1.3;
constexpr double swollenScale = 2;
/// Between a number and the HUD, so that a camera that follows the fight does not carry it straight in.
constexpr double hudGap = 8;

/// The move that brings a box inside an area, or its top left corner when it is too big.
Vec2 into(const Box& box, const Box& area) {
    const auto along = [](double low, double high, double areaLow, double areaHigh) {
        return low < areaLow || high - low > areaHigh - areaLow ? areaLow - low : std::min(0.0, areaHigh - high);
    };
    return {along(box.left, box.right, area.left, area.right), along(box.top, box.bottom, area.top, area.bottom)};
}

/// The health bar of a tall boss is at the screen's top edge, under the HUD, and a unit may stand at a side. A number
/// comes in from a side by at most half its width, as a health bar does, so that it leaves the screen with its unit.
/// One that is not seen even then stays where it is: pulled onto the screen, it would drift as the camera pans.
void keepClearOfHud(Group& figure, const Role& role, const NumberStyle& style) {
    const Box digits = figure.localBounds().value_or(Box());
    // Everywhere it goes while it floats away.
    const Box swept = digits.scaled(numberScale)
                          .united(digits.scaled(swollenScale).moved({0, -style.rise}))
                          .united(digits.moved({0, -2 * style.rise}));
    const Group& field = *figure.parent();
    const Box onScreen = field.worldTransform().apply(swept.moved(figure.position()));
    const Box screen{0, 0, role.engine().width(), role.engine().height()};
    const double halfWidth = onScreen.width() / 2;
    const Box reach{std::min(screen.left, onScreen.left + halfWidth), screen.top,
                    std::max(screen.right, onScreen.right - halfWidth), screen.bottom};
    const Vec2 shift = placeClear(onScreen, reach, role.battle().view().hudBoxes(), hudGap);
    if (onScreen.moved(shift).intersected(screen).isEmpty()) {
        return;
    }
    const Vec2 start = onScreen.centre();
    figure.setPosition(figure.position() + field.contentToLocal(start + shift) - field.contentToLocal(start));
}

/// It swells, settles, rests and fades.
void floatAway(Group& figure, const NumberStyle& style) {
    constexpr double stepMs = 60;
    Scheduler& timers = figure.engine().timers();
    figure.setScale(numberScale);
    timers.tween(figure, {.time = stepMs, .y = figure.y - style.rise, .xScale = swollenScale, .yScale = swollenScale});
    timers.tween(figure, {.time = stepMs, .delay = stepMs, .y = figure.y - 2 * style.rise, .xScale = 1, .yScale = 1});
    timers.tween(figure, {.time = stepMs, .delay = 2 * stepMs + style.holdMs, .alpha = 0.2, .onComplete = [&figure] {
                              figure.remove();
                          }});
}

} // namespace

ui::SkeletonSource commonEffect(std::string_view name, double scale) {
    return {fmt::format("spine/effects/{}.json", name), "spine/effects/commonEffects", scale};
}

void finishEffect(Skeleton& effect, std::string_view animation) {
    effect.setAnimation(0, animation, false);
    effect.onComplete = [&effect](int, int) { effect.remove(); };
}

void showNumber(Role& role, double number, NumberKind kind) {
    // A castle's walls stand in front of its own group, and would hide the number.
    Group& figure = role.isBase ? role.battle().layer(Layer::Front).addAt(role.position() + role.bloodBarOffset)
                                : role.addAt(role.bloodBarOffset);
    figure.name = "number";
    const Atlas& atlas = role.engine().resources().atlas("Avatar/Numbers");
    if (kind == NumberKind::Critical) {
        figure.add<Image>(atlas, "critBg");
    }
    const NumberStyle style = styleOf(kind);
    const std::string digits = fmt::format("{:.0f}", number);
    double x = -style.spacing * static_cast<double>(digits.size() - 1) / 2;
    for (const char digit : digits) {
        figure.addAt<Image>({x, 0}, atlas, fmt::format("{}{}", style.framePrefix, digit)).setScale(style.digitScale);
        x += style.spacing;
    }
    keepClearOfHud(figure, role, style);
    floatAway(figure, style);
}

Vec2 placeClear(const Box& box, const Box& area, const std::vector<Box>& obstacles, double gap) {
    // Each round steps every placing that still meets an obstacle past it, one way or another, and back inside.
    constexpr int rounds = 4;
    const Vec2 inside = into(box, area);
    std::vector<Vec2> placings{inside};
    std::optional<Vec2> best;
    for (int round = 0; round < rounds && !placings.empty(); ++round) {
        std::vector<Vec2> next;
        for (const Vec2 shift : placings) {
            const Box placed = box.moved(shift);
            const auto met = std::ranges::find_if(
                obstacles, [&](const Box& obstacle) { return !placed.intersected(obstacle.grown(gap)).isEmpty(); });
            if (met == obstacles.end()) {
                if (!best || shift.length() < best->length()) {
                    best = shift;
                }
                continue;
            }
            const Box around = met->grown(gap);
            for (const Vec2 step : {Vec2(0, around.bottom - placed.top), Vec2(0, around.top - placed.bottom),
                                    Vec2(around.left - placed.right, 0), Vec2(around.right - placed.left, 0)}) {
                next.push_back(shift + step + into(placed.moved(step), area));
            }
        }
        placings = std::move(next);
    }
    return best.value_or(inside);
}

void showHitEffect(Role& target, std::string_view effectName) {
    Battle& battle = target.battle();
    Random& random = battle.random();
    const double ahead = random.between(0, 30);
    const Vec2 point = target.pointAhead(ahead, -random.between(50, 80));
    Group& lane = battle.lane(target.lineNum);
    if (effectName.empty()) {
        battle.createEffect(lane, commonEffect("fx_hit", 0.8), "fx_hit1", point).rotation = random.between(-180, 180);
    } else {
        battle.createEffect(lane, commonEffect(effectName), "hitfx", point);
    }
}

} // namespace torvane::battle

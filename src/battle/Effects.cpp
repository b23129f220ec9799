#include "battle/Effects.h"

#include <fmt/format.h>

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

/// The health bar of the tallest boss is at the screen's edge, so its numbers start lower.
void keepOnScreen(Group& figure, const Role& role, const NumberStyle& style) {
    constexpr double headroom = 70;
    const double barOnScreen = role.y + role.bloodBarOffset.y + role.battle().view().cameraOffset().y;
    figure.y += std::max(0.0, headroom + 2 * style.rise - barOnScreen);
}

/// It swells, settles, rests and fades.
void floatAway(Group& figure, const NumberStyle& style) {
    constexpr double stepMs = 60;
    Scheduler& timers = figure.engine().timers();
    figure.setScale(1.3);
    timers.tween(figure, {.time = stepMs, .y = figure.y - style.rise, .xScale = 2, .yScale = 2});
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
    keepOnScreen(figure, role, style);
    double x = -style.spacing * static_cast<double>(digits.size() - 1) / 2;
    for (const char digit : digits) {
        figure.addAt<Image>({x, 0}, atlas, fmt::format("{}{}", style.framePrefix, digit)).setScale(style.digitScale);
        x += style.spacing;
    }
    floatAway(figure, style);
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

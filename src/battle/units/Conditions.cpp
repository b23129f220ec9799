/*
 * Keeps the temporary states of one unit: a slow, a ward and at most one buff of each halo type.
 * The factor functions work out their answers from these on request, so nothing has to be
 * recalculated for them. Animation speed is the exception: it is stored in the unit's picture, so
 * each change of a slow or buff must end in updatePace.
 */
#include "battle/units/Conditions.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/units/Unit.h"
#include "engine/Image.h"
#include "ui/Context.h"

namespace torvane::battle {

using catalog::HaloType;

namespace {

constexpr double iconHeight = 35; ///< Above the health bar.
constexpr double iconSpacing = 36;
constexpr double crowdedIconScale = 0.7;

std::string_view iconOf(HaloType type) {
    constexpr std::array frames{"speed", "attack", "attackS", "attackE", "attackSpeed", "crit"};
    // The names stand in the order of the HaloType values; at throws for a value beyond them.
    return frames.at(static_cast<size_t>(type));
}

} // namespace

double Conditions::speedFactor() const {
    return slowFactor_ * valueOf(HaloType::Speed);
}

double Conditions::powerFactor() const {
    return valueOf(HaloType::Attack) * valueOf(HaloType::AttackS) * valueOf(HaloType::AttackE);
}

double Conditions::cooldownFactor() const {
    // A slow also lengthens the wait between attacks: a factor of 0.5 doubles it. The factor must
    // not be 0.
    return valueOf(HaloType::AttackSpeed) / slowFactor_;
}

double Conditions::critBonus() const {
    return valueOf(HaloType::Crit, 0);
}

double Conditions::damageFactor() const {
    const Buff* speed = find(HaloType::Speed);
    // While a ward runs the factor is negative: a value2 of 1.2 becomes -1.2.
    return (speed ? speed->param.value2 : 1) * (wardTimer_.isActive() ? -1 : 1);
}

void Conditions::slowDown(Slow slow) {
    Battle& battle = unit_.battle();
    // Slows do not add up; the latest replaces the one before. The old timer has to go, or it
    // would end the new slow early.
    slowTimer_.cancel();
    slowTimer_ = battle.timers().after(unit_, slow.seconds * 1000, [this] { cancelSlow(); });
    slowEffect_.remove();
    slowEffect_ =
        battle.createEffect(unit_, commonEffect("fx_slow", unit_.info.effectScale), "fx_slow", {}, {.loop = true});
    slowFactor_ = slow.factor;
    updatePace();
}

void Conditions::cancelSlow() {
    slowTimer_.cancel();
    slowEffect_.remove();
    slowFactor_ = 1;
    updatePace();
}

void Conditions::ward(double seconds, const ui::SkeletonSource& effect) {
    Battle& battle = unit_.battle();
    if (!wardEffect_) {
        wardEffect_ = battle.createEffect(unit_, effect, "skill3_end", unit_.bloodBarOffset, {.loop = true});
        wardEffect_->xScale = -unit_.facing();
    }
    // A renewed ward keeps its picture, but the new time replaces what was left, even if it is
    // shorter.
    wardTimer_.cancel();
    wardTimer_ = battle.timers().after(unit_, seconds * 1000, [this] { wardEffect_.remove(); });
}

void Conditions::applyBuff(const catalog::HaloParam& param) {
    // The first buff of a type stays, and a second is ignored even if it is stronger.
    if (find(param.type)) {
        return;
    }
    ui::Context& ui = unit_.battle().ui();
    Group& icon = unit_.addAt(unit_.bloodBarOffset - Vec2(0, iconHeight));
    icon.name = iconOf(param.type);
    ui.special.shine(icon.add<Image>(ui.atlas(gameUiAtlas), icon.name), 1.5, 1, {.period = 800});
    buffs_.push_back({param, icon});
    layOutIcons();
    updatePace();
}

void Conditions::takeBackBuff(HaloType type) {
    const auto buff = std::ranges::find(buffs_, type, [](const Buff& each) { return each.param.type; });
    if (buff == buffs_.end()) {
        return;
    }
    buff->icon.remove();
    buffs_.erase(buff);
    layOutIcons();
    updatePace();
}

const Conditions::Buff* Conditions::find(HaloType type) const {
    const auto buff = std::ranges::find(buffs_, type, [](const Buff& each) { return each.param.type; });
    return buff == buffs_.end() ? nullptr : &*buff;
}

double Conditions::valueOf(HaloType type, double otherwise) const {
    const Buff* buff = find(type);
    return buff ? buff->param.value : otherwise;
}

// Call it after the factors have changed. A slow of 0.5 multiplies the time scale by 0.5 / 1, and
// its end by 1 / 0.5. The old pace is the divisor, so a pace must not be 0.
void Conditions::updatePace() {
    // The time scale is shared with slow motion and with scripts, so only this class's own share of it is exchanged.
    unit_.image.timeScale *= speedFactor() / std::exchange(appliedPace_, speedFactor());
    unit_.keepPace();
}

void Conditions::layOutIcons() {
    // Centres the row on the health bar: three icons stand at -36, 0 and 36 from its middle, two
    // at -18 and 18.
    double x = unit_.bloodBarOffset.x - iconSpacing * (static_cast<double>(buffs_.size()) - 1) / 2;
    for (const Buff& buff : buffs_) {
        buff.icon->x = x;
        buff.icon->setScale(buffs_.size() == 1 ? 1 : crowdedIconScale);
        x += iconSpacing;
    }
}

} // namespace torvane::battle

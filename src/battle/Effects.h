#pragma once

#include <string_view>
#include <vector>

#include "ui/SpineEditor.h"

namespace torvane::battle {

class Battle;
class Role;

/// The atlas of the HUD, which also holds the buff icons and the pick-ups.
inline constexpr std::string_view gameUiAtlas = "Scenes/UI_images/GameUI";

/// A skeleton of spine/effects that is drawn from the common atlas.
ui::SkeletonSource commonEffect(std::string_view name, double scale = 1);

/// Has a looping effect play a last animation, at whose end it goes.
void finishEffect(Skeleton& effect, std::string_view animation);

enum class NumberKind { Damage, Critical, Cure };

/// Floats a whole number up from a role's health bar. One that is seen keeps clear of the HUD and between the screen's
/// top and bottom, and comes in from a side by at most half its width.
void showNumber(Role& role, double number, NumberKind kind);

/// The least move that brings a box inside `area` and at least `gap` away from every obstacle; when there is none,
/// the move that brings it inside the area.
Vec2 placeClear(const Box& box, const Box& area, const std::vector<Box>& obstacles, double gap);

/// The spark of a hit on a role, or the common effect of the given name in its place.
void showHitEffect(Role& target, std::string_view effectName);

} // namespace torvane::battle

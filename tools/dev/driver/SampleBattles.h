#pragma once

#include "shell/params/BattleParams.h"

namespace torvane::dev {

/// Two teams of about one strength, for the arena, the expedition or the mine.
BattleParams samplePvpBattle(catalog::MapId map);

} // namespace torvane::dev

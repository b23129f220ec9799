#pragma once

#include "shell/params/BattleParams.h"

namespace torvane {

class App;
class OriginalScene;

/// Pays the first part of a level's cost and leads the campaign team on to the story or the loading screen. When the
/// player cannot pay, `screen` stays and says why.
void startBattle(App& app, OriginalScene& screen, const PrepareParams& level);

} // namespace torvane

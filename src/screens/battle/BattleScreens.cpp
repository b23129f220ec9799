#include "screens/battle/BattleScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addBattleScreens(App& /*app*/) {}

} // namespace torvane

#include "screens/pvp/PvpScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addPvpScreens(App& /*app*/) {}

} // namespace torvane

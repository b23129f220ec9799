#include "screens/pvp/PvpScreens.h"

#include "screens/pvp/arena/ArenaScreens.h"
#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addPvpScreens(App& app) {
    addArenaScreens(app);
}

} // namespace torvane

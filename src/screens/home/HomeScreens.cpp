#include "screens/home/HomeScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addHomeScreens(App& /*app*/) {}

} // namespace torvane

#include "screens/roster/RosterScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addRosterScreens(App& /*app*/) {}

} // namespace torvane

#include "screens/account/AccountScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addAccountScreens(App& /*app*/) {}

} // namespace torvane

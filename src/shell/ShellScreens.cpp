#include "shell/ShellScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addShellScreens(App& /*app*/) {}

} // namespace torvane

#include "screens/tutorial/TutorialScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addTutorialScreens(App& /*app*/) {}

} // namespace torvane

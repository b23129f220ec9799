#include "screens/store/StoreScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addStoreScreens(App& /*app*/) {}

} // namespace torvane

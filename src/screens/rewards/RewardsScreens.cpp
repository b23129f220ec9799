#include "screens/rewards/RewardsScreens.h"

#include "shell/App.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addRewardsScreens(App& /*app*/) {}

} // namespace torvane

/*
 * Registers the shared notice and reward overlays under their names, each with the parameter type
 * it takes.
 */
#include "shell/ShellScreens.h"

#include "shell/App.h"
#include "shell/NoticeOverlay.h"
#include "shell/RewardBox.h"
#include "shell/ScreenTable.h"

namespace torvane {

void addShellScreens(App& app) {
    app.screens.add<NoticeOverlay, NoticeParams>("SceneOverlay_all");
    app.screens.add<RewardBox, RewardBag>("box_rewards");
}

} // namespace torvane

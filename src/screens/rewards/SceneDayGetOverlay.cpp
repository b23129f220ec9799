#include "screens/rewards/SceneDayGetOverlay.h"

#include "shell/Screen.h"

namespace torvane {

void SceneDayGetOverlay::createUI() {
    ui::replacePic(node("info.head_bgB"), icons::createImage(app, group("info"), reward_).view);
    // By the title, so that a piece, which has no kind name, is named too.
    label("info.label2").setText(app.language.find(icons::titleOf(reward_)).value_or(""));
    onClick("btn_ok", [this] { close(); });
}

} // namespace torvane

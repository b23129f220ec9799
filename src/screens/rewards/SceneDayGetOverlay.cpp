#include "screens/rewards/SceneDayGetOverlay.h"

#include "shell/Screen.h"

namespace torvane {

void SceneDayGetOverlay::createUI() {
    const icons::RewardIcon icon = icons::createImage(app, group("info"), reward_);
    ui::replacePic(node("info.head_bgB"), icon.view);
    label("info.label2").setText(app.language.find(icon.name).value_or(""));
    onClick("btn_ok", [this] { close(); });
}

} // namespace torvane

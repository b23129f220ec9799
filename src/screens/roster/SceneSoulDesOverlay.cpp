/*
 * Draws a reward's icon and looks up its text under the icon's name plus "Describe", leaving the
 * label blank when none is found.
 */
#include "screens/roster/SceneSoulDesOverlay.h"

#include "shell/Screen.h"

namespace torvane {

void SceneSoulDesOverlay::createUI() {
    const icons::RewardIcon icon = icons::createImage(app, group("icon"), item_);
    label("describe").setText(app.language.find(icon.name + "Describe").value_or(""));
    onClick("btn_ok", [this] { close(); });
    onClick("btn_cancel", [this] { close(); });
}

} // namespace torvane

/*
 * Fills the overlay with the freed soldier's picture and name, lets either the button or a touch
 * on the cover behind the content close it, and turns the light once it is shown.
 */
#include "screens/battle/result/SceneUnlockSoldier.h"

#include "catalog/UnitId.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double lightTurnMs = 2000;

/// The first soldier whom the player must put into the team: a guide shows how.
constexpr int guidedSoldier = 3;

} // namespace

void SceneUnlockSoldier::createUI() {
    const std::string soldier = catalog::soldierName(type_);
    ui::replacePic(node("grp.head_bgB"),
                   icons::createAvatarItemWithoutData(app, group("grp"), soldier, {.attackType = true}));
    label("grp.label1").setText(text(soldier));

    Node& cover = ui::addScreenCover(mainGroup());
    // At the back, the cover takes the touches that miss the button, and does not hide the panel.
    cover.toBack();
    onTouchBegan(cover, [this] { close(); });
    app.help.addBtn(onClick("grp.btn_ok", [this] { close(); }), "unlockSoldier");

    if (type_ == guidedSoldier) {
        app.api.users.openguide("s1", 1).withRetry().send();
    }
}

void SceneUnlockSoldier::didShow() {
    app.ui.special.rotate(node("grp.soldier_light"), 360, lightTurnMs);
    OriginalOverlayNew::didShow();
}

} // namespace torvane

/*
 * Fills the overlay with a looping hero and a row of currency icons whose amounts come from the
 * catalog's first purchase gift; its buttons close it or lead to SceneVip.
 */
#include "screens/store/SceneFirstRecharge.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double firstSlotX = -80;
constexpr double slotSpacing = 100;
constexpr double heroScale = 0.65;
constexpr double iconScale = 0.9;

} // namespace

void SceneFirstRecharge::createUI() {
    onClick("btn_close", [this] { close(); });
    onClick("btn_recharge", [this] { app.scenes.gotoScene("SceneVip"); });

    Group& items = group("items");
    auto& hero = app.ui.spineEditor.createEffect(items, {"spine/hero4/ui_fashi", "spine/hero4/hero4", heroScale},
                                                 "loop", {firstSlotX, 0}, {.loop = true});
    hero.name = "hero4";
    // Negating the scale mirrors the figure but keeps the size it was created with.
    hero.xScale = -hero.xScale;

    const catalog::Gift& bonus = app.catalog.rewards.firstPurchase;
    const std::pair<const char*, int> amounts[] = {
        {"coins", bonus.coins}, {"pvpcoins", bonus.pvpCoins}, {"actions", bonus.actions}};
    double x = firstSlotX;
    for (const auto& [currency, amount] : amounts) {
        Group& icon = icons::createCoins(app, items, currency, amount);
        icon.name = currency;
        // The hero stands at -80 and x moves on before it is used, so the icons land at 20, 120
        // and 220.
        icon.x = x += slotSpacing;
        icon.setScale(iconScale);
    }
}

} // namespace torvane

/*
 * Joins the reward catalog, the current language and Checkout's prices into the icon and texts of
 * one store tile.
 */
#include "screens/store/ProductLook.h"

#include "screens/store/Checkout.h"
#include "shell/Screen.h"

namespace torvane {

ProductLook lookOf(App& app, int productIndex) {
    const ui::Language& language = app.language;
    const auto diamonds = [&language](int count) { return ui::numToEngilshNum(count) + " " + language["diamond"]; };
    const catalog::DiamondPack& pack = app.catalog.rewards.diamondPacks.at(productIndex);
    // Icon frames count from 1, so index 0 shows "1item".
    ProductLook look{.icon = fmt::format("{}item", productIndex + 1),
                     .title = diamonds(pack.diamonds),
                     .unit = app.re.isChannelBuild() ? "¥" : language["money_unit"],
                     .price = app.keep<Checkout>().products()[productIndex].priceText};
    // The pass loses its diamond title here, and as this branch comes first, an extra on its pack
    // is not mentioned.
    if (productIndex == catalog::monthlyPassIndex) {
        look.title = language["month_card"];
        look.content = language["month_card_des"];
    } else if (pack.extra > 0) {
        look.content = language["extra_diamond"] + " " + diamonds(pack.extra);
    }
    return look;
}

} // namespace torvane

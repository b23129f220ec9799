/*
 * Registers the screens of this area under the names by which the rest of the game opens them. A
 * screen that needs data names its parameter type as a second template argument, and the caller
 * passes a value of that type when opening it. The small types here fix the arguments of a general
 * overlay, so that it can be registered like the others.
 */
#include "screens/rewards/RewardsScreens.h"

#include "screens/rewards/MessageOverlay.h"
#include "screens/rewards/SceneDayActivity.h"
#include "screens/rewards/SceneDayGetOverlay.h"
#include "screens/rewards/SceneDayReward.h"
#include "screens/rewards/SceneLuckdraw.h"
#include "screens/rewards/SceneLuckdrawOverlay.h"
#include "screens/rewards/SceneMail.h"
#include "screens/rewards/SceneSevenDayOverlay.h"
#include "screens/rewards/ShopOverlay.h"
#include "shell/RulesOverlay.h"
#include "shell/ScreenTable.h"
#include "shell/params/RewardsParams.h"

namespace torvane {

namespace {

struct TreasureShop final : ShopOverlay {
    TreasureShop(App& app, TreasureShopParams params) : ShopOverlay(app, ShopKind::Treasure, params.mission) {}
};

struct PvpShop final : ShopOverlay {
    explicit PvpShop(App& app) : ShopOverlay(app, ShopKind::Pvp, false) {}
};

struct SceneDayRewardRules final : RulesOverlay {
    explicit SceneDayRewardRules(App& app) : RulesOverlay(app, "ruleContent2") {}
};

} // namespace

// The names must match the strings given to showOverlay and gotoScene: a finished draw, for
// instance, opens "SceneLuckdraw_overlay" with a DrawResult.
void addRewardsScreens(App& app) {
    app.screens.add<TreasureShop, TreasureShopParams>("treasureShop");
    app.screens.add<PvpShop>("ScenePvPOverlay_rewards");
    app.screens.add<SceneMail>("SceneMail");
    app.screens.add<MessageOverlay, protocol::Mail>("MessageOverlay");
    app.screens.add<SceneLuckdraw>("SceneLuckdraw");
    app.screens.add<SceneLuckdrawOverlay, DrawResult>("SceneLuckdraw_overlay");
    app.screens.add<SceneDayReward>("SceneDayReward");
    app.screens.add<SceneDayGetOverlay, protocol::RewardItem>("SceneDayGet_overlay");
    app.screens.add<SceneDayRewardRules>("SceneDayRewardOverlay_rule");
    app.screens.add<SceneSevenDayOverlay>("SceneSevenDayOverlay");
    app.screens.add<SceneDayActivity>("SceneDayActivity");
}

} // namespace torvane

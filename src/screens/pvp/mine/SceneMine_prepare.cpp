/*
 * Shows what the mine has stored and lets the player collect it, edit the guard or go raiding. The
 * figures come from general(), and loadTeam's reply draws the team and the store. The name of the
 * mine's current animation serves as its state: "ok" leads to "ok_loop" while there are coins, and
 * collecting plays "click", which leads to "empty_loop". The controls start out invisible and fade
 * in once the mine has reached one of its loops.
 */
#include "screens/pvp/mine/SceneMine_prepare.h"

#include "catalog/Teams.h"
#include "shell/Screen.h"
#include "shell/params/PvpParams.h"

namespace torvane {

namespace {

constexpr const char* mineAtlas = "spine/effects/mineAnimation";
constexpr double fadeInMs = 300;
/// From the screen's top right corner.
constexpr Vec2 coinBurstOffset{-200, 60};

} // namespace

void SceneMine_prepare::createUI() {
    // The mine has to exist before loadTeam is called, since the reply looks at its current
    // animation.
    addMine();
    ui::Button& defend = onClick("buttom.btn_defend", [this] { app.scenes.gotoScene("SceneMine_defend"); });
    ui::Button& attack = onClick("btn_attack", [this] { chooseOpponent(); });
    onClick("buttom.btn_rule", [this] { app.scenes.showOverlay("ScenePvPOverlay_rule", PvpMode::Mine); });
    button("btn_collect").onRelease = [this] { collect(); };
    label("gather").setText(text("gather_coins", catalog::mineProduction(general().level)));
    loadTeam();
    app.help.addBtn(defend, "defend");
    app.help.addBtn(attack, "attack");
}

void SceneMine_prepare::addMine() {
    mainGroup().alpha = 0;
    mine_ = app.ui.spineEditor.init(view(), {"spine/effects/ui_ck_bg", mineAtlas}, app.engine.centre());
    mine_->name = "mine";
    mine_->toBack();
    // Moves on from the two animations that play once. The name tells which one has ended; when a
    // loop completes, neither name matches and nothing changes.
    mine_->onComplete = [this](int, int) {
        if (mine_->currentAnimation(0) == "ok") {
            mine_->setAnimation(0, "ok_loop", true);
            fadeInControls();
        } else if (mine_->currentAnimation(0) == "click") {
            mine_->setAnimation(0, "empty_loop", true);
        }
    };
    // With coins in store, "ok" plays once and its completion brings in the controls. An empty
    // mine has no such opening, so the controls are faded in directly.
    if (storedCoins() > 0) {
        mine_->setAnimation(0, "ok", false);
    } else {
        mine_->setAnimation(0, "empty_loop", true);
        fadeInControls();
    }
}

void SceneMine_prepare::fadeInControls() {
    app.engine.timers().tween(mainGroup(), {.time = fadeInMs, .alpha = 1});
}

void SceneMine_prepare::loadTeam() {
    app.api.team.getTeamByType(protocol::TeamType::MineralTeam)
        .withRetry()
        .send(*this, [this](const protocol::Team& team) {
            showTeam(team);
            showStore();
            label("attackNum")
                .setText(fmt::format("{} : {}/{}", text("LimitDay"), general().mineralCount,
                                     catalog::dailyMineAttacks(general().isVip)));
            // The reply brings what was mined since the mirror last heard of it.
            if (storedCoins() > 0 && mine_->currentAnimation(0) == "empty_loop") {
                // Only a mine at rest in "empty_loop" is switched over, so an opening or a
                // collection under way is not restarted. When this "ok" ends, the fade runs again
                // towards the alpha that the controls already have or are nearing.
                mine_->setAnimation(0, "ok", false);
            }
        });
}

void SceneMine_prepare::showTeam(const protocol::Team& team) {
    const std::vector<protocol::TeamSoldier>& soldiers = team.soldierList;
    for (size_t index = 0; index < soldiers.size(); ++index) {
        // Soldiers beyond the slots of the layout are not drawn, but they still count in the food
        // and power below.
        if (auto* slot = mainGroup().find<Group>(fmt::format("buttom.team.obj{}", index + 1))) {
            icons::createAvatarItemWithoutData(app, *slot, catalog::soldierName(soldiers[index].type),
                                               {.lock = true, .levelTag = true, .attackType = true});
        }
    }
    const int food = catalog::getTeamFood(app.catalog, soldiers);
    label("buttom.info.label1").setText(fmt::format("{}/{}", food, catalog::mineFoodLimit(general().level)));
    label("buttom.info.label2").setText(catalog::getTeamPrompt(app.catalog, app.serverData, soldiers));
}

void SceneMine_prepare::showStore() {
    label("store.label1").setText(storedCoins());
    label("store.label2").setText(general().mineralsDiamond);
}

int SceneMine_prepare::storedCoins() const {
    return std::max(0, general().mineralsCoins); // -1 stands for none.
}

void SceneMine_prepare::chooseOpponent() {
    // This is the same number that the daily limit label shows before the slash.
    if (general().mineralCount > 0) {
        app.scenes.showOverlay("SceneMine_attack");
    } else {
        showPopup_Info(text("notEnoughMine"));
    }
}

// The amounts are read before the request goes out; the labels and the cart change only after it
// succeeds. With nothing stored the request is sent all the same, with 0 coins.
void SceneMine_prepare::collect() {
    app.flurry.add("CollectMine");
    protocol::GeneralChange change;
    change.resetMineral = true;
    change.coins = storedCoins();
    change.diamonds = general().mineralsDiamond;
    app.api.users.updateAccountGeneral(change).withRetry().send(*this, [this] {
        showStore();
        emptyCart();
    });
}

void SceneMine_prepare::emptyCart() {
    // A cart that is already empty, or still playing "click", is left alone, so the coins do not
    // burst twice.
    if (const std::string_view state = mine_->currentAnimation(0); state == "ok" || state == "ok_loop") {
        mine_->setAnimation(0, "click", false);
        // On a screen 1000 wide the burst is placed at (800, 60).
        app.ui.spineEditor.createEffect(view(), {"spine/effects/ui_ck_coin", mineAtlas}, "click",
                                        Vec2{app.engine.size().x, 0} + coinBurstOffset);
    }
}

} // namespace torvane

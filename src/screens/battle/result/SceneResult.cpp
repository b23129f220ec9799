/*
 * Settles a finished battle, shows its outcome on the board and uploads it. createUI() settles
 * once, and that settlement supplies both the first figures and the body of the upload. The
 * battle's kind and outcome decide the buttons, the way onward and the request. The reply then
 * corrects the board's figures while the animation runs, and a level's rewards follow the reply
 * even if the player has left the screen.
 */
#include "screens/battle/result/SceneResult.h"

#include "screens/battle/MissionId.h"
#include "screens/battle/result/ResultBoard.h"
#include "screens/battle/result/Settlement.h"
#include "services/Advertising.h"
#include "shell/Marquee.h"
#include "shell/Screen.h"

namespace torvane {

using catalog::BattleKind;
using protocol::GameResultReply;

namespace {

constexpr int storyEventDiamonds = 10;

/// Its first win opens the elite mode.
constexpr catalog::MapId firstChapterEnd{1, catalog::levelsPerChapter};

ResultFigures figuresOf(const Settlement& settlement, const ResultParams& result) {
    ResultFigures figures{
        .coins = settlement.coins, .diamonds = settlement.drops.diamond, .items = settlement.drops.items};
    // Against another player, coins and diamonds come from the loot and replace the settled
    // amounts; the items stay.
    if (const auto& enemy = result.enemyPlayerData) {
        figures.coins = enemy->against.coins;
        figures.diamonds = lootedDiamonds(enemy->against);
        figures.opponent = enemy->against.name;
    }
    return figures;
}

/// Gives the player a soldier, and announces it if the screen is still there when the server has it.
void unlockSoldier(App& app, const Requester& screen, int type) {
    protocol::SoldierProgress* soldier = app.serverData.soldiers.find(type);
    if (!soldier) {
        return;
    }
    // Level 0 becomes 1, while a soldier who has joined already and stands at level 4 keeps it.
    soldier->level = std::max(soldier->level, 1);
    soldier->isUnlock = true;
    app.api.soldier.updateSoldierInfo(app.serverData.soldiers).withRetry().send(screen, [&app, type] {
        app.scenes.showOverlay("SceneResult_unlockSoldier", UnlockSoldierParams{type});
        app.help.init();
    });
}

} // namespace

SceneResult::SceneResult(App& app, ResultParams result)
    : OriginalSceneNew(app, "ResultUI"),
      result_(std::move(result)),
      map_(result_.mapID.value_or(catalog::MapId())),
      kind_(battleKindOf(map_)) {
    // Written back because ResultBoard reads mapID unchecked; a result without a map gets the
    // default one.
    result_.mapID = map_;
}

void SceneResult::createUI() {
    node("BG.ld").yScale = node("BG.@rd").yScale = -1;
    wireButtons();

    const Settlement settlement = settle(app, result_);
    board_ = &group("stage").add<ResultBoard>(app, result_, figuresOf(settlement, result_));
    if (kind_ == BattleKind::Pve && result_.won) {
        app.flurry.trackMissionComplete(missionId(map_, result_.isElite));
    } else if (kind_ == BattleKind::Pve) {
        app.flurry.trackMissionFail(missionId(map_, result_.isElite));
    }
    app.serverData.ranking.reset();
    // Comes after the board is made, because the replies write into board_->figures.
    upload(settlement.upload);
}

void SceneResult::destroyUI() {
    app.music.fadeOut(false);
}

void SceneResult::wireButtons() {
    ui::Button& menu = onClick("btns.btn_btn1", [this] { app.scenes.gotoScene("SceneMenu"); });
    ui::Button& more = onClick("btns.btn_more", [this] { app.iAds.interstitials.moregames(); });
    ui::Button& onward = onClick("btns.btn_btn2", [this] { goOnward(); });
    more.isVisible = !app.re.isChina;
    onward.setText(text(onwardCaption()));
    if (kind_ == BattleKind::SpecialEvent) {
        onward.isVisible = false;
        more.x = onward.x;
    }
    app.help.addBtn(onward, "next");
    app.help.addBtn(menu, "menu");
}

// A lost battle reads "restart", except against another player, where both outcomes read
// "continue".
std::string_view SceneResult::onwardCaption() const {
    if (kind_ == BattleKind::Pve && result_.won) {
        return "nextLevel";
    }
    return result_.won || kind_ == BattleKind::Pvp ? "continue" : "restart";
}

void SceneResult::goOnward() {
    // Tower and boss battles must be handled first, or the next branch would take them as not Pve
    // and restart them.
    if (kind_ == BattleKind::Tower || kind_ == BattleKind::Boss) {
        app.scenes.gotoScene(kind_ == BattleKind::Tower ? "SceneChallenge" : "SceneBossChallenge");
    } else if (kind_ != BattleKind::Pve || !result_.won) {
        app.scenes.restartGame();
    } else if (map_.level < catalog::levelsPerChapter) {
        // The last level of a chapter has no successor within it, so it leads to the chapter
        // screen.
        app.scenes.nextGame(result_.isElite);
    } else {
        app.scenes.gotoScene("SceneChapter");
    }
}

void SceneResult::upload(const protocol::GameResult& body) {
    // Decided by the enemy's data and not by kind_, the same test that figuresOf() and showReply()
    // use.
    if (result_.enemyPlayerData) {
        app.api.pvp.uploadPvpResult(pvpResultOf(result_, body))
            .withRetry()
            .send(*this, [this](const GameResultReply& reply) { showReply(reply); });
    } else if (kind_ == BattleKind::SpecialEvent) {
        app.api.juqing.updatejuqing().withRetry().send(*this,
                                                       [this] { board_->figures.diamonds = storyEventDiamonds; });
    } else {
        uploadLevel(body);
    }
}

void SceneResult::uploadLevel(const protocol::GameResult& body) {
    const protocol::Section* section = app.serverData.section(map_.world, map_.level, result_.isElite);
    // `first` is read before the upload, since the reply may overwrite the mirror. A level without
    // a section does not count as a first clear.
    const bool isFirstClear = result_.won && kind_ == BattleKind::Pve && section && section->first;
    if (isFirstClear) {
        app.flurry.addWithName(result_.isElite ? "mapFirst_Elite" : "mapFirst_Normal",
                               fmt::format("{}_{}", map_.world, map_.level));
    }
    const bool opensElite = isFirstClear && !result_.isElite && map_ == firstChapterEnd;
    const std::optional<int> soldier = rewardSoldier();
    // Tells showReply() to leave the help alone, because unlockSoldier() starts it after the
    // announcement.
    unlocksSoldier_ = soldier.has_value();

    // These are the player's due even if the screen has gone. They wait for the reply, which would overwrite theirs.
    const auto followUp = [&app = app, screen = Requester(*this), opensElite, soldier](const GameResultReply&) {
        // Nothing in here may use `this`, as the screen can be gone by now. That is why the app
        // and a Requester are captured instead.
        if (opensElite) {
            app.api.users.openguide("elite", 1).withRetry().send();
        }
        if (soldier) {
            unlockSoldier(app, screen, *soldier);
        }
    };
    // The two handlers differ in reach: followUp runs whether or not the screen still exists,
    // while showReply() is bound to it.
    app.api.chapters(result_.isElite)
        .uploadGameResult(body)
        .withRetry()
        .alsoStoring(followUp)
        .send(*this, [this](const GameResultReply& reply) { showReply(reply); });
}

std::optional<int> SceneResult::rewardSoldier() const {
    // A lost battle, or one outside the campaign, unlocks nobody.
    const std::optional<int> type =
        result_.won && map_.isCampaign() ? app.catalog.soldierList.unlockedBy(map_) : std::nullopt;
    const protocol::SoldierProgress* soldier = type ? app.serverData.soldiers.find(*type) : nullptr;
    // The tutorial has a step on the announcement, so there it comes even for a soldier who has joined already.
    return soldier && (soldier->level == 0 || app.help.isHelp()) ? type : std::nullopt;
}

void SceneResult::showReply(const GameResultReply& reply) {
    addMarquee(app, mainGroup(), MarqueeMode::QueueOnly);
    ResultFigures& figures = board_->figures;
    figures.rank = reply.pvpObj ? reply.pvpObj->rank : 0;
    figures.experience = reply.increaseAction;
    // The loot shown against another player stands. Otherwise the reply's doubled amount replaces
    // the settled one: 50 coins become 100 if the reply says 100, and stay 50 if it says nothing.
    if (!result_.enemyPlayerData) {
        figures.coins = reply.doubleCoins.value_or(figures.coins);
        figures.diamonds = reply.doubleDiamond.value_or(figures.diamonds);
    }
    // Reading the flag also clears it, so one rise in level is announced once.
    if (std::exchange(app.serverData.general.upgrade, false)) {
        app.scenes.showOverlay("ScenePlayerUp");
    }
    if (!result_.won || !map_.isCampaign()) {
        app.help.other("next");
    } else if (!unlocksSoldier_) {
        app.help.init();
    }
}

} // namespace torvane

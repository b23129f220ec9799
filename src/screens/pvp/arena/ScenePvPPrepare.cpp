/*
 * Fills the arena's home in a chain of requests: the ranking first, then the defence team, then
 * the soldier list if none is held, and last the drawing of the squads. Attacking does nothing
 * until that chain has ended, because its last step is what sets isLoaded_. Beside the chain a
 * timer ticks once a second, shows the time left in the day and fetches the account again when the
 * day turns. The count of attacks is drawn from the stored ranking, so code that changes it there
 * must call drawCount afterwards.
 */
#include "screens/pvp/arena/ScenePvPPrepare.h"

#include "catalog/Teams.h"
#include "catalog/UnitId.h"
#include "screens/pvp/teams/TeamDraft.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "shell/Screen.h"
#include "shell/params/PvpParams.h"

namespace torvane {

namespace {

using protocol::TeamType;
using protocol::TipsData;

constexpr int dailyAttacks = 5;
constexpr int refillPrice = 20;
constexpr int midnightHour = 24;
constexpr double tickMs = 1000;

constexpr double headScale = 0.5;
constexpr double portraitScale = 0.74;
constexpr double soldierScale = 0.9;

/// The plate under a hero of at least so many advancements. Each further one adds a star.
struct SoulPlate {
    int advancements;
    std::string_view frame;
};

// Ordered from the highest threshold down, since drawHero takes the first plate whose threshold is
// met. The entry for 0 must stay, or a hero without advancements would match nothing and the
// search result could not be dereferenced.
constexpr SoulPlate soulPlates[] = {
    {6, "soulPlate_purple"}, {3, "soulPlate_blue"}, {1, "soulPlate_green"}, {0, "soulPlate_grey"}};
constexpr int starPlaces = 3;

} // namespace

ScenePvPPrepare::ScenePvPPrepare(App& app)
    : OriginalSceneNew(app, "CompetitivePrepareUI"), dailyTimeController_(app.timeControl, {midnightHour}) {}

void ScenePvPPrepare::createUI() {
    const auto adjust = [this] {
        app.scenes.gotoScene("SceneCompetitiveTeam", PvpTeamParams{.name = TeamType::DefendTeam});
    };
    app.help.addBtn(onClick("defence.btn_tiaozheng", adjust), "prepare");
    app.help.addBtn(onClick("standing.btn_attack", [this] { attack(); }), "attack");
    onClick("standing.btn_rule", [this] { app.scenes.showOverlay("ScenePvPOverlay_rule"); });
    onClick("standing.btn_rewards", [this] { app.scenes.showOverlay("ScenePvPOverlay_rewards"); });
    const TipsData& news = app.serverData.tipsdata;
    announce("standing.btn_ranking", news.pvpRankChange, [this] {
        // Cleared in the shared data as well as on the button, because the next visit to this
        // scene reads the flag from there to decide on the badge.
        app.serverData.tipsdata.pvpRankChange = false;
        app.scenes.gotoScene("ScenePvPOverlay_ranking");
    });
    announce("standing.btn_fight", news.pvpNewRecord.value_or(false), [this] {
        app.serverData.tipsdata.pvpNewRecord = false;
        app.scenes.showOverlay("ScenePvPOverlay_fight");
    });

    icons::createPlayerHead(app, node("standing.head"), general().profile).setScale(headScale);
    for (int number = 1; number <= squadCount; ++number) {
        label(fmt::format("defence.team{}.title", number)).setText(fmt::format("{} {}", text("team"), number));
    }
    // Fills the label without waiting for the first tick and records the midnight that later ticks
    // are compared with.
    countDown();
    app.engine.timers().every(*this, tickMs, [this] { countDown(); });
    loadRanking();
}

void ScenePvPPrepare::announce(std::string_view path, bool hasNews, Action open) {
    ui::Button& door = button(path);
    app.tips.refreshOnceWithoutNumber(door, hasNews);
    onClick(door, [this, &door, open = std::move(open)] {
        // The badge goes before the action runs, since the action may leave this scene.
        app.tips.refreshOnceWithoutNumber(door, false);
        open();
    });
}

void ScenePvPPrepare::loadRanking() {
    app.api.pvp.getUserPVPRanking().withRetry().send(*this, [this](const protocol::Ranking& ranking) {
        // Rank 0 stands for a player without a place.
        label("standing.rank").setText(ranking.rank == 0 ? "N/A" : std::to_string(ranking.rank));
        drawCount();
        loadTeam();
    });
}

void ScenePvPPrepare::loadTeam() {
    app.api.team.getTeamByType(TeamType::DefendTeam).withRetry().send(*this, [this] {
        // An empty list is taken as one not fetched yet.
        if (app.serverData.soldiers.soldierList.empty()) {
            app.api.soldier.getSoldierList().withRetry().send(*this, [this] { drawDefence(); });
        } else {
            drawDefence();
        }
    });
}

void ScenePvPPrepare::drawCount() {
    label("standing.count").setText(fmt::format("{}/{}", app.serverData.ranking.value().pvpCount, dailyAttacks));
}

void ScenePvPPrepare::drawDefence() {
    TeamDraft team(app.catalog, {.squads = squadCount});
    team.load(app.serverData.teams.at(TeamType::DefendTeam).teamList);
    for (int squad = 0; squad < squadCount; ++squad) {
        Group& row = group(fmt::format("defence.team{}", squad + 1));
        const TeamDraft::Soldiers& soldiers = team.squad(squad);
        // Stops at the shorter of the two, so a squad with fewer soldiers leaves its last slots as
        // the layout has them.
        for (int place = 0; place < squadSize && place < std::ssize(soldiers); ++place) {
            UnitIcon& avatar = icons::createAvatarItemWithoutData(app, row, catalog::soldierName(soldiers[place].type),
                                                                  {.levelTag = true, .attackType = true});
            ui::replacePic(row.get(fmt::format("slot{}", place + 1)), avatar).setScale(soldierScale);
        }
    }
    const protocol::HeroProgress& hero = settleHero(app.serverData, TeamType::DefendTeam);
    drawHero(hero);
    label("defence.power")
        .setText(team.power(app.serverData) + catalog::getHeroPrompt(app.catalog, app.serverData, hero.heroType));
    isLoaded_ = true;
}

void ScenePvPPrepare::drawHero(const protocol::HeroProgress& hero) {
    Group& panel = group("defence.hero");
    panel.isVisible = true;
    ui::changePic(panel.get("figure.portrait"), app.ui.atlas("Scenes/UI_images/HeroUI"),
                  catalog::heroName(hero.heroType))
        .setScale(portraitScale);
    panel.get<ui::Label>("level").setText(text("lv") + std::to_string(hero.level));

    // Soul level 1 means no advancement. Soul level 6 gives 5: too few for purple at 6, so the
    // blue plate at 3 is chosen and 5 - 3 = 2 stars light up. Soul level 7 starts the purple plate
    // without a star, and from 9 advancements on it stays at three.
    const int advancements = std::max(hero.soulLevel - 1, 0);
    const SoulPlate& plate = *std::ranges::find_if(
        soulPlates, [advancements](const SoulPlate& each) { return advancements >= each.advancements; });
    ui::changePic(panel.get("soul.plate"), atlas(), plate.frame).toBack();
    for (int star = 1; star <= starPlaces; ++star) {
        panel.get(fmt::format("soul.star{}", star)).isVisible = star <= advancements - plate.advancements;
    }
}

void ScenePvPPrepare::attack() {
    // The ranking is an optional whose value() throws while it is empty, so a press is ignored
    // until the data has arrived.
    if (!isLoaded_) {
        return;
    }
    if (app.serverData.ranking.value().pvpCount > 0) {
        app.scenes.showOverlay("ScenePvPOverlay_attack");
    } else if (general().buyPvpCount > 0) {
        // The notice is answered later, and its callback uses this scene, hence the whileAlive
        // wrapper.
        app.scenes.showNotice(
            {.type = ui::OVERLAYSTRING::PVP, .num = refillPrice, .success = whileAlive([this] { buyAttacks(); })});
    } else {
        showPopup_M(text("no_Count"));
    }
}

void ScenePvPPrepare::buyAttacks() {
    // Handed to pay rather than run here, so the counts stay as they are until pay calls it. Both
    // copies are set: attack and drawCount read the ranking, while countDown copies from the
    // general.
    const auto refill = [this] {
        app.serverData.ranking.value().pvpCount = dailyAttacks;
        app.serverData.general.pvpCount = dailyAttacks;
        // A value that is not above 0 keeps attack from offering another refill.
        app.serverData.general.buyPvpCount = -1;
        drawCount();
    };
    app.gameData.pay(*this, -refillPrice, refill, {.pvpCount = dailyAttacks});
}

void ScenePvPPrepare::countDown() {
    const auto next = dailyTimeController_.getNextRefreshTime();
    const auto remaining = dailyTimeController_.getRemainingRefreshTime("#H:#M:#S");
    // With no time to show, the label and midnight_ stay as they are and the next tick tries
    // again.
    if (!next || !remaining) {
        return;
    }
    label("standing.countdown").setText(text("limitRefreshTime", *remaining));

    const bool hasDayTurned = midnight_ && *next > *midnight_;
    // An empty optional compares as less than any value, so the first tick simply stores its
    // midnight and fetches nothing. Taking the maximum also keeps midnight_ from moving back if
    // the clock does, so the same midnight is not counted twice.
    midnight_ = std::max(midnight_, next);
    if (hasDayTurned) {
        app.api.users.getAccountGeneral().withoutIndicator().send(*this, [this] {
            // The day can turn before the ranking has arrived. There is nothing to correct then,
            // and loadRanking will draw the count itself.
            if (auto& ranking = app.serverData.ranking) {
                ranking->pvpCount = general().pvpCount;
                drawCount();
            }
        });
    }
}

} // namespace torvane

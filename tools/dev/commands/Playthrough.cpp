#include <fmt/format.h>

#include "catalog/ActionCost.h"
#include "dev/commands/Commands.h"
#include "dev/driver/NodeSearch.h"
#include "dev/driver/Pupil.h"
#include "dev/driver/ScriptedPlayer.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

namespace {

constexpr double arrivalMs = 2000;
constexpr double glanceMs = 400;
constexpr int mostGlances = 100;
constexpr int64_t msPerDay = 24LL * 60 * 60 * 1000;
constexpr int64_t msPerAction = catalog::apInterval * 1000LL;
/// A level lost so many times in a row waits for a stronger team, which a day of sweeps brings.
constexpr int lossesBeforeSweeping = 3;
/// Rests and sweeps without any progress before the player gives up.
constexpr int mostIdleRests = 300;
constexpr int longSweep = 10;
/// The castle's skills are numbered up to this.
constexpr int mostCastleSkills = 20;
/// Upgrades in one visit to a roster screen; each costs something, so this is only a guard.
constexpr int mostUpgrades = 200;
/// Beside the panel of a sweep's results, where a touch closes it.
constexpr Vec2 besidePanel{60, 400};

/// The buttons that lead back towards the menu, in the order that they are tried.
constexpr std::string_view waysBack[] = {"top.back.houtui", "btn_close", "btn_btn2"};

/// What the map of a chapter offers.
struct Offer {
    std::optional<int> level; ///< None while the chapter is closed.
    bool isDone = false;      ///< Every level is won.
};

/// A new player who plays the campaign through the screens, touching only what a player could, and who waits for the
/// action points that a battle needs by letting the days go by.
class Campaigner {
public:
    explicit Campaigner(Driver& game) : game_(game), pupil_(game), start_(game.app().engine.clock().nowMs()) {}

    void finishTutorial() {
        pupil_.logIn();
        pupil_.finishTutorial();
        dismissAll();
    }

    /// Wins every level of the chapter in turn, as the map offers them, upgrading between them. While the chapter is
    /// closed to the player's level, or a level is lost again and again, the player rests and sweeps won levels.
    void playChapter(int chapter) {
        int losses = 0;
        int idleRests = 0;
        for (;;) {
            const Offer offer = openNextLevel(chapter);
            if (offer.isDone) {
                return;
            }
            if (offer.level && fight()) {
                losses = 0;
                idleRests = 0;
                report(fmt::format("{}-{}", chapter, *offer.level));
            } else if (!offer.level || ++losses % lossesBeforeSweeping == 0) {
                if (++idleRests > mostIdleRests) {
                    throw std::runtime_error(
                        fmt::format("Chapter {} stays closed or lost after {} rests", chapter, mostIdleRests));
                }
                sweepWhenRested(chapter);
            }
            upgrade();
        }
    }

    double days() const { return static_cast<double>(game_.app().engine.clock().nowMs() - start_) / msPerDay; }

    /// A line of where the player stands.
    void report(const std::string& reached) {
        const server::Player player = game_.stored();
        std::string soldiers;
        for (const protocol::SoldierProgress& soldier : player.soldiers.soldierList) {
            soldiers += soldier.level > 0 ? fmt::format(" {}:{}", soldier.type, soldier.level) : "";
        }
        fmt::print("{:<9}{:>5} battles{:>7.2f} days  player {:>2}  hero {:>2}  coins {:>7}  soldiers{}\n", reached,
                   battles, days(), player.general.level, player.heroes.front().level, player.general.coins, soldiers);
        std::fflush(stdout);
    }

    double waitingDays() const { return static_cast<double>(waitedMs_) / msPerDay; }

    int battles = 0;
    int wins = 0;

private:
    /// Closes whatever stands between the player and the screen beneath.
    void dismissAll() {
        for (int glance = 0; glance < mostGlances; ++glance) {
            if (game_.app().popups.getIsDisplay()) {
                game_.tap(game_.isShown("popup.close") ? "popup.close" : "popup.okBtn");
            } else if (pupil_.isPointedAt()) {
                pupil_.follow();
            } else if (game_.overlay() == "SceneStoryOverlay") {
                game_.tap("skipBtn.yellowBtn");
            } else if (const std::string close = game_.overlay() + ".btn_close";
                       !game_.overlay().empty() && game_.isShown(close)) {
                game_.tap(close);
            } else if (!game_.overlay().empty()) {
                game_.tapAt(game_.app().engine.centre());
            } else {
                return;
            }
            game_.wait(glanceMs);
        }
        throw std::runtime_error(fmt::format("Cannot leave {} {}", game_.overlay(), game_.popupText()));
    }

    /// Goes back to the main menu, playing out what the game's pointers lead into on the way.
    void toMenu() {
        for (int glance = 0; glance < mostGlances; ++glance) {
            dismissAll();
            // What a claim or a win brings may come a moment later.
            game_.wait(glanceMs);
            if (!game_.overlay().empty() || game_.app().popups.getIsDisplay()) {
                continue;
            }
            const std::string scene = game_.scene();
            if (scene == "SceneMenu") {
                return;
            }
            if (scene.starts_with("SceneGame") && !battleScene(game_).battle().isGameOver()) {
                ScriptedPlayer(game_).play();
            } else if (const auto way =
                           std::ranges::find_if(waysBack, [this](auto path) { return game_.isShown(path); });
                       way != std::end(waysBack)) {
                game_.tap(*way);
            }
            game_.wait(arrivalMs);
        }
        throw std::runtime_error(fmt::format("No way back to the menu from {}", game_.scene()));
    }

    /// Opens the chapter's map; false when the player's level does not open it yet.
    bool openMap(int chapter) {
        toMenu();
        game_.tap("playBtn");
        game_.waitFor("SceneChapter");
        game_.wait(arrivalMs);
        dismissAll();
        game_.tap(fmt::format("chapter{}.zj_1", chapter));
        game_.wait(arrivalMs);
        if (game_.scene() != "SceneMap") {
            return false;
        }
        game_.waitFor("SceneMap");
        game_.wait(arrivalMs);
        dismissAll();
        return true;
    }

    /// Taps a point of the map once the map, which scrolls to the next level on its own, stands.
    void openPoint(const std::string& point) {
        std::optional<Vec2> before;
        for (int glance = 0; glance < mostGlances; ++glance) {
            const Vec2 centre = game_.centreOf(point);
            const bool stands = before && before->x == centre.x;
            before = centre;
            const bool isOnScreen = centre.x > 0 && centre.x < game_.app().engine.width();
            if (stands && (!isOnScreen || !coverOf(game_.node(point), centre))) {
                break;
            }
            game_.wait(glanceMs);
        }
        game_.wait(arrivalMs);
        game_.tap(point);
        game_.waitFor("SceneMapOverlay");
    }

    /// Opens the preparation of the level that the chapter's map points at.
    Offer openNextLevel(int chapter) {
        if (!openMap(chapter)) {
            return {};
        }
        for (int level = 1; level <= catalog::levelsPerChapter; ++level) {
            if (const std::string point = fmt::format("point{}.game_on", level); game_.isShown(point)) {
                openPoint(point);
                game_.tap("btn_go");
                game_.waitFor("ScenePrepare");
                dismissAll();
                return {.level = level};
            }
        }
        return {.isDone = true};
    }

    /// Lets the action points fill up, and spends them in sweeps of the latest level won with three stars.
    void sweepWhenRested(int chapter) {
        std::optional<int> best;
        for (; chapter > 0 && !best; --chapter) {
            if (openMap(chapter)) {
                for (int level = 1; level <= catalog::levelsPerChapter; ++level) {
                    best = game_.isShown(fmt::format("point{}.stars.slot3.star", level)) ? level : best;
                }
            }
        }
        ++chapter;
        if (!best) {
            throw std::runtime_error("No level has three stars to sweep");
        }
        openPoint(fmt::format("point{}.game_off", *best));
        const protocol::General& general = game_.app().serverData.general;
        waitFor(general.maxAction - general.actions);
        int sweeps = 0;
        for (; sweeps < mostUpgrades; ++sweeps) {
            game_.tap("btn_sweep10");
            if (game_.app().popups.getIsDisplay() && general.actions < longSweep * catalog::actionCost(false)) {
                game_.tap("popup.close");
                break;
            }
            if (game_.app().popups.getIsDisplay()) {
                game_.tap("popup.okBtn"); // The diamonds for the missing tickets.
                if (game_.app().popups.getIsDisplay()) {
                    dismissAll();
                    break;
                }
            }
            for (int glance = 0; glance < mostGlances && game_.isShown("sweepPanel"); ++glance) {
                game_.wait(arrivalMs);
                game_.tapAt(besidePanel);
            }
            if (game_.overlay() != "SceneMapOverlay") {
                dismissAll();
                break;
            }
        }
        // Without tickets or diamonds for a sweep, the player comes back when the day has renewed them.
        if (sweeps == 0) {
            waitFor(general.maxAction);
        }
        report(fmt::format("{} sweeps of {}-{}", sweeps * longSweep, chapter, *best));
    }

    void waitFor(int actions) {
        if (actions > 0) {
            game_.skip(actions * msPerAction);
            waitedMs_ += actions * msPerAction;
        }
    }

    /// Presses the battle's start, and lets the days go by while the action points are short.
    void enterBattle() {
        for (int glance = 0; glance < mostGlances; ++glance) {
            game_.tap("btn_playBtn");
            if (game_.app().popups.getIsDisplay() && game_.isShown("popup.close")) {
                game_.tap("popup.close");
                waitFor(std::max(1, catalog::actionCost(false) - game_.app().serverData.general.actions));
                continue;
            }
            dismissAll();
            game_.waitUntil([this] { return game_.scene().starts_with("SceneGame"); });
            game_.settle();
            return;
        }
        throw std::runtime_error("The battle does not start");
    }

    bool fight() {
        enterBattle();
        const BattleReport report = ScriptedPlayer(game_).play();
        ++battles;
        const bool isWon = report.outcome == battle::Outcome::Win;
        wins += isWon;
        game_.waitUntil([this] { return !game_.scene().starts_with("SceneGame"); }, 60'000);
        for (int glance = 0; game_.scene() != "SceneResult" && glance < mostGlances; ++glance) {
            dismissAll();
            game_.wait(glanceMs);
        }
        game_.wait(arrivalMs * 2);
        dismissAll();
        game_.tap("btn_btn2");
        game_.wait(arrivalMs);
        return isWon;
    }

    /// Taps a button while it buys something: until the coins stop going down.
    int spendOn(const std::string& button) {
        int bought = 0;
        for (; bought < mostUpgrades && game_.isShown(button); ++bought) {
            const int coins = game_.app().serverData.general.coins;
            game_.tap(button);
            game_.wait(glanceMs);
            if (game_.app().popups.getIsDisplay() || game_.app().serverData.general.coins >= coins) {
                dismissAll();
                break;
            }
        }
        game_.wait(arrivalMs);
        dismissAll();
        return bought;
    }

    /// Opens a screen of the bottom menu, unfolding the menu when it is folded.
    void openFromBottomMenu(const std::string& button, std::string_view screen) {
        toMenu();
        if (!game_.isShown(button)) {
            game_.tap("btnsBtn");
            game_.wait(arrivalMs);
        }
        game_.tap(button);
        game_.waitFor(screen);
        dismissAll();
    }

    /// Claims what the daily and the main tasks have earned.
    void claimTasks() {
        openFromBottomMenu("btnMission", "SceneMission");
        for (const char* tab : {"btn_day2", "btn_main2"}) {
            if (game_.isShown(tab)) {
                game_.tap(tab);
                game_.wait(glanceMs);
            }
            for (int claim = 0; claim < mostGlances && game_.isShown("btn_lingqu"); ++claim) {
                game_.tap("btn_lingqu[0]");
                game_.wait(arrivalMs);
                dismissAll();
            }
        }
        // A level that the claims have reached is shown once the rewards have gone.
        game_.wait(arrivalMs * 2);
        dismissAll();
    }

    void upgrade() {
        claimTasks();
        openFromBottomMenu("btnHero", "SceneHero");
        game_.tap("hero1.btn_up");
        game_.waitFor("SceneHeroDetail");
        dismissAll();
        spendOn("hero1.btn_upgrade");
        for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
            spendOn(fmt::format("hero1.skill{}.btn_skillBtn", skill));
        }
        openFromBottomMenu("btnSoldier", "SceneSoldiers");
        std::vector<int> types;
        if (const protocol::Team* team = game_.app().serverData.team(protocol::TeamType::Team)) {
            for (const protocol::TeamSoldier& member : team->soldierList) {
                types.push_back(member.type);
            }
        }
        for (const int type : types) {
            game_.tap(fmt::format("tile{}", type));
            spendOn("btn_upgradeBtn");
        }
        openFromBottomMenu("btnBase", "SceneCastle");
        for (int skill = 1; skill <= mostCastleSkills; ++skill) {
            spendOn(fmt::format("skill{}.btn_up", skill));
        }
    }

    Driver& game_;
    Pupil pupil_;
    int64_t start_;
    int64_t waitedMs_ = 0;
};

} // namespace

int playThrough(int chapters) {
    Driver game({.account = {}});
    Campaigner player(game);
    player.finishTutorial();
    player.report("tutorial");
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        player.playChapter(chapter);
    }
    fmt::print("{{\"chapters\":{},\"battles\":{},\"wins\":{},\"days\":{:.2f},\"waiting_days\":{:.2f}}}\n", chapters,
               player.battles, player.wins, player.days(), player.waitingDays());
    return EXIT_SUCCESS;
}

} // namespace torvane::dev

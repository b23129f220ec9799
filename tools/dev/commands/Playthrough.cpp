#include <fmt/format.h>

#include "catalog/ActionCost.h"
#include "dev/commands/Commands.h"
#include "dev/driver/NodeSearch.h"
#include "dev/driver/Pupil.h"
#include "dev/driver/ScriptedPlayer.h"

namespace torvane::dev {

namespace {

constexpr double arrivalMs = 2000;
constexpr double glanceMs = 400;
constexpr int mostGlances = 100;
constexpr int64_t msPerDay = 24LL * 60 * 60 * 1000;
constexpr int64_t msPerAction = catalog::apInterval * 1000LL;
/// A level that is lost this many times in a row is not going to be won by this player.
constexpr int mostLossesInARow = 12;
/// Upgrades in one visit to a roster screen; each costs something, so this is only a guard.
constexpr int mostUpgrades = 200;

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

    /// Wins every level of the chapter in turn, as the map offers them, upgrading between them.
    void playChapter(int chapter) {
        int losses = 0;
        while (const std::optional<int> level = openNextLevel(chapter)) {
            if (fight()) {
                losses = 0;
                report(fmt::format("{}-{}", chapter, *level));
            } else if (++losses == mostLossesInARow) {
                throw std::runtime_error(fmt::format("{}-{} is lost {} times in a row", chapter, *level, losses));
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
        fmt::print("{:<9}{:>5} battles{:>6.1f} days  player {:>2}  hero {:>2}  coins {:>7}  soldiers{}\n", reached,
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
            } else if (!game_.overlay().empty() && game_.isShown("btn_close")) {
                game_.tap("btn_close");
            } else if (!game_.overlay().empty()) {
                game_.tapAt(game_.app().engine.centre());
            } else {
                return;
            }
            game_.wait(glanceMs);
        }
        throw std::runtime_error(fmt::format("Cannot leave {} {}", game_.overlay(), game_.popupText()));
    }

    void toMenu() {
        for (int glance = 0; game_.scene() != "SceneMenu" && glance < mostGlances; ++glance) {
            dismissAll();
            game_.tap(game_.isShown("top.back.houtui") ? "top.back.houtui" : "btn_close");
            game_.wait(arrivalMs);
        }
        dismissAll();
    }

    /// Opens the preparation of the level that the chapter's map points at; none when all are won.
    std::optional<int> openNextLevel(int chapter) {
        toMenu();
        game_.tap("playBtn");
        game_.waitFor("SceneChapter");
        game_.wait(arrivalMs);
        dismissAll();
        game_.tap(fmt::format("chapter{}.zj_{}", chapter, chapter));
        game_.waitFor("SceneMap");
        game_.wait(arrivalMs);
        dismissAll();
        for (int level = 1; level <= catalog::levelsPerChapter; ++level) {
            if (const std::string point = fmt::format("point{}.game_on", level); game_.isShown(point)) {
                // The map scrolls to the next level on its own, and takes no taps until it stands.
                game_.waitUntil(
                    [&] {
                        const Vec2 centre = game_.centreOf(point);
                        const Vec2 screen = game_.app().engine.size();
                        return centre.x > 0 && centre.x < screen.x && !coverOf(game_.node(point), centre);
                    },
                    60'000);
                game_.wait(arrivalMs);
                game_.tap(point);
                game_.waitFor("SceneMapOverlay");
                game_.tap("btn_go");
                game_.waitFor("ScenePrepare");
                dismissAll();
                return level;
            }
        }
        return std::nullopt;
    }

    /// Presses the battle's start, and lets the days go by while the action points are short.
    void enterBattle() {
        for (int glance = 0; glance < mostGlances; ++glance) {
            game_.tap("btn_playBtn");
            if (game_.app().popups.getIsDisplay() && game_.isShown("popup.close")) {
                game_.tap("popup.close");
                const protocol::General& general = game_.app().serverData.general;
                const int missing = std::max(1, catalog::actionCost(false) - general.actions);
                game_.skip(missing * msPerAction);
                waitedMs_ += missing * msPerAction;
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
    int spendOn(std::string_view button) {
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

    void upgrade() {
        toMenu();
        game_.tap("btnHero");
        game_.waitFor("SceneHero");
        dismissAll();
        game_.tap("hero1.btn_up");
        game_.waitFor("SceneHeroDetail");
        dismissAll();
        spendOn("hero1.btn_upgrade");
        toMenu();
        game_.tap("btnSoldier");
        game_.waitFor("SceneSoldiers");
        dismissAll();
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
    fmt::print("{{\"chapters\":{},\"battles\":{},\"wins\":{},\"days\":{:.1f},\"waiting_days\":{:.1f}}}\n", chapters,
               player.battles, player.wins, player.days(), player.waitingDays());
    return EXIT_SUCCESS;
}

} // namespace torvane::dev

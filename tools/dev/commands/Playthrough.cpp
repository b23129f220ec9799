#include <fmt/format.h>

#include "catalog/ActionCost.h"
#include "catalog/ItemId.h"
#include "dev/commands/Commands.h"
#include "dev/driver/ModeRounds.h"

namespace torvane::dev {

namespace {

/// A level lost so many times in a row waits for a stronger team, which a day of sweeps brings.
constexpr int lossesBeforeSweeping = 3;
/// Rests and sweeps without any progress before the player gives up.
constexpr int mostIdleRests = 300;
constexpr int longSweep = 10;
/// The castle's skills are numbered up to this.
constexpr int mostCastleSkills = 20;
/// Upgrades in one visit to a roster screen; each costs something, so this is only a guard.
constexpr int mostUpgrades = 200;

/// A new player who plays the campaign through the screens, touching only what a player could, and who waits for the
/// action points that a battle needs by letting the days go by.
class Campaigner {
public:
    explicit Campaigner(Driver& game)
        : game_(game), way_(game), rounds_(game, way_), start_(game.app().engine.clock().nowMs()) {}

    void finishTutorial() {
        way_.pupil().logIn();
        way_.pupil().finishTutorial();
        way_.dismissAll();
    }

    /// Wins every level of the chapter in turn, as the map offers them, upgrading between them. While the chapter is
    /// closed to the player's level, or a level is lost again and again, the player rests and sweeps won levels.
    void playChapter(int chapter) {
        int losses = 0;
        int idleRests = 0;
        for (;;) {
            const Offer offer = way_.openNextLevel(chapter);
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

    double waitingDays() const { return way_.waitingDays(); }

    /// How often each mode was used, the campaign's sweeps among them.
    std::map<std::string, int> uses() const {
        std::map<std::string, int> uses = rounds_.uses();
        uses["campaign sweep"] = sweeps_;
        uses["equipment advance"] = pieceAdvances_;
        uses["equipment upgrade"] = pieceUpgrades_;
        return uses;
    }

    int battles = 0;
    int wins = 0;

private:
    /// Lets the action points fill up, and spends them in sweeps of the latest level won with three stars.
    void sweepWhenRested(int chapter) {
        std::optional<int> best;
        for (; chapter > 0 && !best; --chapter) {
            if (way_.openMap(chapter)) {
                for (int level = 1; level <= catalog::levelsPerChapter; ++level) {
                    best = game_.isShown(fmt::format("point{}.stars.slot3.star", level)) ? level : best;
                }
            }
        }
        ++chapter;
        if (!best) {
            throw std::runtime_error("No level has three stars to sweep");
        }
        way_.openPoint(fmt::format("point{}.game_off", *best));
        const protocol::General& general = game_.app().serverData.general;
        way_.waitForActions(general.maxAction - general.actions);
        int sweeps = 0;
        for (; sweeps < mostUpgrades; ++sweeps) {
            const int coins = game_.stored().general.coins;
            if (!way_.sweep("btn_sweep10", longSweep * catalog::actionCost(false))) {
                break;
            }
            if (game_.stored().general.coins <= coins) {
                throw std::runtime_error(fmt::format("A sweep of {}-{} gave no coins", chapter, *best));
            }
            sweeps_ += longSweep;
            if (game_.overlay() != "SceneMapOverlay") {
                way_.dismissAll();
                break;
            }
        }
        // Without tickets or diamonds for a sweep, the player comes back when the day has renewed them.
        if (sweeps == 0) {
            way_.waitForActions(general.maxAction);
        }
        report(fmt::format("{} sweeps of {}-{}", sweeps * longSweep, chapter, *best));
    }

    bool fight() {
        way_.startBattle(catalog::actionCost(false));
        const BattleReport report = way_.fight();
        ++battles;
        const bool isWon = report.outcome == battle::Outcome::Win;
        wins += isWon;
        way_.leaveResult();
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
                way_.dismissAll();
                break;
            }
        }
        game_.wait(arrivalMs);
        way_.dismissAll();
        return bought;
    }

    /// A player who comes back on another day starts the game afresh.
    void comeBack() {
        const int day = game_.stored().day;
        if (day == lastDay_) {
            return;
        }
        if (lastDay_ != 0) {
            game_.restart();
            way_.pupil().logIn();
            way_.dismissAll();
        }
        lastDay_ = day;
    }

    void upgrade() {
        comeBack();
        rounds_.visit();
        way_.openFromBottomMenu("btnHero", "SceneHero");
        game_.tap("hero1.btn_up");
        game_.waitFor("SceneHeroDetail");
        way_.dismissAll();
        spendOn("hero1.btn_upgrade");
        for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
            spendOn(fmt::format("hero1.skill{}.btn_skillBtn", skill));
        }
        way_.openFromBottomMenu("btnSoldier", "SceneSoldiers");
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
        way_.openFromBottomMenu("btnBase", "SceneCastle");
        for (int skill = 1; skill <= mostCastleSkills; ++skill) {
            spendOn(fmt::format("skill{}.btn_up", skill));
        }
        equipHero();
    }

    /// Forges and advances the hero's pieces whose soul gems are full, wears the best of each kind, and raises what
    /// it wears with the coins that are left.
    void equipHero() {
        way_.openFromBottomMenu("btnItem", "SceneItems");
        game_.tap("hero1btn.btn_heroBtn");
        for (int type = 1; type <= catalog::equipmentTypeCount; ++type) {
            std::optional<std::string> best;
            for (int quality = 1; quality <= catalog::maxQuality; ++quality) {
                const std::string tile = fmt::format("hero1.{}", catalog::ItemId{1, type, quality}.text());
                if (!game_.isShown(tile)) {
                    continue;
                }
                game_.tap(tile);
                if (game_.isShown("soulBar.btn_advanced") && hasFullGems()) {
                    game_.tap("soulBar.btn_advanced");
                    game_.wait(arrivalMs);
                    way_.dismissAll();
                    game_.tap(tile);
                    ++pieceAdvances_;
                }
                best = game_.isShown("left.btn_equipBtn") || game_.isShown("left.equipedBtn") ? tile : best;
            }
            if (best) {
                game_.tap(*best);
                if (game_.isShown("left.btn_equipBtn")) {
                    game_.tap("left.btn_equipBtn");
                    game_.wait(glanceMs);
                }
                pieceUpgrades_ += spendOn("left.upgradeBg.btn_upgradeBg");
            }
        }
    }

    bool hasFullGems() const {
        const std::string count = game_.text("soulBar.label");
        const size_t slash = count.find('/');
        return slash != std::string::npos && std::stoi(count.substr(0, slash)) >= std::stoi(count.substr(slash + 1));
    }

    Driver& game_;
    Wayfinder way_;
    ModeRounds rounds_;
    int64_t start_;
    int lastDay_ = 0;
    int sweeps_ = 0;
    int pieceAdvances_ = 0;
    int pieceUpgrades_ = 0;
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
    std::string uses;
    for (const auto& [mode, count] : player.uses()) {
        fmt::print("{:<20}{:>5}\n", mode, count);
        uses += fmt::format("{}\"{}\":{}", uses.empty() ? "" : ",", mode, count);
    }
    fmt::print(
        "{{\"chapters\":{},\"battles\":{},\"wins\":{},\"days\":{:.2f},\"waiting_days\":{:.2f},\"modes\":{{{}}}}}\n",
        chapters, player.battles, player.wins, player.days(), player.waitingDays(), uses);
    return EXIT_SUCCESS;
}

} // namespace torvane::dev

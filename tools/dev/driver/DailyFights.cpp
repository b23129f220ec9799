/*
 * Plays the daily fights through the game's own screens and compares the server's records before
 * and after. A mode first asks whether it is due, opens its screen, notes a count, fights, leaves
 * the result and then reports to log_. Counts have to be noted before the taps that change them,
 * or the comparison proves nothing. What is read through game_.app() is the client's copy, while
 * game_.stored() asks the server. Team editors are filled by fillSquads(), and the boss rush and
 * the tower push differ only in what they hand to challenge().
 */
#include "dev/driver/DailyFights.h"

#include "catalog/ActionCost.h"
#include "catalog/GameData.h"
#include "catalog/MapId.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "server/Roster.h"

namespace torvane::dev {

namespace {

using server::Deed;

// Bounds the loop in playStory(): after 50 looks, glanceMs apart, it goes on to the fight whatever
// scene is shown.
constexpr int mostGlances = 50;
// Waited after each tap on a card in fillSquads(), before the placed cards are counted again.
constexpr double flightMs = 400;
/// Only a guard: each mode's own count of attempts ends its fights.
constexpr int mostFights = 20;
/// The kinds of soldier that a squad is made of.
constexpr size_t mostKinds = 5;
// The card challenge() tries first; these cards are numbered from 1.
constexpr int challengeCards = 6;
/// Beside the reward box, where a touch closes it.
constexpr Vec2 besideBox{500, 560};

// Adds both places where a team can hold soldiers, so one check serves every type of team: 2 in
// the team's own list and squads of 5 and 3 give 10.
size_t soldiersIn(const protocol::Team& team) {
    size_t soldiers = team.soldierList.size();
    for (const protocol::Squad& squad : team.teamList) {
        soldiers += squad.soldierList.size();
    }
    return soldiers;
}

} // namespace

void DailyFights::fightArena() {
    if (!log_.isDue("arena", "pvpBtn")) {
        return;
    }
    way_.openFromMenu("pvpBtn", "ScenePvPPrepare");
    // The arena's attacks are fought by the defence, which the player arranges each day from the best soldiers.
    game_.tap("defence.btn_tiaozheng");
    arrangeTeam(protocol::TeamType::DefendTeam, "SceneCompetitiveTeam", "bottom.btn_baocun");
    // Opens the arena anew, so that the attacks start from its own screen and not from wherever
    // saving the team has led.
    way_.openFromMenu("pvpBtn", "ScenePvPPrepare");
    // A reference, so the loop below sees the count as each fight lowers it. A copy would keep its
    // first value and leave only mostFights to end the loop.
    const protocol::General& general = game_.app().serverData.general;
    for (int fight = 0; fight < mostFights && general.pvpCount > 0; ++fight) {
        const int fights = log_.logged(Deed::ArenaFight);
        // The front entry stands for the newest fight. An empty log gives 0, so the first fight
        // ever logged still compares as later.
        const auto latestFight = [this] {
            const protocol::FightLog log = game_.stored().fights;
            return log.empty() ? 0 : log.front().updateTime;
        };
        const int64_t latest = latestFight();
        game_.tap("standing.btn_attack");
        game_.waitFor("ScenePvPOverlay_attack");
        // The cards go from the hardest to the easiest.
        game_.tap(fmt::format("card[{}].btn_attack", shownCount(game_, "card") - 1));
        const BattleReport report = way_.fight();
        way_.leaveResult();
        game_.waitFor("ScenePvPPrepare");
        way_.dismissAll();
        // Both signs are needed: the count rises by exactly one, from 3 to 4 for instance, and the
        // front entry carries a later time than before the attack.
        if (log_.logged(Deed::ArenaFight) != fights + 1 || latestFight() <= latest) {
            log_.fail("arena", "did not log its fight");
        }
        log_.fought("arena fight", report);
    }
    game_.tap("standing.btn_fight");
    if (!game_.isShown("row[0].label1")) {
        log_.fail("arena", "shows no fight in its log");
    }
    way_.dismissAll();
}

void DailyFights::mine() {
    if (!log_.isDue("mine", "mineBtn")) {
        return;
    }
    way_.openFromMenu("mineBtn", "SceneMine_prepare");
    game_.tap("buttom.btn_defend");
    arrangeTeam(protocol::TeamType::MineralTeam, "SceneMine_defend", "buttom.btn_save");
    way_.openFromMenu("mineBtn", "SceneMine_prepare");
    game_.wait(arrivalMs);
    // Held by reference for the same reason as in the arena: the raids end when the client's count
    // reaches 0.
    const protocol::General& general = game_.app().serverData.general;
    // A label without a number counts as an empty store. The button is asked about first, so the
    // label is not looked up while there is nothing to collect.
    if (game_.isShown("btn_collect") && game_.node<ui::Label>("store.label1").number().value_or(0) > 0) {
        // Read before the tap, as the check below wants strictly more coins than this.
        const int coins = game_.stored().general.coins;
        game_.tap("btn_collect");
        game_.wait(arrivalMs);
        way_.dismissAll();
        if (game_.stored().general.coins <= coins) {
            log_.fail("mine", "gave no coins for its cart");
        }
        log_.used("mine collection");
    }
    for (int raid = 0; raid < mostFights && general.mineralCount > 0; ++raid) {
        const int raids = log_.logged(Deed::MineRaid);
        game_.tap("btn_attack");
        game_.waitFor("SceneMine_attack");
        // lowestLevelCard() counts from 0, as the card[...] paths do, so its result goes into the
        // path unchanged.
        game_.tap(fmt::format("card[{}].btn_attack", lowestLevelCard()));
        const BattleReport report = way_.fight();
        way_.leaveResult();
        game_.waitFor("SceneMine_prepare");
        way_.dismissAll();
        if (log_.logged(Deed::MineRaid) != raids + 1) {
            log_.fail("mine", "did not log its raid");
        }
        log_.fought("mine raid", report);
    }
}

void DailyFights::goOnExpedition() {
    if (!log_.isDue("expedition", "expeditionBtn")) {
        return;
    }
    way_.openFromMenu("expeditionBtn", "SceneExpeditionMap");
    for (int section = 1; section <= protocol::expeditionSections; ++section) {
        const std::string point = fmt::format("point{}.game_on", section);
        // Asked afresh for each section as the loop reaches it, so a section that opens through
        // the win just before is fought in the same pass.
        if (!game_.isShown(point)) {
            continue;
        }
        const int wins = log_.logged(Deed::ExpeditionWin);
        game_.tap(point);
        game_.waitFor("SceneExpedition_Prepare");
        game_.tap("btn_enter");
        game_.waitFor("SceneCompetitiveTeam");
        game_.wait(arrivalMs);
        // The expedition's editor is filled here and not through arrangeTeam(), because its save
        // button leads on to the fight, which has to follow at once.
        fillSquads(squadCount, squadSize);
        game_.tap("btn_baocun");
        const BattleReport report = way_.fight();
        way_.leaveResult();
        game_.waitFor("SceneExpeditionMap");
        game_.wait(arrivalMs);
        way_.dismissAll();
        const bool isWon = report.outcome == battle::Outcome::Win;
        // The bool adds 1 for a win and 0 otherwise: after 2 earlier wins the count must be 3 when
        // this fight is won, and still 2 when it is lost.
        if (log_.logged(Deed::ExpeditionWin) != wins + isWon) {
            log_.fail("expedition", "did not count its win");
        }
        log_.fought("expedition fight", report);
        if (!isWon) {
            break;
        }
    }
    for (int section = 1; section <= protocol::expeditionSections; ++section) {
        const std::string purse = fmt::format("reward{}.treasure", section);
        // A purse is opened only where its section shows neither the mark of one to be fought nor
        // a lock. All others are passed over without a complaint.
        if (!game_.isShown(purse) || game_.isShown(fmt::format("point{}.game_on", section)) ||
            game_.isShown(fmt::format("point{}.game_lock", section))) {
            continue;
        }
        // Taken before the purse is touched. The check only asks whether anything differs
        // afterwards, not what was gained.
        const auto before = holdings(game_.stored());
        game_.tap(purse);
        game_.waitFor("box_rewards");
        game_.wait(arrivalMs / 2);
        game_.tapAt(besideBox);
        game_.wait(arrivalMs / 2);
        if (holdings(game_.stored()) == before) {
            log_.fail("expedition", "purse held nothing");
        }
        log_.used("expedition purse");
    }
}

void DailyFights::rushBosses() {
    challenge("bossBtn", "SceneBossChallenge", "boss rush");
}

void DailyFights::pushTowers() {
    challenge("challengeBtn", "SceneChallenge", "tower push");
}

// The mode does double duty: it names the entry in the log, and the exact text "tower push"
// selects the tower's counters. Any other text reads those of the bosses, so a change to the name
// in pushTowers() has to be made here too.
void DailyFights::challenge(std::string_view building, std::string_view screen, const std::string& mode) {
    if (!log_.isDue(mode, building)) {
        return;
    }
    way_.openFromMenu(building, screen);
    // The attempts left are read from the screen before each round, which is why the loop ends by
    // opening that screen again. A label without a number ends the fights.
    for (int fight = 0; fight < mostFights && game_.node<ui::Label>("limitNum").number().value_or(0) > 0; ++fight) {
        int card = challengeCards;
        // Walks down past the locked cards: with locks on 6 and 5, card 4 is fought. Card 1 is
        // taken without asking for its lock.
        while (card > 1 && game_.isShown(fmt::format("card{}.lock", card))) {
            --card;
        }
        const bool isTower = mode == "tower push";
        // Asks the server at each call, so the same lambda gives the number before and after the
        // fight.
        const auto attempts = [this, isTower] {
            const protocol::General general = game_.stored().general;
            return isTower ? general.towerCount : general.bossCount;
        };
        const int before = attempts();
        const Deed win = isTower ? Deed::TowerWin : Deed::BossWin;
        const int wins = log_.logged(win);
        game_.tap(fmt::format("card{}", card));
        game_.waitFor("SceneMapOverlay");
        game_.tap("btn_go");
        game_.waitFor("ScenePrepare");
        way_.dismissAll();
        way_.startBattle(catalog::costMapActions);
        const BattleReport report = way_.fight();
        way_.leaveResult();
        // An attempt is spent whether the fight is won or lost: 5 before must be 4 now.
        if (attempts() != before - 1) {
            log_.fail(mode, "did not spend its attempt");
        }
        if (log_.logged(win) != wins + (report.outcome == battle::Outcome::Win)) {
            log_.fail(mode, "did not count its win");
        }
        log_.fought(mode, report);
        way_.openFromMenu(building, screen);
    }
}

// Nothing happens until the last level of the first chapter has a star. The log is asked last, so
// it hears of the elite mode only once that gate is open.
void DailyFights::fightElite() {
    const protocol::Section* gate = game_.app().serverData.section(1, catalog::levelsPerChapter);
    if (!gate || gate->star == 0 || !log_.isDue("elite")) {
        return;
    }
    // Goes from the last chapter downwards and returns after the first fight, so one call fights
    // at most one elite level.
    for (int chapter = catalog::chapterCount; chapter > 0; --chapter) {
        // The server's data is asked before the screens are, so openNextLevel() is not tried for a
        // chapter the player lacks. It also leads to the level that startBattle() then starts.
        if (!game_.app().serverData.chapter(chapter, true) || !way_.openNextLevel(chapter, true).level) {
            continue;
        }
        const int wins = log_.logged(Deed::EliteWin);
        const int spent = log_.logged(Deed::ActionSpent);
        way_.startBattle(catalog::actionCost(true));
        const BattleReport report = way_.fight();
        way_.leaveResult();
        // The win must be counted exactly, but of the action points it is only asked that some
        // were spent, whatever the outcome.
        if (log_.logged(Deed::EliteWin) != wins + (report.outcome == battle::Outcome::Win) ||
            log_.logged(Deed::ActionSpent) <= spent) {
            log_.fail("elite level", "was not counted");
        }
        log_.fought("elite battle", report);
        return sweepElite(chapter);
    }
}

void DailyFights::sweepElite(int chapter) {
    if (!way_.openMap(chapter, true)) {
        return;
    }
    for (int level = catalog::levelsPerChapter; level > 0; --level) {
        // The third star's slot tells a level won with three stars. Levels are tried from the last
        // down, and the first such level is the only one opened.
        if (!game_.isShown(fmt::format("point{}.stars.slot3.star", level))) {
            continue;
        }
        way_.openPoint(fmt::format("point{}.game_off", level));
        // Reads the label at each call, so it serves before and after the sweep; a label without a
        // number counts as no tries.
        const auto triesLeft = [this] { return game_.node<ui::Label>("canNums.label1").number().value_or(0); };
        // A level without tries left would ask for diamonds to buy more.
        const double tries = triesLeft();
        if (tries <= 0) {
            return;
        }
        const int coins = game_.stored().general.coins;
        if (way_.sweep("btn_sweep1", catalog::actionCost(true))) {
            // A sweep must bring coins and take exactly one try, 3 going to 2 for example. When
            // sweep() returns false, nothing is checked or logged.
            if (game_.stored().general.coins <= coins || triesLeft() != tries - 1) {
                log_.fail("elite sweep", "gave no coins or took no try");
            }
            log_.used("elite sweep");
        }
        return;
    }
}

void DailyFights::playStory() {
    way_.toMenu();
    if (!game_.isShown("storyHook")) {
        return;
    }
    const int steps = game_.stored().storySteps;
    game_.tap("storyHook");
    // Ends as soon as a battle scene is up. Until then each look closes what lies in the way and
    // skips the story if its button is shown.
    for (int glance = 0; glance < mostGlances && !game_.scene().starts_with("SceneGame"); ++glance) {
        way_.dismissAll();
        if (game_.scene() == "SceneStory" && game_.isShown("skipBtn.yellowBtn")) {
            game_.tap("skipBtn.yellowBtn");
        }
        game_.wait(glanceMs);
    }
    const BattleReport report = way_.fight();
    way_.leaveResult();
    // Only a win has to move the story, and by exactly one step; after a loss the count is not
    // examined.
    if (report.outcome == battle::Outcome::Win && game_.stored().storySteps != steps + 1) {
        log_.fail("story event", "did not move on after a win");
    }
    log_.fought("story event", report);
}

void DailyFights::arrangeTeam(protocol::TeamType type, std::string_view editor, std::string_view save) {
    game_.waitFor(editor);
    game_.wait(arrivalMs);
    way_.dismissAll();
    // The mine's team is one group of its own size, the others are split into squads. The places
    // asked for here decide when fillSquads() stops adding.
    if (type == protocol::TeamType::MineralTeam) {
        fillSquads(1, static_cast<int>(server::mineTeamSize));
    } else {
        fillSquads(squadCount, squadSize);
    }
    game_.tap(save);
    game_.wait(arrivalMs);
    way_.dismissAll();
    // Judges by what the server holds after the save, not by what the editor shows.
    if (soldiersIn(game_.stored().currentTeam(type)) == 0) {
        log_.fail(std::string(editor), "kept no soldier of the team");
    }
    log_.used("team arranged");
}

void DailyFights::fillSquads(int squads, int places) {
    // The strongest of the soldiers that the player has.
    std::vector<protocol::SoldierProgress> best = game_.app().serverData.soldiers.soldierList;
    std::erase_if(best, [](const protocol::SoldierProgress& soldier) { return soldier.level == 0; });
    // Highest level first, with equals left in the order of the player's list, so repeated runs
    // pick alike: levels 3, 0, 7, 3 become 7, 3, 3.
    std::ranges::stable_sort(best, std::greater{}, &protocol::SoldierProgress::level);
    best.resize(std::min(best.size(), mostKinds));
    if (best.empty()) {
        log_.fail("team editor", "has no soldier to offer");
    }
    for (int squad = 0; squad < squads; ++squad) {
        if (squads > 1) {
            // The first squad's tab has a path of its own; the second is bottom.team2. A lone
            // squad has no tab to choose.
            game_.tap(squad == 0 ? "selectsoldier.team1" : fmt::format("bottom.team{}", squad + 1));
        }
        // Taps the first placed card over and over, since the next one moves up to index 0 when it
        // goes. At most as many taps are made as there are places.
        for (int place = 0; place < places && shownCount(game_, "placed") > 0; ++place) {
            game_.tap("placed[0]");
            game_.wait(flightMs);
        }
        // In turn, so that the squads mix those who hold with those who shoot; a soldier refused for its food or
        // its place is passed over.
        size_t next = 0;
        // Stops when the squad is full or every kind in the list has been refused in a row; a
        // success sets the refusals back to 0. Three kinds A, B, C fill five places as A, B, C, A,
        // B. An empty list never enters the loop, so the modulo below cannot divide by zero.
        for (size_t refusals = 0; shownCount(game_, "placed") < places && refusals < best.size(); ++next) {
            const int placed = shownCount(game_, "placed");
            game_.tap(fmt::format("card.soldier{}", best[next % best.size()].type));
            game_.wait(flightMs);
            refusals = shownCount(game_, "placed") > placed ? 0 : refusals + 1;
        }
    }
}

int DailyFights::lowestLevelCard() const {
    int lowest = 0;
    std::optional<int> lowestLevel;
    for (int card = 0; card < shownCount(game_, "card"); ++card) {
        const std::string level = game_.text(fmt::format("card[{}].label2", card));
        const size_t digits = level.find_first_of("0123456789");
        // Reads the number from the first digit on, so "Level 12" gives 12. A text without digits
        // counts as level 0 and so as the weakest.
        const int number = digits == std::string::npos ? 0 : std::stoi(level.substr(digits));
        // Strictly lower, so the first of equals wins: levels 12, 9, 9 give card 1.
        if (!lowestLevel || number < *lowestLevel) {
            lowest = card;
            lowestLevel = number;
        }
    }
    return lowest;
}

} // namespace torvane::dev

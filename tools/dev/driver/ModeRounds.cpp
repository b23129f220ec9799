#include "dev/driver/ModeRounds.h"

#include "catalog/ActionCost.h"
#include "catalog/GameData.h"
#include "dev/driver/NodeSearch.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "server/Roster.h"

namespace torvane::dev {

namespace {

using server::Deed;

constexpr double arrivalMs = 2000;
constexpr double glanceMs = 400;
constexpr int mostClaims = 50;
constexpr double flightMs = 400;
/// The kinds of soldier that a squad is made of.
constexpr size_t mostKinds = 5;

constexpr int mostFights = 20;
/// Only a guard: the free coin draws end when the button no longer offers one.
constexpr int mostFreeCoinDraws = 5;
constexpr int64_t freeCoinDrawMs = 5 * 60 * 1000;
/// Diamonds kept for the sweep tickets that a day lacks; only what lies beyond goes on draws and goods.
constexpr int diamondReserve = 300;
constexpr int diamondDrawPrice = 100;
constexpr int shopSlots = 6;
constexpr int challengeCards = 6;
constexpr int calendarDays = 31;
/// Beside the reward box, where a touch closes it.
constexpr Vec2 besideBox{500, 560};

/// All that the player owns and can be given, to tell whether something arrived.
std::vector<int> holdings(const server::Player& player) {
    const protocol::General& general = player.general;
    std::vector<int> owned{general.coins,   general.diamonds, general.pvpCoins,  general.sweepCount,
                           general.actions, general.level,    general.experience};
    for (const protocol::HeroProgress& hero : player.heroes) {
        owned.insert(owned.end(), {hero.level, hero.soulGem});
    }
    for (const protocol::SoldierProgress& soldier : player.soldiers.soldierList) {
        owned.insert(owned.end(), {soldier.level, soldier.soulGem});
    }
    for (const protocol::EquipmentSlot& slot : player.equipment.slots) {
        for (const protocol::EquipmentPiece& piece : slot.items) {
            owned.insert(owned.end(), {piece.inBag, piece.soulGem});
        }
    }
    return owned;
}

size_t soldiersIn(const protocol::Team& team) {
    size_t soldiers = team.soldierList.size();
    for (const protocol::Squad& squad : team.teamList) {
        soldiers += squad.soldierList.size();
    }
    return soldiers;
}

} // namespace

void ModeRounds::visit() {
    const std::pair<const char*, void (ModeRounds::*)()> modes[] = {
        {"sign-in", &ModeRounds::signIn},
        {"seven-day bonus", &ModeRounds::claimSevenDays},
        {"mail", &ModeRounds::readMail},
        {"lucky draw", &ModeRounds::draw},
        {"arena", &ModeRounds::fightArena},
        {"arena shop", &ModeRounds::buyInArenaShop},
        {"rankings", &ModeRounds::lookAtRankings},
        {"mine", &ModeRounds::mine},
        {"expedition", &ModeRounds::goOnExpedition},
        {"boss rush", &ModeRounds::rushBosses},
        {"tower push", &ModeRounds::pushTowers},
        {"elite levels", &ModeRounds::fightElite},
        {"story event", &ModeRounds::playStory},
        {"shop", &ModeRounds::buyInShop},
        {"activities", &ModeRounds::readActivities},
        {"task board", &ModeRounds::claimTasks},
    };
    for (const auto& [name, use] : modes) {
        try {
            (this->*use)();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void ModeRounds::rushBosses() {
    challenge("bossBtn", "SceneBossChallenge", "boss rush");
}

void ModeRounds::pushTowers() {
    challenge("challengeBtn", "SceneChallenge", "tower push");
}

bool ModeRounds::isDue(const std::string& mode, std::string_view building) {
    if (!building.empty() &&
        game_.app().serverData.general.level < game_.app().catalog.menus.menuUnlockLevel(building)) {
        return false;
    }
    const int64_t today = game_.stored().day;
    const auto last = usedOn_.find(mode);
    if (last != usedOn_.end() && last->second == today) {
        return false;
    }
    usedOn_[mode] = today;
    return true;
}

void ModeRounds::fail(const std::string& mode, const std::string& what) const {
    throw std::runtime_error(fmt::format("The {} {}, on {} {}", mode, what, game_.scene(), game_.overlay()));
}

void ModeRounds::fought(const std::string& mode, const BattleReport& report) {
    used(mode);
    if (report.outcome == battle::Outcome::Win) {
        used(mode + " won");
    }
}

void ModeRounds::arrangeTeam(protocol::TeamType type, std::string_view editor, std::string_view save) {
    game_.waitFor(editor);
    game_.wait(arrivalMs);
    way_.dismissAll();
    if (type == protocol::TeamType::MineralTeam) {
        fillSquads(1, static_cast<int>(server::mineTeamSize));
    } else {
        fillSquads(squadCount, squadSize);
    }
    game_.tap(save);
    game_.wait(arrivalMs);
    way_.dismissAll();
    if (soldiersIn(game_.stored().currentTeam(type)) == 0) {
        fail(std::string(editor), "kept no soldier of the team");
    }
    used("team arranged");
}

void ModeRounds::fillSquads(int squads, int places) {
    // The strongest of the soldiers that the player has.
    std::vector<protocol::SoldierProgress> best = game_.app().serverData.soldiers.soldierList;
    std::erase_if(best, [](const protocol::SoldierProgress& soldier) { return soldier.level == 0; });
    std::ranges::stable_sort(best, std::greater{}, &protocol::SoldierProgress::level);
    best.resize(std::min(best.size(), mostKinds));
    if (best.empty()) {
        fail("team editor", "has no soldier to offer");
    }
    for (int squad = 0; squad < squads; ++squad) {
        if (squads > 1) {
            game_.tap(squad == 0 ? "selectsoldier.team1" : fmt::format("bottom.team{}", squad + 1));
        }
        for (int place = 0; place < places && shownCount("placed") > 0; ++place) {
            game_.tap("placed[0]");
            game_.wait(flightMs);
        }
        // In turn, so that the squads mix those who hold with those who shoot; a soldier refused for its food or
        // its place is passed over.
        size_t next = 0;
        for (size_t refusals = 0; shownCount("placed") < places && refusals < best.size(); ++next) {
            const int placed = shownCount("placed");
            game_.tap(fmt::format("card.soldier{}", best[next % best.size()].type));
            game_.wait(flightMs);
            refusals = shownCount("placed") > placed ? 0 : refusals + 1;
        }
    }
}

int ModeRounds::shownCount(std::string_view path) const {
    return static_cast<int>(std::ranges::count_if(findNodes(game_.app().engine.stage(), path),
                                                  [](const Node* node) { return node->isShown(); }));
}

int ModeRounds::lowestLevelCard() const {
    int lowest = 0;
    std::optional<int> lowestLevel;
    for (int card = 0; card < shownCount("card"); ++card) {
        const std::string level = game_.text(fmt::format("card[{}].label2", card));
        const size_t digits = level.find_first_of("0123456789");
        const int number = digits == std::string::npos ? 0 : std::stoi(level.substr(digits));
        if (!lowestLevel || number < *lowestLevel) {
            lowest = card;
            lowestLevel = number;
        }
    }
    return lowest;
}

int ModeRounds::logged(Deed deed) {
    return game_.stored().timesToday(deed);
}

void ModeRounds::signIn() {
    const protocol::General& general = game_.app().serverData.general;
    if (general.signedToday != 0 || !isDue("sign-in")) {
        return;
    }
    way_.openFromMenu("left.dayReward", "SceneDayReward");
    const int day = general.signDay + 1;
    const auto before = holdings(game_.stored());
    game_.tap(fmt::format("day{}.face", std::min(day, calendarDays)));
    game_.wait(arrivalMs);
    if (game_.overlay() != "SceneDayGet_overlay") {
        fail("sign-in", "shows no reward");
    }
    game_.tap("btn_ok");
    if (general.signedToday == 0 || holdings(game_.stored()) == before) {
        fail("sign-in", "gave nothing");
    }
    used("sign-in");
}

void ModeRounds::claimSevenDays() {
    way_.toMenu();
    const protocol::General& general = game_.app().serverData.general;
    if (!game_.isShown("right.day7") || general.sevenSigned != 0 || !isDue("seven days")) {
        return;
    }
    game_.tap("right.day7");
    game_.waitFor("SceneSevenDayOverlay");
    const int day = general.sevenDay + 1;
    const auto before = holdings(game_.stored());
    game_.tap(fmt::format("day{}.btn_lingqu", day));
    game_.wait(arrivalMs);
    if (general.sevenDay != day || holdings(game_.stored()) == before) {
        fail("seven-day bonus", "gave nothing");
    }
    used("seven days");
    way_.dismissAll();
}

void ModeRounds::draw() {
    if (!isDue("draws", "luckdrawBtn")) {
        return;
    }
    way_.openFromMenu("luckdrawBtn", "SceneLuckdraw");
    const std::string free = game_.app().language["luckdraw_free"];
    const auto open = [this](std::string_view button, const std::string& mode) {
        const int draws = logged(Deed::Draw);
        game_.tap(button);
        game_.wait(arrivalMs);
        if (game_.app().popups.getIsDisplay()) {
            game_.tap("popup.okBtn");
            game_.wait(arrivalMs);
        }
        if (game_.overlay() != "SceneLuckdraw_overlay" || findNodes(game_.app().engine.stage(), "prize").empty() ||
            logged(Deed::Draw) != draws + 1) {
            fail(mode, "brings no prize");
        }
        game_.tap("btn_ok");
        used(mode);
    };
    // The free coin draws of the day come back five minutes apart, and the player waits for each.
    for (int draw = 0; draw < mostFreeCoinDraws && game_.text("left.btn_left") == free; ++draw) {
        open("left.btn_left", "free coin draw");
        game_.skip(freeCoinDrawMs);
        game_.wait(arrivalMs);
    }
    if (game_.text("right.btn_left") == free) {
        open("right.btn_left", "free diamond draw");
    }
    const protocol::General& general = game_.app().serverData.general;
    if (general.diamonds >= diamondReserve + diamondDrawPrice && game_.text("right.btn_left") != free) {
        const int diamonds = general.diamonds;
        open("right.btn_left", "paid diamond draw");
        if (game_.stored().general.diamonds != diamonds - diamondDrawPrice) {
            fail("paid diamond draw", "is not paid for");
        }
    }
}

void ModeRounds::readMail() {
    way_.toMenu();
    if (!isDue("mail")) {
        return;
    }
    way_.openFromMenu("left.mail", "SceneMail");
    game_.wait(arrivalMs);
    for (int claim = 0; claim < mostClaims; ++claim) {
        const std::vector<Node*> parcels = findNodes(game_.app().engine.stage(), "row.parcel");
        const auto shown = std::ranges::find_if(parcels, [](const Node* parcel) { return parcel->isShown(); });
        if (shown == parcels.end()) {
            break;
        }
        const auto before = holdings(game_.stored());
        game_.tap(*(*shown)->parent());
        game_.waitFor("MessageOverlay");
        game_.tap("btn_ok");
        game_.wait(arrivalMs);
        if (holdings(game_.stored()) == before) {
            fail("mail", "gave nothing for its parcel");
        }
        used("mail");
    }
    game_.tap("btn_close");
}

void ModeRounds::claimTasks() {
    way_.openFromBottomMenu("btnMission", "SceneMission");
    for (const char* tab : {"btn_day2", "btn_main2"}) {
        if (game_.isShown(tab)) {
            game_.tap(tab);
            game_.wait(glanceMs);
        }
        for (int claim = 0; claim < mostClaims && game_.isShown("btn_lingqu"); ++claim) {
            const auto before = holdings(game_.stored());
            game_.tap("btn_lingqu[0]");
            game_.wait(arrivalMs);
            way_.dismissAll();
            if (holdings(game_.stored()) == before) {
                fail("task board", "gave nothing for a claim");
            }
            used("task");
        }
    }
    // A level that the claims have reached is shown once the rewards have gone.
    game_.wait(arrivalMs * 2);
    way_.dismissAll();
}

void ModeRounds::fightArena() {
    if (!isDue("arena", "pvpBtn")) {
        return;
    }
    way_.openFromMenu("pvpBtn", "ScenePvPPrepare");
    // The arena's attacks are fought by the defence, which the player arranges each day from the best soldiers.
    game_.tap("defence.btn_tiaozheng");
    arrangeTeam(protocol::TeamType::DefendTeam, "SceneCompetitiveTeam", "bottom.btn_baocun");
    way_.openFromMenu("pvpBtn", "ScenePvPPrepare");
    const protocol::General& general = game_.app().serverData.general;
    for (int fight = 0; fight < mostFights && general.pvpCount > 0; ++fight) {
        const int fights = logged(Deed::ArenaFight);
        const auto latestFight = [this] {
            const protocol::FightLog log = game_.stored().fights;
            return log.empty() ? 0 : log.front().updateTime;
        };
        const int64_t latest = latestFight();
        game_.tap("standing.btn_attack");
        game_.waitFor("ScenePvPOverlay_attack");
        // The cards go from the hardest to the easiest.
        game_.tap(fmt::format("card[{}].btn_attack", shownCount("card") - 1));
        const BattleReport report = way_.fight();
        way_.leaveResult();
        game_.waitFor("ScenePvPPrepare");
        way_.dismissAll();
        if (logged(Deed::ArenaFight) != fights + 1 || latestFight() <= latest) {
            fail("arena", "did not log its fight");
        }
        fought("arena fight", report);
    }
    game_.tap("standing.btn_fight");
    if (!game_.isShown("row[0].label1")) {
        fail("arena", "shows no fight in its log");
    }
    way_.dismissAll();
}

void ModeRounds::buyInArenaShop() {
    if (!isDue("arena shop", "pvpBtn")) {
        return;
    }
    way_.openFromMenu("pvpBtn", "ScenePvPPrepare");
    game_.tap("standing.btn_rewards");
    game_.waitFor("ScenePvPOverlay_rewards");
    game_.wait(arrivalMs);
    buyFirstAffordable("arena shop");
    way_.dismissAll();
}

void ModeRounds::buyInShop() {
    if (!isDue("shop", "shopBtn")) {
        return;
    }
    way_.toMenu();
    game_.tap("shopBtn");
    game_.waitFor("treasureShop");
    // A stock of an hour gone by is renewed first.
    game_.wait(arrivalMs);
    buyFirstAffordable("shop");
    way_.dismissAll();
}

bool ModeRounds::buyFirstAffordable(const std::string& mode) {
    const protocol::General& general = game_.app().serverData.general;
    const bool isArena = mode == "arena shop";
    const int purse = isArena ? general.pvpCoins : general.diamonds - diamondReserve;
    for (int slot = 1; slot <= shopSlots; ++slot) {
        const std::string item = fmt::format("item{}", slot);
        if (!game_.isShown(item + ".price") || game_.isShown(item + ".sellOut") ||
            game_.node<ui::Label>(item + ".price").number().value_or(purse + 1) > purse) {
            continue;
        }
        const int bought = logged(Deed::ShopPurchase);
        const auto before = holdings(game_.stored());
        game_.tap(item + ".face");
        game_.tap("bubble.btn_ok");
        game_.wait(arrivalMs);
        if (!game_.isShown(item + ".sellOut")) {
            fail(mode, fmt::format("does not mark {} sold", item));
        }
        if (holdings(game_.stored()) == before || logged(Deed::ShopPurchase) != bought + 1) {
            fail(mode, "did not hand over what was paid for");
        }
        used(mode);
        return true;
    }
    return false;
}

void ModeRounds::lookAtRankings() {
    if (!isDue("rankings")) {
        return;
    }
    way_.openFromMenu("left.ranking", "ScenePvPOverlay_ranking");
    if (!game_.isShown("row[0]")) {
        fail("rankings", "list nobody");
    }
    used("rankings");
}

void ModeRounds::mine() {
    if (!isDue("mine", "mineBtn")) {
        return;
    }
    way_.openFromMenu("mineBtn", "SceneMine_prepare");
    game_.tap("buttom.btn_defend");
    arrangeTeam(protocol::TeamType::MineralTeam, "SceneMine_defend", "buttom.btn_save");
    way_.openFromMenu("mineBtn", "SceneMine_prepare");
    game_.wait(arrivalMs);
    const protocol::General& general = game_.app().serverData.general;
    if (game_.isShown("btn_collect") && game_.node<ui::Label>("store.label1").number().value_or(0) > 0) {
        const int coins = game_.stored().general.coins;
        game_.tap("btn_collect");
        game_.wait(arrivalMs);
        way_.dismissAll();
        if (game_.stored().general.coins <= coins) {
            fail("mine", "gave no coins for its cart");
        }
        used("mine collection");
    }
    for (int raid = 0; raid < mostFights && general.mineralCount > 0; ++raid) {
        const int raids = logged(Deed::MineRaid);
        game_.tap("btn_attack");
        game_.waitFor("SceneMine_attack");
        game_.tap(fmt::format("card[{}].btn_attack", lowestLevelCard()));
        const BattleReport report = way_.fight();
        way_.leaveResult();
        game_.waitFor("SceneMine_prepare");
        way_.dismissAll();
        if (logged(Deed::MineRaid) != raids + 1) {
            fail("mine", "did not log its raid");
        }
        fought("mine raid", report);
    }
}

void ModeRounds::goOnExpedition() {
    if (!isDue("expedition", "expeditionBtn")) {
        return;
    }
    way_.openFromMenu("expeditionBtn", "SceneExpeditionMap");
    for (int section = 1; section <= protocol::expeditionSections; ++section) {
        const std::string point = fmt::format("point{}.game_on", section);
        if (!game_.isShown(point)) {
            continue;
        }
        const int wins = logged(Deed::ExpeditionWin);
        game_.tap(point);
        game_.waitFor("SceneExpedition_Prepare");
        game_.tap("btn_enter");
        game_.waitFor("SceneCompetitiveTeam");
        game_.wait(arrivalMs);
        fillSquads(squadCount, squadSize);
        game_.tap("btn_baocun");
        const BattleReport report = way_.fight();
        way_.leaveResult();
        game_.waitFor("SceneExpeditionMap");
        game_.wait(arrivalMs);
        way_.dismissAll();
        const bool isWon = report.outcome == battle::Outcome::Win;
        if (logged(Deed::ExpeditionWin) != wins + isWon) {
            fail("expedition", "did not count its win");
        }
        fought("expedition fight", report);
        if (!isWon) {
            break;
        }
    }
    for (int section = 1; section <= protocol::expeditionSections; ++section) {
        const std::string purse = fmt::format("reward{}.treasure", section);
        if (!game_.isShown(purse) || game_.isShown(fmt::format("point{}.game_on", section)) ||
            game_.isShown(fmt::format("point{}.game_lock", section))) {
            continue;
        }
        const auto before = holdings(game_.stored());
        game_.tap(purse);
        game_.waitFor("box_rewards");
        game_.wait(arrivalMs / 2);
        game_.tapAt(besideBox);
        game_.wait(arrivalMs / 2);
        if (holdings(game_.stored()) == before) {
            fail("expedition", "purse held nothing");
        }
        used("expedition purse");
    }
}

void ModeRounds::challenge(std::string_view building, std::string_view screen, const std::string& mode) {
    if (!isDue(mode, building)) {
        return;
    }
    way_.openFromMenu(building, screen);
    for (int fight = 0; fight < mostFights && game_.node<ui::Label>("limitNum").number().value_or(0) > 0; ++fight) {
        int card = challengeCards;
        while (card > 1 && game_.isShown(fmt::format("card{}.lock", card))) {
            --card;
        }
        const bool isTower = mode == "tower push";
        const auto attempts = [this, isTower] {
            const protocol::General general = game_.stored().general;
            return isTower ? general.towerCount : general.bossCount;
        };
        const int before = attempts();
        const Deed win = isTower ? Deed::TowerWin : Deed::BossWin;
        const int wins = logged(win);
        game_.tap(fmt::format("card{}", card));
        game_.waitFor("SceneMapOverlay");
        game_.tap("btn_go");
        game_.waitFor("ScenePrepare");
        way_.dismissAll();
        way_.startBattle(catalog::costMapActions);
        const BattleReport report = way_.fight();
        way_.leaveResult();
        if (attempts() != before - 1) {
            fail(mode, "did not spend its attempt");
        }
        if (logged(win) != wins + (report.outcome == battle::Outcome::Win)) {
            fail(mode, "did not count its win");
        }
        fought(mode, report);
        way_.openFromMenu(building, screen);
    }
}

void ModeRounds::fightElite() {
    const protocol::Section* gate = game_.app().serverData.section(1, catalog::levelsPerChapter);
    if (!gate || gate->star == 0 || !isDue("elite")) {
        return;
    }
    for (int chapter = catalog::chapterCount; chapter > 0; --chapter) {
        if (!game_.app().serverData.chapter(chapter, true) || !way_.openNextLevel(chapter, true).level) {
            continue;
        }
        const int wins = logged(Deed::EliteWin);
        const int spent = logged(Deed::ActionSpent);
        way_.startBattle(catalog::actionCost(true));
        const BattleReport report = way_.fight();
        way_.leaveResult();
        if (logged(Deed::EliteWin) != wins + (report.outcome == battle::Outcome::Win) ||
            logged(Deed::ActionSpent) <= spent) {
            fail("elite level", "was not counted");
        }
        fought("elite battle", report);
        return sweepElite(chapter);
    }
}

void ModeRounds::sweepElite(int chapter) {
    if (!way_.openMap(chapter, true)) {
        return;
    }
    for (int level = catalog::levelsPerChapter; level > 0; --level) {
        if (!game_.isShown(fmt::format("point{}.stars.slot3.star", level))) {
            continue;
        }
        way_.openPoint(fmt::format("point{}.game_off", level));
        const auto triesLeft = [this] { return game_.node<ui::Label>("canNums.label1").number().value_or(0); };
        // A level without tries left would ask for diamonds to buy more.
        const double tries = triesLeft();
        if (tries <= 0) {
            return;
        }
        const int coins = game_.stored().general.coins;
        if (way_.sweep("btn_sweep1", catalog::actionCost(true))) {
            if (game_.stored().general.coins <= coins || triesLeft() != tries - 1) {
                fail("elite sweep", "gave no coins or took no try");
            }
            used("elite sweep");
        }
        return;
    }
}

void ModeRounds::playStory() {
    way_.toMenu();
    if (!game_.isShown("storyHook")) {
        return;
    }
    const int steps = game_.stored().storySteps;
    game_.tap("storyHook");
    for (int glance = 0; glance < mostClaims && !game_.scene().starts_with("SceneGame"); ++glance) {
        way_.dismissAll();
        if (game_.scene() == "SceneStory" && game_.isShown("skipBtn.yellowBtn")) {
            game_.tap("skipBtn.yellowBtn");
        }
        game_.wait(glanceMs);
    }
    const BattleReport report = way_.fight();
    way_.leaveResult();
    if (report.outcome == battle::Outcome::Win && game_.stored().storySteps != steps + 1) {
        fail("story event", "did not move on after a win");
    }
    fought("story event", report);
}

void ModeRounds::readActivities() {
    way_.toMenu();
    if (!isDue("activities")) {
        return;
    }
    game_.tap("right.activity");
    game_.waitFor("SceneDayActivity");
    if (!game_.isShown("ANNOUNCEMENT.anniu1")) {
        fail("activities", "show no announcement");
    }
    game_.tap("ANNOUNCEMENT.anniu1");
    game_.tap("btn_x");
    used("activities");
}

} // namespace torvane::dev

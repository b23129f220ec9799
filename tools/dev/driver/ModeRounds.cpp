/*
 * Walks a scripted player through the game's side modes in a fixed order, handing the fights to
 * another class. A typical method asks the log whether its mode is due, opens the screen from the
 * menu, snapshots the stored holdings, taps, waits for the answer, and fails through the log if
 * nothing changed. Failures are exceptions, so the first one ends the visit. The task board comes
 * last, which lets it pay out what the earlier modes have earned.
 */
#include "dev/driver/ModeRounds.h"

#include "dev/driver/NodeSearch.h"

namespace torvane::dev {

namespace {

using server::Deed;

// Bounds the mail and task loops, which otherwise end when nothing is left to claim.
constexpr int mostClaims = 50;
/// Only a guard: the free coin draws end when the button no longer offers one.
constexpr int mostFreeCoinDraws = 5;
constexpr int64_t freeCoinDrawMs = 5 * 60 * 1000;
/// Diamonds kept for the sweep tickets that a day lacks; only what lies beyond goes on draws and goods.
constexpr int diamondReserve = 300;
constexpr int diamondDrawPrice = 100;
constexpr int shopSlots = 6;
constexpr int calendarDays = 31;

} // namespace

void ModeRounds::visit() {
    const std::pair<const char*, std::function<void()>> modes[] = {
        {"sign-in", [this] { signIn(); }},
        {"seven-day bonus", [this] { claimSevenDays(); }},
        {"mail", [this] { readMail(); }},
        {"lucky draw", [this] { draw(); }},
        {"arena", [this] { fights_.fightArena(); }},
        {"arena shop", [this] { buyInArenaShop(); }},
        {"rankings", [this] { lookAtRankings(); }},
        {"mine", [this] { fights_.mine(); }},
        {"expedition", [this] { fights_.goOnExpedition(); }},
        {"boss rush", [this] { fights_.rushBosses(); }},
        {"tower push", [this] { fights_.pushTowers(); }},
        {"elite levels", [this] { fights_.fightElite(); }},
        {"story event", [this] { fights_.playStory(); }},
        {"shop", [this] { buyInShop(); }},
        {"activities", [this] { readActivities(); }},
        {"task board", [this] { claimTasks(); }},
    };
    for (const auto& [name, use] : modes) {
        // Puts the mode's name in front of a runtime error, so that one thrown deep in a tap can
        // still be placed. A failed parcel reads "mail: The mail gave nothing for its parcel, on"
        // and then the scene and overlay.
        try {
            use();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void ModeRounds::signIn() {
    const protocol::General& general = game_.app().serverData.general;
    // The order of the two tests matters: isDue marks the day as used, so it is asked only when
    // the sign-in is still open.
    if (general.signedToday != 0 || !log_.isDue("sign-in")) {
        return;
    }
    way_.openFromMenu("left.dayReward", "SceneDayReward");
    const int day = general.signDay + 1;
    const auto before = holdings(game_.stored());
    // The calendar ends at day 31: a signDay of 4 taps day5, and a signDay of 31 taps day31 again
    // rather than a day32 that does not exist.
    game_.tap(fmt::format("day{}.face", std::min(day, calendarDays)));
    game_.wait(arrivalMs);
    if (game_.overlay() != "SceneDayGet_overlay") {
        log_.fail("sign-in", "shows no reward");
    }
    game_.tap("btn_ok");
    // general is a reference, so this reads the flag as it stands after the tap, not as it was on
    // entry.
    if (general.signedToday == 0 || holdings(game_.stored()) == before) {
        log_.fail("sign-in", "gave nothing");
    }
    log_.used("sign-in");
}

void ModeRounds::claimSevenDays() {
    way_.toMenu();
    const protocol::General& general = game_.app().serverData.general;
    // The button and the flag are looked at before isDue, so a day without the bonus on the menu
    // is not marked as used.
    if (!game_.isShown("right.day7") || general.sevenSigned != 0 || !log_.isDue("seven days")) {
        return;
    }
    game_.tap("right.day7");
    game_.waitFor("SceneSevenDayOverlay");
    // Copied before the tap, because the counter itself must move: from a sevenDay of 2 the button
    // of day3 is tapped, and sevenDay must then be 3.
    const int day = general.sevenDay + 1;
    const auto before = holdings(game_.stored());
    game_.tap(fmt::format("day{}.btn_lingqu", day));
    game_.wait(arrivalMs);
    if (general.sevenDay != day || holdings(game_.stored()) == before) {
        log_.fail("seven-day bonus", "gave nothing");
    }
    log_.used("seven days");
    way_.dismissAll();
}

void ModeRounds::readMail() {
    way_.toMenu();
    if (!log_.isDue("mail")) {
        return;
    }
    way_.openFromMenu("left.mail", "SceneMail");
    game_.wait(arrivalMs);
    for (int claim = 0; claim < mostClaims; ++claim) {
        // Searched anew on each pass, since a claim changes the rows. Hidden parcels are found
        // too, hence the search for a shown one.
        const std::vector<Node*> parcels = findNodes(game_.app().engine.stage(), "row.parcel");
        const auto shown = std::ranges::find_if(parcels, [](const Node* parcel) { return parcel->isShown(); });
        if (shown == parcels.end()) {
            break;
        }
        const auto before = holdings(game_.stored());
        // The tap goes to the node that holds the parcel, not to the parcel itself.
        game_.tap(*(*shown)->parent());
        game_.waitFor("MessageOverlay");
        game_.tap("btn_ok");
        game_.wait(arrivalMs);
        if (holdings(game_.stored()) == before) {
            log_.fail("mail", "gave nothing for its parcel");
        }
        log_.used("mail");
    }
    game_.tap("btn_close");
}

void ModeRounds::draw() {
    if (!log_.isDue("draws", "luckdrawBtn")) {
        return;
    }
    way_.openFromMenu("luckdrawBtn", "SceneLuckdraw");
    const std::string free = game_.app().language["luckdraw_free"];
    // Makes one draw and checks it three ways: the result overlay is up, it has a prize node, and
    // the server has logged exactly one more draw than before the tap. A popup that comes between
    // is confirmed first.
    const auto open = [this](std::string_view button, const std::string& mode) {
        const int draws = log_.logged(Deed::Draw);
        game_.tap(button);
        game_.wait(arrivalMs);
        if (game_.app().popups.getIsDisplay()) {
            game_.tap("popup.okBtn");
            game_.wait(arrivalMs);
        }
        if (game_.overlay() != "SceneLuckdraw_overlay" || findNodes(game_.app().engine.stage(), "prize").empty() ||
            log_.logged(Deed::Draw) != draws + 1) {
            log_.fail(mode, "brings no prize");
        }
        game_.tap("btn_ok");
        log_.used(mode);
    };
    // The free coin draws of the day come back five minutes apart, and the player waits for each.
    for (int draw = 0; draw < mostFreeCoinDraws && game_.text("left.btn_left") == free; ++draw) {
        open("left.btn_left", "free coin draw");
        game_.skip(freeCoinDrawMs);
        // Gives the label time to change before the loop condition reads it again.
        game_.wait(arrivalMs);
    }
    if (game_.text("right.btn_left") == free) {
        open("right.btn_left", "free diamond draw");
    }
    const protocol::General& general = game_.app().serverData.general;
    // With 400 diamonds the draw leaves the reserve of 300 whole, with 399 it is not made. A
    // button that still says free is passed over, since the check below expects the price to be
    // charged.
    if (general.diamonds >= diamondReserve + diamondDrawPrice && game_.text("right.btn_left") != free) {
        // Copied as a number, because general refers to data that changes with the draw.
        const int diamonds = general.diamonds;
        open("right.btn_left", "paid diamond draw");
        if (game_.stored().general.diamonds != diamonds - diamondDrawPrice) {
            log_.fail("paid diamond draw", "is not paid for");
        }
    }
}

void ModeRounds::buyInArenaShop() {
    if (!log_.isDue("arena shop", "pvpBtn")) {
        return;
    }
    way_.openFromMenu("pvpBtn", "ScenePvPPrepare");
    game_.tap("standing.btn_rewards");
    game_.waitFor("ScenePvPOverlay_rewards");
    game_.wait(arrivalMs);
    // The result is not looked at: having nothing affordable is no failure of the shop.
    buyFirstAffordable("arena shop");
    way_.dismissAll();
}

void ModeRounds::buyInShop() {
    if (!log_.isDue("shop", "shopBtn")) {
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

// Tries the slots in order and buys at most one item. A purchase must mark the slot sold, change
// the holdings and add exactly one to the server's count of purchases; otherwise it throws.
bool ModeRounds::buyFirstAffordable(const std::string& mode) {
    const protocol::General& general = game_.app().serverData.general;
    const bool isArena = mode == "arena shop";
    // Arena coins may be spent to the last, diamonds only beyond the reserve: 450 give a purse of
    // 150. Below 300 the purse is negative, and no price of zero or more fits it.
    const int purse = isArena ? general.pvpCoins : general.diamonds - diamondReserve;
    for (int slot = 1; slot <= shopSlots; ++slot) {
        const std::string item = fmt::format("item{}", slot);
        // A price label that holds no number counts as one more than the purse, so its slot is
        // skipped like one that is too dear.
        if (!game_.isShown(item + ".price") || game_.isShown(item + ".sellOut") ||
            game_.node<ui::Label>(item + ".price").number().value_or(purse + 1) > purse) {
            continue;
        }
        const int bought = log_.logged(Deed::ShopPurchase);
        const auto before = holdings(game_.stored());
        game_.tap(item + ".face");
        game_.tap("bubble.btn_ok");
        game_.wait(arrivalMs);
        if (!game_.isShown(item + ".sellOut")) {
            log_.fail(mode, fmt::format("does not mark {} sold", item));
        }
        if (holdings(game_.stored()) == before || log_.logged(Deed::ShopPurchase) != bought + 1) {
            log_.fail(mode, "did not hand over what was paid for");
        }
        log_.used(mode);
        return true;
    }
    return false;
}

void ModeRounds::lookAtRankings() {
    if (!log_.isDue("rankings")) {
        return;
    }
    way_.openFromMenu("left.ranking", "ScenePvPOverlay_ranking");
    // The index counts shown rows only, so hidden rows do not pass for a filled list.
    if (!game_.isShown("row[0]")) {
        log_.fail("rankings", "list nobody");
    }
    log_.used("rankings");
}

void ModeRounds::readActivities() {
    way_.toMenu();
    if (!log_.isDue("activities")) {
        return;
    }
    game_.tap("right.activity");
    game_.waitFor("SceneDayActivity");
    if (!game_.isShown("ANNOUNCEMENT.anniu1")) {
        log_.fail("activities", "show no announcement");
    }
    game_.tap("ANNOUNCEMENT.anniu1");
    game_.tap("btn_x");
    log_.used("activities");
}

// The log is not asked whether the board is due, so it is opened on every visit and pays out
// whatever has been earned since the last one.
void ModeRounds::claimTasks() {
    way_.openFromBottomMenu("btnMission", "SceneMission");
    for (const char* tab : {"btn_day2", "btn_main2"}) {
        if (game_.isShown(tab)) {
            game_.tap(tab);
            game_.wait(glanceMs);
        }
        // Runs even when the tab is not shown, on the list that is then open.
        for (int claim = 0; claim < mostClaims && game_.isShown("btn_lingqu"); ++claim) {
            const auto before = holdings(game_.stored());
            game_.tap("btn_lingqu[0]");
            game_.wait(arrivalMs);
            // Closes what the claim has opened before the next button is looked for.
            way_.dismissAll();
            if (holdings(game_.stored()) == before) {
                log_.fail("task board", "gave nothing for a claim");
            }
            log_.used("task");
        }
    }
    // A level that the claims have reached is shown once the rewards have gone.
    game_.wait(arrivalMs * 2);
    way_.dismissAll();
}

} // namespace torvane::dev

/*
 * Fills the briefing of a level from its catalogue record, wires its buttons and leads a sweep
 * through its checks. A press on a sweep button goes through the star check, the elite tries and
 * the action check before missing tickets are settled and the sweep starts. The later steps run in
 * callbacks, so the order travels with them by value. Progress is looked up again on each call of
 * section() instead of being kept in the overlay, which lets refreshUI simply run again after a
 * sweep or a purchase of tries.
 */
#include "screens/home/SceneMapOverlay.h"

#include "screens/home/Sweep.h"
#include "services/Advertising.h"
#include "shell/ActionOffer.h"
#include "shell/InfoBubbles.h"
#include "shell/Screen.h"
#include "shell/params/BattleParams.h"

namespace torvane {

namespace {

constexpr size_t missionRows = 3;
constexpr size_t iconSlots = 6;
constexpr double firstSlotX = -110;
constexpr double slotWidth = 65;
constexpr double iconScale = 0.66;
constexpr double loneSweepButtonDrop = 30;
// A sweep needs at least this many stars on the level; a level without a stored section is refused
// in the same way.
constexpr int starsToSweep = 3;
constexpr int longSweep = 10;
constexpr int buyBackPriceStep = 10;

Image& addIcon(Group& row, size_t slot, const Atlas& atlas, const std::string& frame) {
    auto& icon = row.addAt<Image>({firstSlotX + slot * slotWidth, 0}, atlas, frame);
    icon.name = frame;
    icon.setScale(iconScale);
    return icon;
}

} // namespace

void SceneMapOverlay::createUI() {
    label("bg.title").setText(title());
    if (const catalog::LevelRecord* record = app.catalog.levels.find(level_.map, level_.isElite)) {
        showRecord(*record);
    }
    wireButtons();
    refreshUI();
}

std::string SceneMapOverlay::title() const {
    const auto [world, level] = level_.map;
    if (!level_.map.isCampaign()) {
        return fmt::format("{} {}", text(world == catalog::bossRushWorld ? "menu_6" : "menu_5"), level);
    }
    return fmt::format("{} {}", text(level_.isElite ? "map_elite" : fmt::format("map_chapter_{}", world)),
                       level_.map.text());
}

void SceneMapOverlay::showRecord(const catalog::LevelRecord& record) {
    for (size_t index = 0; index < missionRows; ++index) {
        // The rows are numbered in reverse: mission 0 goes to detail.mission3 and mission 2 to
        // detail.mission1. Rows without a mission are hidden.
        Group& row = group(fmt::format("detail.mission{}", missionRows - index));
        row.isVisible = index < record.mission.size();
        if (row.isVisible) {
            row.get<ui::Label>("target").setText(
                catalog::missionText(record.mission[index], [this](const std::string& key) { return text(key); }));
        }
    }
    for (size_t slot = 0; slot < std::min(record.newMonsters.size(), iconSlots); ++slot) {
        const catalog::PreviewUnit& monster = record.newMonsters[slot];
        Image& icon = addIcon(group("monster"), slot, app.ui.atlas(icons::avatarAtlas), monster.name);
        // The negative x scale mirrors the portrait. It must follow addIcon, whose setScale would
        // otherwise overwrite it.
        icon.xScale = -iconScale;
        popInfo::touch(app, icon, MonsterBubble{monster.name, monster.lv});
    }
    // An empty drop list also counts as nothing, since all_of is true for an empty range.
    node("drops.nothing").isVisible =
        std::ranges::all_of(record.drops.entries, [](const auto& drop) { return drop.name.empty(); });
    // The slot is the index of the entry, so a drop without a name leaves a gap: entry 2 stands at
    // -110 + 2 * 65 = 20 whether or not entry 1 was drawn.
    for (size_t slot = 0; slot < std::min(record.drops.entries.size(), iconSlots); ++slot) {
        if (const std::string& drop = record.drops.entries[slot].name; !drop.empty()) {
            popInfo::touch(app, addIcon(group("drops"), slot, app.ui.atlas(icons::itemAtlas), drop), DropsBubble{drop});
        }
    }
}

void SceneMapOverlay::wireButtons() {
    onClick("bg.btn_close", [this] { close(); });
    onClick("buttons.btn_more", [this] { app.iAds.interstitials.moregames(); }).isVisible = !app.re.isChina;
    ui::Button& go = onClick("buttons.btn_go", [this] {
        app.scenes.gotoScene("ScenePrepare", PrepareParams{.map = level_.map, .isElite = level_.isElite});
    });
    app.help.addBtn(go, "missionOk");

    ui::Button& once = button("buttons.btn_sweep1");
    ui::Button& tenTimes = button("buttons.btn_sweep10");
    once.onRelease = [this] { askToSweep(1); };
    tenTimes.onRelease = [this] { askToSweep(longSweep); };
    // Campaign levels can be swept, ten at a time only when they are not elite. Other levels show
    // the emblem in place of the sweep controls.
    once.isVisible = node("buttons.sweepInfo").isVisible = level_.map.isCampaign();
    tenTimes.isVisible = once.isVisible && !level_.isElite;
    node("bg.emblem").isVisible = !once.isVisible;
    if (level_.isElite) {
        // The shift is relative to the present position, so a second run on the same button would
        // lower it again.
        once.y += loneSweepButtonDrop;
    }
}

const protocol::Section* SceneMapOverlay::section() const {
    return app.serverData.section(level_.map.world, level_.map.level, level_.isElite);
}

int SceneMapOverlay::triesLeft() const {
    // A missing section or an unset count means that the full elite tries are left. A stored count
    // of 0 stays 0.
    return section() && section()->count ? *section()->count : protocol::Section::eliteTries;
}

void SceneMapOverlay::refreshUI() {
    label("buttons.sweepInfo.reward").setText(fmt::format("{} {}", text("sweepNum"), general().sweepCount));
    node("canNums").isVisible = level_.isElite;
    label("canNums.label1").setText(triesLeft());
    label("costAction.label1").setText(catalog::actionCost(level_.isElite));
}

void SceneMapOverlay::askToSweep(int count) {
    // Later steps rely on this check too: offerTries reads section() without testing it for null.
    if (!section() || section()->star < starsToSweep) {
        showPopup_Info(text("mustGetStars"));
        return;
    }
    if (level_.isElite && triesLeft() <= 0) {
        offerTries();
        return;
    }
    app.music.playSoundEffect("common_click");
    // Missing tickets stay between 0 and count: ten sweeps with 4 tickets lack 6, and with 12
    // tickets lack 0 rather than -2.
    const SweepOrder order{level_, count, std::clamp(count - general().sweepCount, 0, count)};
    const auto buyActions = buyOfferedActions(app, *this);
    app.api.users.checkAction(order.actions(), 0, buyActions).send(*this, [this, order, buyActions] {
        if (order.count == longSweep && !app.gameData.hasEnoughActions(order.actions())) {
            const protocol::PurchaseOffer offer = general().actionOffer();
            showBuyActionPop(offer.price, offer.countText, [buyActions, offer] { buyActions(offer); });
        } else {
            payForSweep(order);
        }
    });
}

void SceneMapOverlay::payForSweep(const SweepOrder& order) {
    const auto start = [this, order] { sweep(app, order, whileAlive([this] { refreshUI(); })); };
    if (order.missingTickets == 0) {
        start();
        return;
    }
    // The number of missing tickets is itself the price, so 6 missing tickets are passed to pay as
    // -6, and the sweep is handed over as the step to follow.
    showPopup_noSweep(text("diamondtosweep", order.missingTickets),
                      [this, order, start] { app.gameData.pay(*this, -order.missingTickets, start); });
}

void SceneMapOverlay::offerTries() {
    const int bought = section()->purchaseCount;
    if (bought >= general().resetEliteCount) {
        showBuyEliteNum(text("noBuyNums"));
        return;
    }
    // Each further purchase on the same level costs one step more: 10 with none bought, 30 with
    // two bought. The limit above is checked first, so no price is worked out beyond it.
    const int price = (bought + 1) * buyBackPriceStep;
    const auto buyBack = [this] {
        app.api.eliteMap.purchaseSectionCount(level_.map.world, level_.map.level).withRetry().send(*this, [this] {
            refreshUI();
        });
    };
    showBuyEliteNum(text("chongzhiguanka", price, bought),
                    [this, price, buyBack] { app.gameData.pay(*this, -price, buyBack); });
}

} // namespace torvane

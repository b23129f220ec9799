/*
 * Runs the screen where the player fits a team to a level before the battle. Edits go straight
 * into the team in the server mirror, which the drawing, the fitting and the saving all read.
 * createUI() builds the grids and slots, then load() fetches what the mirror lacks (team, heroes,
 * soldiers, in that order) and ends in showTeam(), which opens the team for editing. A soldier's
 * move clears isEditable_ until its icon has landed and finishMove() has redrawn and saved the
 * team. configSoldiers() comes back to itself after each purchase until nothing is lacking.
 */
#include "screens/battle/prepare/ScenePrepare.h"

#include <algorithm>

#include "catalog/ActionCost.h"
#include "catalog/GameData.h"
#include "catalog/UnitId.h"
#include "screens/battle/prepare/BattleStart.h"
#include "shell/RosterBoards.h"
#include "shell/Screen.h"
#include "shell/params/MenuLoadingParams.h"
#include "shell/params/RosterParams.h"

namespace torvane {

using catalog::unitNumber;
using protocol::TeamType;
using ui::OVERLAYSTRING;

namespace {

constexpr int slotPrice = 200; ///< Diamonds.

struct Grid {
    int columns = 0;
    Vec2 cell;

    // Gives the centre of a cell, counting along the rows from 0. In soldierCells, index 7 is row
    // 7 / 5 = 1 and column 7 % 5 = 2, so the centre is (2.5 * 118, 1.5 * 110) = (295, 165).
    Vec2 place(int index) const {
        const int row = index / columns;
        return {(index % columns + 0.5) * cell.x, (row + 0.5) * cell.y};
    }
};
constexpr Grid heroCells{2, {116, 165}};
constexpr Grid soldierCells{5, {118, 110}};

bool isAmong(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Throws instead of returning null, because level_ is a reference and must be bound when the
// screen is constructed. The result points into the catalogue, which has to outlive the screen.
const catalog::LevelRecord& recordOf(const App& app, const PrepareParams& params) {
    const catalog::LevelRecord* record = app.catalog.levels.find(params.map, params.isElite);
    if (!record) {
        throw std::invalid_argument("there is no level " + params.map.text());
    }
    return *record;
}

/// Shows the unit that the cell is named after.
UnitIcon& addPortrait(App& app, Group& cell) {
    const icons::AvatarOptions look{.lock = true, .levelTag = true, .attackType = true};
    // The unit is taken from cell.name, so the caller must name the cell before it calls this.
    UnitIcon& portrait = icons::createAvatarItemWithoutData(app, cell.get<Group>("avatar"), cell.name, look);
    portrait.name = "portrait";
    return portrait;
}

} // namespace

ScenePrepare::ScenePrepare(App& app, const PrepareParams& params)
    : OriginalSceneNew(app, "PrepareUI"), params_(params), level_(recordOf(app, params)) {}

void ScenePrepare::createUI() {
    heroGrid_ = &makeGrid("hero");
    soldierGrid_ = &makeGrid("soldier");
    slots_.emplace(app, group("buttom"));
    // Both callbacks must be set before load(). With a full mirror, load() reaches showLocks() at
    // once, and that passes onLockTouched on to the locks as it is then.
    slots_->onLockTouched = [this] { offerSlot(); };
    slots_->onSoldierTouched = [this](size_t slot) { dismiss(slot); };
    label("play.apConsume").setText(-catalog::actionCost(params_.isElite));
    // A level's soldierLimit is an optional list of names that fixes the whole team, so there is
    // nothing to configure when it is set. The soldierLimit of general() is something else: the
    // number of open slots.
    group("config").isVisible = !level_.soldierLimit;
    wireButtons();

    // checkFood() derives the food cap from castleBaseList. This update carries no change of its
    // own, and load() does not wait for its reply.
    if (general().castleBaseList.empty()) {
        app.api.users.updateAccountGeneral({}).withRetry().send(*this);
    }
    load();
}

// The scroll view takes its place and size from the layout's scrollTable node. Cells belong in the
// returned content, so a redraw can empty that and leave the scroll view and its bar alone.
Group& ScenePrepare::makeGrid(std::string_view panel) const {
    Group& frame = group(panel);
    const Node& area = frame.get("scrollTable");
    auto& list =
        frame.addAt<ScrollView>(area.position(), ScrollOptions{.size = {area.width(), area.height()}, .bounce = false});
    ui::newVerticalScrollBar(frame.get("scrollBar.bar"), frame.get("scrollBar.scrollbg"), list);
    return list.content();
}

void ScenePrepare::wireButtons() {
    onClick("soldier.upgrade.btn_upgradeBtn", [this] { app.scenes.gotoScene("SceneSoldiers"); });
    onClick("hero.upgrade.btn_upgradeBtn", [this] {
        // This button works before the team is loaded, so there may be no hero yet; the detail
        // screen then opens on hero type 1.
        const protocol::HeroProgress* hero = chosenHero();
        app.scenes.gotoScene("SceneMenuLoading",
                             MenuLoadingParams{"SceneHeroDetail", HeroDetailParams{hero ? hero->heroType : 1}});
    });
    onClick("config.btn_configBtn", [this] {
        app.flurry.add("AutoConfig");
        configSoldiers();
    });
    app.help.addBtn(onClick("play.btn_playBtn", [this] { startBattle(app, *this, params_); }), "playBtn");
}

void ScenePrepare::load() {
    ServerData& mirror = app.serverData;
    // Goes on to `next` whether or not a request was needed. If nothing is missing, the whole
    // chain runs, showTeam() included, before load() returns.
    const auto fetch = [this](bool isMissing, auto request, const Action& next) {
        if (isMissing) {
            std::move(request).withRetry().send(*this, next);
        } else {
            next();
        }
    };
    // The steps are written last to first, because each one copies the step that follows it. The
    // copies matter: these locals are gone by the time a reply arrives.
    const Action loadSoldiers = [=, this, &mirror] {
        fetch(mirror.soldiers.soldierList.empty(), app.api.soldier.getSoldierList(), [this] { showTeam(); });
    };
    const Action loadHeroes = [=, this, &mirror] {
        fetch(mirror.heroes.empty(), app.api.hero.getHeroInfo(), loadSoldiers);
    };
    fetch(!mirror.team(TeamType::Team), app.api.team.getTeamByType(TeamType::Team), loadHeroes);
}

void ScenePrepare::showTeam() {
    isEditable_ = true;
    label("nowPrompt.nowPowerNum").setText(level_.str);
    // The team is fitted before anything is drawn, because the grids and the slots show the team
    // that the fitting leaves behind. help.init() follows drawSoldiers(), which registers the
    // cells with it.
    fitSoldiersToLevel();
    fitHeroToLevel();
    drawSoldiers();
    drawHeroes();
    slots_->showLocks(general().soldierLimit);
    slots_->showSoldiers(members());
    app.help.init();
}

// Works on a copy of the team, so the account record added for the request stays out of the
// mirror. That record goes along whole, which is how a raised soldierLimit reaches the server.
// Soldiers unlocked just before can travel in the same request through `unlocked`.
void ScenePrepare::saveTeam(Action onSaved, std::optional<protocol::SoldierTable> unlocked) {
    protocol::Team body = team();
    body.accountGeneral = {.whole = general()};
    app.api.team.updateTeamWithSoldier(std::move(body), TeamType::Team, std::move(unlocked))
        .withRetry()
        .send(*this, std::move(onSaved));
}

// Null while the team is not loaded, when it has no hero, or when its first hero id is not among
// the player's heroes. It asks for the team by pointer and not through team(), because it can be
// called before loading ends.
const protocol::HeroProgress* ScenePrepare::chosenHero() const {
    const protocol::Team* loaded = app.serverData.team(TeamType::Team);
    return loaded && !loaded->heroIds.empty() ? app.serverData.heroWithId(loaded->heroIds.front()) : nullptr;
}

// Despite its name, heroLimit lists the heroes who may take part, so an empty list admits nobody.
// Level 0 means that the player does not have the hero.
bool ScenePrepare::allows(const protocol::HeroProgress& hero) const {
    return hero.level > 0 && isAmong(level_.heroLimit, catalog::heroName(hero.heroType));
}

// Takes the first hero in the mirror's order whom the level admits. A team without a hero gets
// that one and is saved; a hero whom the level bars is replaced in the mirror without a request.
// If no hero is admitted, the team stays as it is.
void ScenePrepare::fitHeroToLevel() {
    const protocol::HeroList& heroes = app.serverData.heroes;
    const auto first = std::ranges::find_if(heroes, [this](const auto& hero) { return allows(hero); });
    if (first == heroes.end()) {
        return;
    }
    if (team().heroIds.empty()) {
        team().heroIds = {first->id};
        saveTeam();
    } else if (const protocol::HeroProgress* chosen = chosenHero(); chosen && !allows(*chosen)) {
        team().heroIds.front() = first->id;
    }
}

void ScenePrepare::drawHeroes() {
    heroGrid_->removeChildren();
    for (const protocol::HeroProgress& hero : app.serverData.heroes) {
        const std::string name = catalog::heroName(hero.heroType);
        // Hero types count from 1 and fix the place, whatever the order of the list: type 4 has
        // index 3, which is row 1, column 1, centred at (174, 247.5).
        Group& cell = build(*heroGrid_, "heroCell", heroCells.place(hero.heroType - 1));
        cell.name = name;
        cell.get<ui::Label>("name").setText(text(name));
        addPortrait(app, cell);
        // The mark is for heroes whom the player has but the level bars. One at level 0 goes
        // without it.
        cell.get("limit").isVisible = hero.level > 0 && !allows(hero);
        if (allows(hero)) {
            onTap(cell, [this, id = hero.id] { chooseHero(id); });
        }
        // Compares addresses, so the loop must take each hero by reference; a copy would not
        // match.
        if (&hero == chosenHero()) {
            cell.get("select").isVisible = true;
            slots_->showHero(name);
        }
    }
}

void ScenePrepare::chooseHero(protocol::Id id) {
    // The reply would replace the team under an icon that is still on its way.
    if (isEditable_) {
        // The mirror changes first, since the redraw and the save both read the hero from it.
        team().heroIds = {id};
        drawHeroes();
        saveTeam();
    }
}

// Names follow the order of the team, so an index in this list is also a slot number. tapSoldier()
// and removeSoldier() rely on that.
ScenePrepare::Names ScenePrepare::members() const {
    Names names;
    for (const protocol::TeamSoldier& soldier : team().soldierList) {
        names.push_back(catalog::soldierName(soldier.type));
    }
    return names;
}

// Level 0 means that the player does not have the soldier. A soldier without a progress entry
// counts as level 1, so he is treated as one the player has.
int ScenePrepare::levelOf(const std::string& soldier) const {
    const protocol::SoldierProgress* progress = app.serverData.soldiers.find(unitNumber(soldier));
    return progress ? progress->level : 1;
}

// With a fixed team, the level's list replaces the player's, in its own order, and soldiers whom
// the player lacks join at level 0. Otherwise those at level 0 are dropped; they can be left in
// the mirror by a level that lent them.
void ScenePrepare::fitSoldiersToLevel() {
    std::vector<protocol::TeamSoldier>& soldiers = team().soldierList;
    if (level_.soldierLimit) {
        soldiers.clear();
        for (const std::string& name : *level_.soldierLimit) {
            soldiers.push_back({.type = unitNumber(name), .level = levelOf(name)});
        }
    } else {
        std::erase_if(soldiers, [this](const auto& each) { return levelOf(catalog::soldierName(each.type)) == 0; });
    }
}

void ScenePrepare::drawSoldiers() {
    soldierGrid_->removeChildren();
    const Names placed = members();
    int index = 0;
    for (const protocol::SoldierProgress& soldier : app.serverData.soldiers.soldierList) {
        const std::string name = catalog::soldierName(soldier.type);
        const catalog::SoldierRecord* record = app.catalog.soldierList.find(name);
        if (!record) {
            continue;
        }
        // The index grows only for a cell that is built, so a soldier missing from the catalogue
        // leaves no gap in the grid.
        Group& cell = build(*soldierGrid_, "soldierCell", soldierCells.place(index++));
        // soldierCell() finds the cell by this name later, and addPortrait() below reads it too.
        cell.name = name;
        cell.get<ui::Label>("foodcost").setText(record->foodcost);
        UnitIcon& portrait = addPortrait(app, cell);
        cell.get("select").isVisible = isAmong(placed, name);
        if (soldier.level == 0) {
            // Only a level's own team keeps a soldier whom the player does not have.
            if (isAmong(placed, name)) {
                showLent(app, portrait);
            }
            onTap(cell, [this, name] { offerSoldier(name); });
        } else if (level_.soldierLimit) {
            // With a fixed team, the soldiers whom the player has get no tap action; those outside
            // the team are marked instead.
            cell.get("limit").isVisible = !isAmong(placed, name);
        } else {
            const Action tap = [this, name] { tapSoldier(name); };
            onTap(cell, tap);
            app.help.addBtn(cell, name, tap);
        }
    }
}

bool ScenePrepare::checkFood(const Names& soldiers) {
    const int cap = app.catalog.baseList.getBaseInfo("base", catalog::CastleLevels(general().castleBaseList))->food;
    // Each cost is held against the cap on its own, not the sum. With a cap of 100, soldiers of 60
    // and 90 pass together, while a single one of 110 fails. An empty list passes. Every name must
    // be in the catalogue, as the result of find() is used unchecked.
    const bool isAffordable = std::ranges::all_of(
        soldiers, [&](const std::string& name) { return app.catalog.soldierList.find(name)->foodcost <= cap; });
    if (!isAffordable) {
        app.scenes.showNotice(
            {.type = OVERLAYSTRING::NOFOOD, .success = whileAlive([this] { app.scenes.gotoScene("SceneCastle"); })});
    }
    return isAffordable;
}

void ScenePrepare::tapSoldier(const std::string& name) {
    // The food check comes first, so its notice appears even while an icon is on its way.
    if (!checkFood({name}) || !isEditable_) {
        return;
    }
    const Names placed = members();
    if (const auto member = std::ranges::find(placed, name); member != placed.end()) {
        dismiss(member - placed.begin());
    } else if (std::ssize(placed) < general().soldierLimit) {
        // Blocks further moves until finishMove(). The team grows only when the icon lands, so a
        // second tap before that would be given the same slot.
        isEditable_ = false;
        addSoldier(placed.size(), name, [this] { finishMove(); });
    } else {
        showPopup_Info(text("prepare_teamFull"));
    }
}

void ScenePrepare::dismiss(size_t slot) {
    // A late reply may have changed the team since the slots were drawn.
    if (slot >= members().size()) {
        return slots_->showSoldiers(members());
    }
    // The slots stay touchable when the level fixes the team, so this is what keeps its soldiers
    // in place.
    if (isEditable_ && !level_.soldierLimit) {
        isEditable_ = false;
        removeSoldier(slot, [this] { finishMove(); });
    }
}

// The soldier joins the team when his icon arrives, not before. He is appended whatever `slot`
// says, so callers must pass the next free slot, and several icons must be started in slot order.
void ScenePrepare::addSoldier(size_t slot, const std::string& name, Action onAdded) {
    slots_->flyIn(slot, name, soldierCell(name), [this, name, onAdded = std::move(onAdded)] {
        team().soldierList.push_back({.type = unitNumber(name), .level = levelOf(name)});
        soldierCell(name).get("select").isVisible = true;
        callIfSet(onAdded);
    });
}

// The name is looked up before the flight, and the soldier is erased by type, not by position.
// Other icons may land first and shift the positions. A slot beyond the team makes at() throw.
void ScenePrepare::removeSoldier(size_t slot, Action onRemoved) {
    const std::string name = members().at(slot);
    slots_->flyOut(slot, soldierCell(name), [this, name, onRemoved = std::move(onRemoved)] {
        std::erase_if(team().soldierList, [&](const auto& each) { return each.type == unitNumber(name); });
        soldierCell(name).get("select").isVisible = false;
        callIfSet(onRemoved);
    });
}

void ScenePrepare::finishMove() {
    isEditable_ = true;
    // Drawing all slots again closes the gap that a dismissal leaves: when slot 1 of three is
    // emptied, the soldier from slot 2 moves into it.
    slots_->showSoldiers(members());
    saveTeam();
    // A guide may be waiting for a soldier to join.
    app.help.init();
}

void ScenePrepare::offerSlot() {
    const auto buy = [this] {
        // payCheck() yields nothing when the payment cannot go ahead. Otherwise the new limit is
        // put into the same update as the price, so slot and payment reach the server together.
        // The locks are redrawn on the reply.
        if (auto cost = app.gameData.payCheck(-slotPrice)) {
            cost->soldierLimit = general().soldierLimit + 1;
            app.api.users.updateAccountGeneral(*cost).withRetry().send(
                *this, [this] { slots_->showLocks(general().soldierLimit); });
        }
    };
    app.scenes.showNotice({.type = OVERLAYSTRING::COLUMN, .num = slotPrice, .success = whileAlive(buy)});
}

void ScenePrepare::offerSoldier(const std::string& name) {
    // A soldier whom the level lends is not for sale here.
    if (isAmong(members(), name)) {
        return;
    }
    // Handed to pay() to run once the price is paid. The soldier is unlocked in the mirror first,
    // because the request sends the mirror's whole table.
    const auto save = [this, name] {
        unlockSoldier(name);
        app.api.soldier.updateSoldierInfo(app.serverData.soldiers).withRetry().send(*this, [this] { drawSoldiers(); });
    };
    showShortUnlockSoldierBoard(app, name, whileAlive([this, save](const std::string& soldier) {
                                    app.gameData.pay(*this, app.catalog.soldierList.find(soldier)->unlockPrice, save);
                                }));
}

// Changes the mirror alone; the caller has to send the soldier table. A soldier who has no entry
// there is passed over.
void ScenePrepare::unlockSoldier(const std::string& name) {
    if (protocol::SoldierProgress* soldier = app.serverData.soldiers.find(unitNumber(name))) {
        soldier->level = 1;
        soldier->isUnlock = true;
    }
}

// Deals with one obstacle at a time: slots, then locked soldiers, then food. Each purchase ends by
// calling this again. With five soldiers wanted and three slots open, it offers a slot twice (5 >
// 3, then 5 > 4) before it looks at the soldiers.
void ScenePrepare::configSoldiers() {
    const Names& wanted = level_.soldierConfig;
    Names locked = wanted;
    std::erase_if(locked, [this](const std::string& name) { return levelOf(name) > 0; });

    if (std::ssize(wanted) > general().soldierLimit) {
        offerSlotForConfig();
    } else if (!locked.empty()) {
        offerSoldiersForConfig(locked);
    } else if (isEditable_ && checkFood(wanted)) {
        isEditable_ = false;
        // An empty team has no icon to wait for, and size() - 1 below would wrap around.
        if (team().soldierList.empty()) {
            addConfiguredSoldiers();
            return;
        }
        // The icons fly together, and the first slot's arrives last.
        for (size_t slot = std::min(team().soldierList.size(), TeamSlots::count) - 1; slot > 0; --slot) {
            // With three soldiers, this sends off slots 2 and 1, and slot 0 below carries the
            // follow-up. The team does not shrink until icons land, so the slot numbers hold
            // throughout the loop.
            removeSoldier(slot, {});
        }
        removeSoldier(0, [this] { addConfiguredSoldiers(); });
    }
}

void ScenePrepare::offerSlotForConfig() {
    const auto openSlot = [this] {
        // Unlike offerSlot(), this raises the limit in the mirror itself and lets saveTeam() carry
        // it. configSoldiers() continues after the reply.
        ++app.serverData.general.soldierLimit;
        saveTeam([this] {
            slots_->showLocks(general().soldierLimit);
            configSoldiers();
        });
    };
    showPopup_M(text("uiPrompt2", slotPrice), [this, openSlot] { app.gameData.pay(*this, -slotPrice, openSlot); });
}

void ScenePrepare::offerSoldiersForConfig(const Names& locked) {
    int coins = 0;
    for (const std::string& name : locked) {
        coins += app.catalog.soldierList.find(name)->unlockPrice;
    }
    const bool paysCoins = coins <= general().coins;
    // pay() takes coins as a positive price and diamonds as a negative one, hence std::abs() in
    // the prompt. If 5000 coins are needed and 3000 are there, all 5000 are converted to diamonds,
    // not just the missing 2000.
    const int price = paysCoins ? coins : -catalog::coinsToDiamonds(coins);

    // `locked` is copied, because it refers to a local of configSoldiers(), which has returned by
    // the time the player answers.
    const auto unlock = [this, locked] {
        for (const std::string& name : locked) {
            unlockSoldier(name);
        }
        const auto goOn = [this] {
            drawSoldiers();
            configSoldiers();
        };
        // The soldier table is read after the unlocking, so the new soldiers go out with this
        // request.
        saveTeam(goOn, app.serverData.soldiers);
    };
    showPopup_soldierUnlock(app, text(paysCoins ? "uiPrompt1" : "uiPrompt1_d", std::abs(price)), locked,
                            whileAlive([this, price, unlock] { app.gameData.pay(*this, price, unlock); }));
}

// Expects an empty team, since the slots are counted from 0. Only the last icon carries
// finishMove(), so the team is redrawn and saved once, when it is complete.
void ScenePrepare::addConfiguredSoldiers() {
    const Names& wanted = level_.soldierConfig;
    for (size_t slot = 0; slot < wanted.size(); ++slot) {
        addSoldier(slot, wanted[slot], slot + 1 == wanted.size() ? Action([this] { finishMove(); }) : Action());
    }
}

} // namespace torvane

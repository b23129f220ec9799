/*
 * Lists the soldiers in sections by class and shows the selected one in a panel. Actions run in
 * steps: the level button checks the limit, a locked soldier asks for confirmation, levelStep()
 * takes the payment, and raise() changes the record, redraws and saves. Soul gems take the shorter
 * way through advance(). The mirror is the shared state, so records are looked up again at each
 * step, and redraw() rebuilds the tiles and the panel from it.
 */
#include "screens/roster/SceneSoldiers.h"

#include "catalog/UnitId.h"
#include "screens/roster/RosterParts.h"
#include "screens/roster/SoldierPanel.h"
#include "shell/RosterBoards.h"
#include "shell/Screen.h"

namespace torvane {

using catalog::SolderAttackType;
using protocol::TeamType;

namespace {

// The sections stand in this order from top to bottom.
constexpr SolderAttackType classes[] = {SolderAttackType::Defense, SolderAttackType::LongDistance,
                                        SolderAttackType::Melee, SolderAttackType::Mage};
constexpr int tilesPerRow = 4;
constexpr Vec2 firstTile{58, 92};
constexpr double tileSpacing = 110;
constexpr double classSpacing = 140;
// Measured from the first tile of a section: 165 to the right is the middle of a row of four, and
// -70 lies above it.
constexpr Vec2 headerOffset{tileSpacing * (tilesPerRow - 1) / 2, -70};
constexpr double detailsSizeDelta = 4;

} // namespace

void SceneSoldiers::createUI() {
    panel_ = group("left").add<SoldierPanel>(app, [this](int gemsLeft) { advance(gemsLeft); });
    onClick(panel_->get<ui::Button>("selected.btn_info"), [this] { showDetails(); });
    auto& levelButton = panel_->get<ui::Button>("upgradeBtn.btn_upgradeBtn");
    levelButton.onRelease = [this] { pressLevelButton(); };
    app.help.addBtn(levelButton, "up");
    if (app.serverData.soldiers.soldierList.empty()) {
        app.api.soldier.getSoldierList().send(*this, [this] { fill(); });
    } else {
        fill();
    }
}

void SceneSoldiers::fill() {
    Group& list = addList(group("right")).content();
    double y = firstTile.y;
    for (const SolderAttackType kind : classes) {
        // The class spacing already covers one row, so only further rows add height: two rows move
        // y by 140 + 110 = 250. A class without soldiers gives 0 rows, and the lower bound keeps
        // its step at 140.
        y += classSpacing + std::max(addClass(list, kind, y) - 1, 0) * tileSpacing;
    }
    if (!tiles_.empty()) {
        const int remembered = catalog::unitNumber(app.scenes.chosen.soldier);
        // The remembered soldier may have no tile; the choice then falls on the lowest type, as
        // the map is sorted by it.
        select(tiles_.contains(remembered) ? remembered : tiles_.begin()->first);
    }
    // The list does not wait for the team: the redraw after the reply corrects what the panel says
    // about membership.
    if (!app.serverData.team(TeamType::Team)) {
        app.api.team.getTeamByType(TeamType::Team).withRetry().send(*this, [this] { redraw(); });
    }
}

int SceneSoldiers::addClass(Group& list, SolderAttackType kind, double y) {
    std::vector<int> types;
    for (const protocol::SoldierProgress& soldier : app.serverData.soldiers.soldierList) {
        const auto* record = app.catalog.soldierList.find(catalog::soldierName(soldier.type));
        // A soldier that the catalog does not know belongs to no class and gets no tile.
        if (record && record->solderAttackType == kind) {
            types.push_back(soldier.type);
        }
    }
    if (types.empty()) {
        return 0;
    }
    const Vec2 origin{firstTile.x, y};
    const Atlas& avatars = app.ui.atlas(icons::avatarAtlas);
    Group& header = build(list, "header", origin + headerOffset);
    header.get<ui::Label>("caption").setText(text(nameOf(kind)));
    header.get<Image>("mark").setFrame(avatars.frame(nameOf(kind)));
    // Rounded up to full rows: five soldiers give (5 + 3) / 4 = 2 rows, so eight places, of which
    // the last three get the "unkown" picture.
    const int rows = (static_cast<int>(types.size()) + tilesPerRow - 1) / tilesPerRow;
    for (int place = 0; place < rows * tilesPerRow; ++place) {
        const Vec2 position = origin + Vec2(place % tilesPerRow, place / tilesPerRow) * tileSpacing;
        if (place < std::ssize(types)) {
            addTile(list, types[place], position);
        } else {
            list.addAt<Image>(position, avatars, "unkown").name = "unkown";
        }
    }
    return rows;
}

void SceneSoldiers::addTile(Group& list, int type, Vec2 position) {
    Group& tile = build(list, "tile", position);
    tile.name = fmt::format("tile{}", type);
    tiles_[type] = tile;
    const Action action = [this, type] { select(type); };
    onTap(tile, action);
    app.help.addBtn(tile, catalog::soldierName(type), action);
}

void SceneSoldiers::select(int type) {
    selected_ = type;
    app.scenes.chosen.soldier = catalog::soldierName(type);
    redraw();
}

void SceneSoldiers::redraw() {
    for (const auto& [type, tile] : tiles_) {
        const std::string unit = catalog::soldierName(type);
        auto& holder = tile->get<Group>("holder");
        // This runs again after each change, and without the removal the avatars would pile up in
        // the holder.
        holder.removeChildren();
        icons::createAvatarItemWithoutData(app, holder, unit, {.lock = true, .levelTag = true, .attackType = true});
        app.tips.refreshOnce(holder, app.tips.soldier[unit].tips());
        tile->get("selected").isVisible = type == selected_;
    }
    if (const protocol::SoldierProgress* soldier = own(selected_)) {
        // The second argument is also false while the team has not been loaded.
        panel_->show(*soldier, teamMember(selected_) != nullptr);
    }
}

void SceneSoldiers::showDetails() {
    showPopup({.text = text(catalog::soldierName(selected_) + "DetailedInfo"), .sizeDelta = detailsSizeDelta});
}

void SceneSoldiers::pressLevelButton() {
    const int type = selected_;
    const protocol::SoldierProgress* soldier = own(type);
    if (!soldier || soldier->level >= recordOf(type).maxLevel) {
        return;
    }
    app.music.playSoundEffect("common_click");
    // An unlocked soldier goes straight to payment, while a locked one shows its price first. The
    // type is captured, so the answer applies to the soldier that was asked about.
    if (soldier->level > 0) {
        levelStep(type);
        return;
    }
    app.scenes.showNotice({.type = ui::OVERLAYSTRING::MONSTER,
                           .num = recordOf(type).unlockPrice,
                           .icon = catalog::soldierName(type),
                           .success = whileAlive([this, type] { levelStep(type); })});
}

void SceneSoldiers::levelStep(int type) {
    // The record is fetched again because the player may have left the notice open for a while.
    const protocol::SoldierProgress* soldier = own(type);
    if (soldier && checkUgradeLevel(soldier->level + 1)) {
        const catalog::SoldierRecord record = recordOf(type);
        // The price belongs to the present level: at 0 it is the unlock price, though recordOf()
        // gives the record of level 1.
        app.gameData.pay(*this, soldier->level > 0 ? record.upgradePrice : record.unlockPrice,
                         [this, type] { raise(type); });
    }
}

void SceneSoldiers::raise(int type) {
    protocol::SoldierProgress* soldier = own(type);
    if (!soldier) {
        return;
    }
    // Reaching 1 means that the soldier was locked until now, so this is the unlock and not an
    // upgrade.
    if (++soldier->level == 1) {
        app.music.playSoundEffect("unlock");
        soldier->isUnlock = true;
    } else if (soldier->level < recordOf(type).maxLevel) {
        app.flurry.addWithName("UpgradeSoldier", catalog::soldierName(type));
    }
    // Stays empty unless the soldier is in the team, whose entry holds a level of its own that has
    // to rise with the soldier's.
    std::optional<protocol::Team> team;
    if (protocol::TeamSoldier* member = teamMember(type)) {
        member->level = soldier->level;
        soldier->isLevelUp = true;
        team = *app.serverData.team(TeamType::Team);
        // Only type and level are kept for sending. The loop works on the copy, so the team in the
        // mirror keeps its other fields.
        for (protocol::TeamSoldier& each : team->soldierList) {
            each = {.type = each.type, .level = each.level};
        }
    }
    // Selecting the type brings the raised soldier back to the panel, in case another was chosen
    // during the payment, before the panel celebrates.
    select(type);
    panel_->celebrateLevel();
    save(std::move(team));
}

void SceneSoldiers::advance(int gemsLeft) {
    protocol::SoldierProgress* soldier = own(selected_);
    if (!soldier) {
        return;
    }
    // Taken before the soul level rises, because recordOf() reads the mirror. The second record is
    // read in the capture below, after the change, and the two are compared on the board once the
    // save is answered.
    const catalog::SoldierRecord before = recordOf(selected_);
    app.flurry.addWithName("PromoteSoldier", before.name);
    app.music.playSoundEffect("evolution");
    soldier->soulGem = gemsLeft;
    ++soldier->soulLevel;
    soldier->isUpgrade = true;
    redraw();
    save({}, [this, before, after = recordOf(selected_)] { showAdvanced(app, before, after); });
}

void SceneSoldiers::save(std::optional<protocol::Team> team, Action onSaved) {
    // The whole soldier list is sent, not just the changed record; an empty team means that none
    // goes with it.
    app.api.soldier.updateSoldierInfo(app.serverData.soldiers, std::move(team))
        .withRetry()
        .send(*this, [this, onSaved = std::move(onSaved)] {
            // The tips are reset before redraw() reads them, and onSaved comes last, when the
            // screen is already up to date.
            app.tips.resetSoldierTable();
            app.topBar.setRedTips();
            redraw();
            callIfSet(onSaved);
        });
}

protocol::SoldierProgress* SceneSoldiers::own(int type) const {
    return app.serverData.soldiers.find(type);
}

protocol::TeamSoldier* SceneSoldiers::teamMember(int type) const {
    protocol::Team* team = app.serverData.team(TeamType::Team);
    // Null covers two cases: the team is not loaded, or the soldier is not in it.
    if (!team) {
        return nullptr;
    }
    const auto member = std::ranges::find(team->soldierList, type, &protocol::TeamSoldier::type);
    // The pointer leads into the mirror's own list, which is how raise() changes the member's
    // level there.
    return member == team->soldierList.end() ? nullptr : &*member;
}

catalog::SoldierRecord SceneSoldiers::recordOf(int type) const {
    const protocol::SoldierProgress* soldier = own(type);
    // A locked soldier has level 0 but is looked up at 1; one without a record gets level 1 and
    // soul level 0.
    const int level = soldier ? std::max(soldier->level, 1) : 1;
    // Named, so that the boards that picture the record show the soul level it was taken at.
    const int soulLevel = soldier ? soldier->soulLevel : 0;
    return app.catalog.soldierList.getSoldierInfo(app.serverData, catalog::soldierName(type), level, soulLevel).value();
}

} // namespace torvane

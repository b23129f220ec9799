/*
 * Puts a grid of equipment beside a panel for the chosen piece. select() is the centre: it reads
 * the piece into item_, from which the draw methods fill the panel, and it runs again after each
 * saved change. item_ is therefore a snapshot from the last select(), while piece() reaches the
 * live record that the changes are written to. The three actions end in save(), whose reply
 * refreshes tips, grid and panel.
 */
#include "screens/roster/SceneItems.h"

#include "catalog/Inventory.h"
#include "catalog/UnitId.h"
#include "screens/roster/ItemGrids.h"
#include "screens/roster/RosterParts.h"
#include "screens/roster/SoulBar.h"
#include "shell/RosterBoards.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr int maxUpgradeLevel = 50;
constexpr double effectScale = 1.2;

} // namespace

void SceneItems::createUI() {
    grids_ = group("right").add<ItemGrids>(app, [this](catalog::ItemId id) { select(id); });
    soulBar_ = group("left.soul").add<SoulBar>(app, [this](int gemsLeft) { spendGems(gemsLeft); });
    app.help.addBtn(onClick("left.btn_equipBtn", [this] { equip(); }), "equip");
    button("left.upgradeBg.btn_upgradeBg").onRelease = [this] { levelUp(); };
    load();
}

void SceneItems::load() {
    // The steps are defined from last to first, as each needs the next one to call. They run as
    // equipment, heroes, drawing, and a step whose data is already there goes straight on.
    const Action show = [this] {
        grids_->drawAll();
        select(app.scenes.chosen.item);
    };
    const Action loadHeroes = [this, show] {
        if (app.serverData.heroes.empty()) {
            app.api.hero.getHeroInfo().withRetry().withoutIndicator().send(*this, show);
        } else {
            show();
        }
    };
    if (app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo().withRetry().withoutIndicator().send(*this, loadHeroes);
    } else {
        loadHeroes();
    }
}

void SceneItems::select(catalog::ItemId id) {
    if (app.serverData.equipment.slots.empty()) {
        return;
    }
    // This comes before the drawing, since drawStats(), drawSoul() and drawState() read item_ and
    // not the id.
    item_ = app.catalog.itemList.getItemInfo(app.serverData, id).value();
    app.scenes.chosen.item = id;
    grids_->mark(id);

    const protocol::EquipmentPiece* owned = ownedPiece(app, id);
    const std::string hero = catalog::heroName(id.heroType);
    node("left").isVisible = true;
    Group& icon = group("left.equipIcon");
    icon.removeChildren();
    icons::createEquipItemByData(app, icon, id, {.lock = true, .record = owned});
    label("left.equipName").setText(text(item_.icon));
    node<Image>("left.heroIcon").setFrame(app.ui.atlas(icons::itemAtlas).frame("s_" + hero));
    label("left.heroName").setText(text("items_owner", text(hero)));
    label("left.Lv").setText(text("lv") + std::to_string(item_.normalLevel));
    drawStats();
    drawSoul();
    drawState(owned && owned->equipped);
}

void SceneItems::drawStats() {
    label("left.attackNum").setText(bonusText(item_.atk));
    label("left.shuxingNum").setText(bonusText(item_.hp));
    for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
        showSkillIcon(app, node(fmt::format("left.skill{}.icon", skill)), item_.id.heroType, skill);
        label(fmt::format("left.skill{}.num", skill)).setText(bonusText(item_.skillEX[skill - 1]));
    }

    const bool canRise = item_.normalLevel < maxUpgradeLevel;
    // This is read at the top level too, so the catalog must give a record for level 51 even
    // though dashes take the place of its numbers.
    const auto next =
        app.catalog.itemList.getItemInfo(app.serverData, item_.id, item_.level, item_.normalLevel + 1).value();
    node("left.preview").isVisible = item_.inBag;
    label("left.preview.attackNum1").setText(canRise ? bonusText(next.atk) : "--");
    label("left.preview.shuxingNum1").setText(canRise ? bonusText(next.hp) : "--");
    Group& upgrade = group("left.upgradeBg");
    upgrade.isVisible = item_.inBag;
    showOffer(app, upgrade, {item_.normalLevel, maxUpgradeLevel, item_.price});
    app.tips.refreshOnce(upgrade, app.tips.equipment[item_.icon].level);
    if (item_.inBag) {
        app.help.addBtn(upgrade.get<ui::Button>("btn_upgradeBg"), "up");
    }
}

void SceneItems::drawSoul() {
    // A piece that is not owned yet is made at the cost of its present star.
    const int costIndex = item_.inBag ? item_.level : item_.level - 1;
    soulBar_->show({.subject = item_.id,
                    .held = item_.soulNum,
                    .needed = costIndex < catalog::maxStarLevel ? std::optional(item_.soul[costIndex]) : std::nullopt,
                    .captionKey = item_.inBag ? "soul_btn" : "items_synthetise",
                    .tips = app.tips.equipment[item_.icon].soul});
}

void SceneItems::drawState(bool isWorn) {
    // Exactly one of the three controls below is visible: the worn mark, the equip button, or the
    // lock. The lock names the missing piece first, and the missing hero only when the piece is in
    // the bag.
    const bool canWear = item_.inBag && !catalog::getHeroLocked(app.serverData, item_.id.heroType);
    node("left.equipedBtn").isVisible = isWorn;
    node("left.btn_equipBtn").isVisible = !isWorn && canWear;
    node("left.lockedBtn").isVisible = !isWorn && !canWear;
    label("left.lockedBtn.equip").setText(text(item_.inBag ? "noHero" : "noGet"));
}

void SceneItems::levelUp() {
    const catalog::ItemId id = item_.id;
    // From the mirror: after a refused save it is ahead of the panel, and that level has been paid for.
    const auto item = app.catalog.itemList.getItemInfo(app.serverData, id).value();
    const int level = item.normalLevel + 1;
    // At level 50 the next would be 51 and the method stops. checkUgradeLevel() comes last, so it
    // is asked only about a level that the piece could still reach.
    if (!item.inBag || level > maxUpgradeLevel || !checkUgradeLevel(level)) {
        return;
    }
    app.music.playSoundEffect("common_click");
    // The level rises only in the callback, once the payment has gone through. It uses the
    // captured id and level, so choosing another piece in the meantime does not redirect the
    // upgrade.
    app.gameData.pay(*this, item.price, [this, id, level] {
        app.flurry.addWithName("UpgradeItem", id.text());
        app.music.playSoundEffect("evolution");
        piece(id).normalLevel = level;
        save({catalog::setLevelup(app.serverData, id.heroType, id.equipmentType).value()});
        playIconLevelUp(app, group("left.effect"), effectScale);
    });
}

// One button serves two cases: an owned piece gains a star, and one not owned enters the bag at
// the star it has. In both, gemsLeft replaces the stored number and is not subtracted from it.
void SceneItems::spendGems(int gemsLeft) {
    const catalog::ItemId id = item_.id;
    protocol::EquipmentPiece& changed = piece(id);
    changed.soulGem = gemsLeft;
    Action onSaved;
    if (item_.inBag) {
        app.flurry.addWithName("PromoteItem", id.text());
        changed.level = item_.level + 1;
        // Both records are captured now: the reply reloads item_ before onSaved runs, and the
        // second is read after the new star was written, so the two differ by that star.
        onSaved = [this, before = item_, after = app.catalog.itemList.getItemInfo(app.serverData, id).value()] {
            showAdvanced(app, before, after);
        };
    } else {
        changed.inBag = 1;
    }
    app.music.playSoundEffect("evolution");
    save({catalog::setEquiomentUpgrade(app.serverData, id.heroType, id.equipmentType).value()}, std::move(onSaved));
}

void SceneItems::equip() {
    if (!item_.inBag) {
        return;
    }
    const catalog::ItemId id = item_.id;
    // Shown at once, which also hides the equip button while the request is out.
    drawState(true);
    app.game.hero[catalog::heroName(id.heroType)].equip[std::string(catalog::slotWord(id.equipmentType))] = {id.key()};
    wear(app, id);
    save(app.serverData.equipment.changedSlots());
}

void SceneItems::save(const protocol::EquipmentList& slots, Action onSaved) {
    app.api.equipment.updateHeroEquipmentList(slots).withRetry().send(
        *this, [this, id = item_.id, onSaved = std::move(onSaved)] {
            // The tips are reset before select(), which reads them again while it draws the panel.
            app.tips.resetEquipmentTable();
            app.topBar.setRedTips();
            // The captured id is the piece at the time of saving, while item_.id is the one on the
            // panel now, so a choice made during the request is kept.
            grids_->drawSlot(id);
            select(item_.id);
            callIfSet(onSaved);
        });
}

protocol::EquipmentPiece& SceneItems::piece(catalog::ItemId id) const {
    // The reference points into the mirror, so writing to it changes the account's data here. The
    // slot must exist, and quality 1 is at index 0.
    return app.serverData.equipment.slot(id.heroType, id.equipmentType)->items.at(id.quality - 1);
}

} // namespace torvane

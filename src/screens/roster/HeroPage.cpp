/*
 * Builds one hero's page from a layout and keeps it in step with the server mirror. The
 * constructor wires the controls once, and refresh() then redraws them from the mirror, filling
 * shown_ before the stats and soul bar that read it. A level or skill upgrade passes its checks,
 * pays, changes the hero's record in the mirror and goes through saveHeroes(), which redraws
 * before the server answers. Advancing the soul takes its own path through advance(), without that
 * early redraw or a retry. Both paths end in showSaved(), which resets the hero tips and has the
 * screen refresh.
 */
#include "screens/roster/HeroPage.h"

#include "catalog/UnitId.h"
#include "screens/roster/RosterParts.h"
#include "screens/roster/SoulBar.h"
#include "shell/InfoBubbles.h"
#include "shell/RosterBoards.h"
#include "shell/Screen.h"

namespace torvane {

using catalog::HeroUpgrade;

namespace {

/// The hero levels at which the first three skills open. The server opens the fourth.
constexpr std::array skillOpeningLevels{1, 2, 10};
constexpr double figureScale = 0.8;
constexpr double figureZoom = 1.5;
constexpr double skillEffectScale = 0.9;
constexpr std::string_view weaponSlot = "hero_weapon_a";

/// What a locked skill waits for. A skill of the first level opens as the hero joins.
std::string lockHint(const ui::Language& language, int skill) {
    // Skill 4 lies past the three listed levels and gets the soul hint; skill 3 reads index 2 and
    // names level 10.
    if (skill > std::ssize(skillOpeningLevels)) {
        return language["skill_opensWithSoul"];
    }
    const int level = skillOpeningLevels[skill - 1];
    return level == 1 ? language["skill_opensWithHero"] : language.format("skill_opensAtLevel", level);
}

// Relies on the enum listing the skills one after another from Skill1, so skill 3 becomes Skill1 +
// 2.
HeroUpgrade upgradeOf(int skill) {
    return static_cast<HeroUpgrade>(static_cast<int>(HeroUpgrade::Skill1) + skill - 1);
}

} // namespace

HeroPage::HeroPage(Engine& engine, App& app, OriginalScene& screen, int heroType)
    : Group(engine), app_(app), screen_(screen), heroType_(heroType) {
    // Set first, because the figure's file, the help keys and the skill texts are built from it.
    name = catalog::heroName(heroType);
    app.ui.layouts.buildInto(*this, "HeroDetailUI", "page");
    get<Image>("left.stage").setFrame(app.ui.atlas("HeroDetailUI").frame(fmt::format("stage{}", heroType)));
    get<ui::Label>("left.heroName").setText(app.language[fmt::format("scene_heroSkill_heroName{}", heroType)]);

    figure_ = app.ui.spineEditor.init(get<Group>("left.figure"),
                                      {.file = fmt::format("spine/{0}/{0}", name), .scale = figureScale});
    figure_->name = "hero";
    figure_->xScale = -figureZoom;
    figure_->yScale = figureZoom;
    figure_->setAnimation(0, "stand", true);

    auto& levelButton = get<ui::Button>("left.upgrade.btn_upgrade");
    levelButton.onRelease = [this] { raiseLevel(); };
    app.help.addBtn(levelButton, name + "up");
    soulBar_ = get<Group>("left.soul").add<SoulBar>(app, [this](int gemsLeft) { advance(gemsLeft); });
    for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
        wireSkill(skill);
    }
    for (int type = 1; type <= catalog::equipmentTypeCount; ++type) {
        wireSlot(type);
    }
    // Comes last, since it draws on the figure and the soul bar made above.
    refresh();
}

void HeroPage::wireSkill(int skill) {
    Group& row = skillRow(skill);
    Node& icon = row.get("icon.skillIcon");
    showSkillIcon(app_, icon, heroType_, skill);
    popInfo::touch(app_, icon, SkillBubble{name, skill});
    row.get<ui::Label>("name").setText(app_.language[fmt::format("{}skill{}", name, skill)]);
    row.get<ui::Label>("lock.hint").setText(lockHint(app_.language, skill));
    auto& button = row.get<ui::Button>("open.skillBtn.btn_skillBtn");
    app_.ui.onClick(button, [this, skill] { upgradeHeroSkill(skill); });
    if (skill == 1) {
        app_.help.addBtn(button, name + "skill");
    }
}

void HeroPage::wireSlot(int equipmentType) {
    // One action serves both the touch and, for the weapon, the help entry, so both open the same
    // overlay.
    const Action open = [this, equipmentType] { openSlot(equipmentType); };
    onTouchBegan(slot(equipmentType), open);
    if (equipmentType == catalog::weaponType) {
        app_.help.addBtn(slot(equipmentType), name + "wuqi", open);
    }
}

void HeroPage::refresh() {
    drawLevel();
    for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
        drawSkill(skill);
    }
    // Soul level 1 means no advancement yet, hence the subtraction; a level of 0 gives -1, which
    // showSoulBand() treats as none.
    showSoulBand(app_, get<Group>("left.band"), hero().soulLevel - 1);
    if (!app_.serverData.equipment.slots.empty()) {
        shown_ = app_.catalog.heroList.getHeroAllInfo(app_.serverData, name).value();
        for (int type = 1; type <= catalog::equipmentTypeCount; ++type) {
            drawSlot(type);
        }
        drawStats();
        drawSoul();
    }
}

void HeroPage::drawLevel() {
    const int level = hero().level;
    // A locked hero has level 0 but is shown as level 1, while showOffer() gets the true level and
    // so offers an unlock.
    get<ui::Label>("left.lvNum").setText(std::max(level, 1));
    auto& upgrade = get<Group>("left.upgrade");
    showOffer(app_, upgrade, {level, catalog::maxHeroLevel, price(HeroUpgrade::Level, level)});
    app_.tips.refreshOnce(upgrade, app_.tips.hero[name].level);
}

void HeroPage::drawSkill(int skill) {
    const int level = hero().skillLevels[skill - 1];
    // The first skill opens with the hero even if its stored level is 0; the others also need a
    // level of their own.
    const bool isOpen = hero().level > 0 && (skill == 1 || level > 0);
    Group& row = skillRow(skill);
    row.get("open").isVisible = isOpen;
    row.get("lock").isVisible = !isOpen;
    row.get("icon").desaturation = isOpen ? 0 : ui::lockedGrey;
    row.get<ui::Label>("open.level").setText(app_.language["lv"] + std::to_string(level));
    auto& upgrade = row.get<Group>("open.skillBtn");
    showOffer(app_, upgrade, {level, shown_.skillMaxLevel[skill - 1], price(upgradeOf(skill), level)});
    app_.tips.refreshOnce(upgrade, app_.tips.hero[name].skill[skill - 1]);
}

void HeroPage::drawSlot(int equipmentType) {
    const catalog::ItemId id = worn(equipmentType);
    auto& holder = slot(equipmentType).get<Group>("piece");
    // Cleared first, so that a redraw does not stack icons and an emptied slot shows nothing.
    holder.removeChildren();
    if (id.quality > 0) {
        icons::createEquipItemByData(app_, holder, id);
    }
    if (equipmentType == catalog::weaponType) {
        // Quality 3 gives 'c', as 'a' + 3 - 1; with nothing worn, quality 0 is lifted to 1 and
        // gives 'a'.
        const char letter = static_cast<char>('a' + std::max(id.quality, 1) - 1);
        figure_->changeItem(weaponSlot, fmt::format("hero_weapon_{}", letter));
    }
}

void HeroPage::drawStats() {
    const auto next =
        app_.catalog.heroList.getHeroInfo(app_.serverData, {.name = name, .level = hero().level + 1}).value();
    const auto show = [this](std::string_view row, double now, double then) {
        const auto& stat = get<Group>(fmt::format("left.stats.{}", row));
        stat.get<ui::Label>("current").setText(now);
        stat.get<ui::Label>("next").setText(then);
    };
    show("attack1", shown_.opeval, next.opeval);
    show("attack2", shown_.opeval2, next.opeval2);
    show("crit", shown_.critPro, next.critPro);
    show("hp", shown_.hp, next.hp);
    for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
        skillRow(skill).get<ui::Label>("open.bonus").setText(bonusText(next.equipmentSkill[skill - 1]));
    }
}

void HeroPage::drawSoul() {
    soulBar_->show({.subject = HeroSoul{heroType_},
                    .held = shown_.soulGem,
                    .needed = shown_.soulGemMax,
                    .canAdvance = hero().level > 0,
                    .tips = app_.tips.hero[name].soul});
    if (shown_.soulGemMax) {
        app_.help.addBtn(soulBar_->advanceButton(), fmt::format("{}_soul", heroType_));
    }
}

void HeroPage::openSlot(int equipmentType) {
    if (hero().level > 0) {
        const catalog::ItemId id = worn(equipmentType);
        // An empty slot leaves the default selection in chosen, while the overlay still learns the
        // hero and type from an id of quality 0.
        app_.scenes.chosen.item = id.quality > 0 ? id : Selections().item;
        app_.scenes.showOverlay("SceneItemOverlay", SlotParams{id});
    }
}

void HeroPage::raiseLevel() {
    const int level = hero().level;
    if (level >= catalog::maxHeroLevel) {
        return;
    }
    app_.music.playSoundEffect("common_click");
    if (!screen_.checkUgradeLevel(level + 1)) {
        return;
    }
    // The hero's record is changed only inside this callback, so nothing is raised unless pay()
    // runs it.
    app_.gameData.pay(screen_, price(HeroUpgrade::Level, level), [this] {
        app_.flurry.addWithName("UpgradeHero", name);
        protocol::HeroProgress& raised = hero();
        if (++raised.level == 1) {
            app_.music.playSoundEffect("unlock");
        }
        // Gives level 1 to every skill whose opening level has been reached. A hero going from 1
        // to 2 gets skill 2 at level 1, while max() keeps skill 1 at whatever it has. The fourth
        // skill is not touched.
        for (size_t skill = 0; skill < skillOpeningLevels.size(); ++skill) {
            if (raised.level >= skillOpeningLevels[skill]) {
                raised.skillLevels[skill] = std::max(raised.skillLevels[skill], 1);
            }
        }
        raised.isLevelUpgrade = true;
        playLevelUp(app_, get<Group>("left.figure"));
        saveHeroes();
    });
}

void HeroPage::upgradeHeroSkill(int skill) {
    const int level = hero().skillLevels[skill - 1];
    if (level >= shown_.skillMaxLevel[skill - 1] || !screen_.checkUgradeLevel(level + 1)) {
        return;
    }
    app_.gameData.pay(screen_, price(upgradeOf(skill), level), [this, skill] {
        app_.flurry.addWithNameAndParams("UpgradeHeroSkill", name, {{"skill", std::to_string(skill)}});
        ++hero().skillLevels[skill - 1];
        hero().isSkill = true;
        playIconLevelUp(app_, skillRow(skill).get<Group>("icon"), skillEffectScale);
        saveHeroes();
    });
}

// Marks the record before sending it, and redraws at once so that the page shows the new level
// while the request and its retries are under way.
void HeroPage::saveHeroes() {
    hero().needSave = true;
    refresh();
    app_.api.hero.updateHeroInfos().withRetry().send(screen_, [this] { showSaved(); });
}

void HeroPage::advance(int gemsLeft) {
    app_.flurry.addWithName("PromoteHero", heroType_);
    protocol::HeroProgress& record = hero();
    // Counted from shown_, not from the record, which a refused try has already raised: with 2
    // shown, the first press and a repeated one both write 3.
    record.soulLevel = shown_.soulLevel + 1;
    record.soulGem = gemsLeft;
    record.isSoulLevelUpgrade = true;
    // The old record is copied at the press, because showSaved() has the screen refresh, which may
    // refill shown_ before showAdvanced() gets the two.
    app_.api.hero.updateHeroInfo(record).send(screen_, [this, before = shown_] {
        showSaved();
        showAdvanced(app_, before, shown_);
    });
}

void HeroPage::showSaved() {
    app_.tips.resetHeroTable();
    app_.topBar.setRedTips();
    screen_.refreshScene();
}

// Returns the mirror's own record, not a copy, so what callers write to it changes the mirror
// directly.
protocol::HeroProgress& HeroPage::hero() const {
    protocol::HeroProgress* record = app_.serverData.hero(heroType_);
    if (!record) {
        throw std::logic_error("The mirror has lost " + name);
    }
    return *record;
}

// drawLevel() asks for a price at the top level too, so the catalogue must answer there as well,
// or value() throws.
int HeroPage::price(HeroUpgrade kind, int level) const {
    return app_.catalog.heroList.getUpgradePrice(name, kind, level).value();
}

Group& HeroPage::skillRow(int skill) const {
    return get<Group>(fmt::format("right.skill{}", skill));
}

Group& HeroPage::slot(int equipmentType) const {
    return get<Group>(fmt::format("left.{}", catalog::slotWord(equipmentType)));
}

catalog::ItemId HeroPage::worn(int equipmentType) const {
    catalog::ItemId id{heroType_, equipmentType};
    if (const protocol::EquipmentSlot* pieces = app_.serverData.equipment.slot(heroType_, equipmentType)) {
        // Should several pieces come back, the last one's quality stands.
        for (const catalog::EquippedPiece& piece : catalog::equippedPieces(pieces->items)) {
            id.quality = piece.quality;
        }
    }
    return id;
}

} // namespace torvane

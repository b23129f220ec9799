/*
 * Builds the pictures that screens use for units, equipment, currencies, gems and player heads.
 * Each function adds a group or an image to the given parent and returns it, with its parts named
 * so that callers can find them again. Frames for items and player heads go through a fallback,
 * while badges and marks are taken straight from their atlas. `createImage` is the entry for
 * rewards: `titleOf` and `drawReward` read the same record in the same order, so that name and
 * picture agree.
 */
#include "shell/Icons.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "catalog/Catalog.h"
#include "client/ServerData.h"
#include "engine/Resources.h"
#include "shell/App.h"
#include "shell/InfoBubbles.h"
#include "ui/Context.h"
#include "ui/ProgressBar.h"
#include "ui/Toolkit.h"

namespace torvane::icons {

namespace {

// Further advancements show the badge of the ninth.
constexpr int mostAdvancements = 9;
constexpr double labelSize = 20;
constexpr Color amountGold{1, 0.8, 0.05};

/// Labels shrink to these widths, so that icons can stand side by side.
constexpr double amountWidth = 96;
constexpr double soulCountWidth = 50;
constexpr double itemNameWidth = 140;

// Qualities 3 and 4 get the lesser glow, 5 and above the stronger one, and those below 3 none.
constexpr int rareQuality = 3;
constexpr int rarestQuality = 5;

Image& addPart(Group& icon, std::string name, const Frame& frame, Vec2 position = {}) {
    Image& part = icon.addAt<Image>(position, frame);
    // The name is how later code reaches the part: "icon" is looked up to rescale a hero's head
    // and to hang an info bubble on a reward.
    part.name = std::move(name);
    return part;
}

Group& addIcon(Group& parent, const Frame& frame) {
    Group& icon = parent.add();
    addPart(icon, "icon", frame);
    return icon;
}

/// Frames that the server names may be newer than this version of the game.
const Frame& frameOr(const Atlas& atlas, std::string_view frame, std::string_view fallback) {
    if (atlas.has(frame)) {
        return atlas.frame(frame);
    }
    // Logged, so that a missing picture can be noticed although the player sees the fallback. The
    // fallback itself must be in the atlas.
    log::warning("{} has no picture of \"{}\"", atlas.name, frame);
    return atlas.frame(fallback);
}

const Frame& itemFrame(App& app, std::string_view frame) {
    return frameOr(app.ui.atlas(itemAtlas), frame, "unknownItem");
}

const Frame& headFrame(App& app, std::string_view frame) {
    return frameOr(app.ui.atlas(playerHeadAtlas), frame, "head_b_1");
}

ui::Label& addLabel(App& app, Group& icon, Vec2 position, std::string text, double width) {
    ui::Label& label = app.ui.addLabel(icon, position + ui::fontOffset, std::move(text), labelSize);
    // Info bubbles find the label by this name when they hide a piece's own name.
    label.name = "label";
    label.style.maxWidth = width;
    return label;
}

std::string amountText(double count) {
    return "x " + ui::numToEngilshNum(count);
}

void markClass(App& app, UnitIcon& icon) {
    // A hero or an unknown unit is not in the soldier list and simply gets no mark.
    if (const catalog::SoldierRecord* soldier = app.catalog.soldierList.find(icon.unitId())) {
        icon.addClassMark(nameOf(soldier->solderAttackType));
    }
}

// What the player has of a unit. Zeros stand for one that the player does not have.
struct Standing {
    int level = 0;
    int soulLevel = 0;
};

Standing standingOf(const ServerData& data, std::string_view unitId) {
    const int type = catalog::unitNumber(unitId);
    const auto of = [](const auto* unit) { return unit ? Standing{unit->level, unit->soulLevel} : Standing(); };
    // The prefix of the id decides where to look, since heroes and soldiers are both found by
    // number alone.
    return unitId.starts_with("hero") ? of(data.hero(type)) : of(data.soldiers.find(type));
}

void addRareGlow(App& app, Group& icon, int quality) {
    if (quality >= rareQuality) {
        auto& glow =
            app.ui.spineEditor.createEffect(icon, {"spine/effects/ssitem", std::string(itemAtlas)},
                                            quality >= rarestQuality ? "item_ss" : "item_s", {}, {.loop = true});
        glow.name = "rareEffect";
        // Added after the picture, so it has to be sent behind it.
        glow.toBack();
    }
}

constexpr std::string_view sweep = "sweep";

/// In the order in which a reward shows the first that it holds.
std::array<std::pair<std::string_view, int>, 5> currenciesOf(const protocol::RewardItem& reward) {
    // Picture and title both take the first amount that is not zero, so this order settles what a
    // mixed reward looks like: one with coins and diamonds shows only its coins.
    return {{{"coins", reward.coins},
             {"diamond", reward.diamond},
             {"pvpcoins", reward.pvpCoins},
             {"actions", reward.actions},
             {sweep, reward.sweepCount}}};
}

std::optional<std::string_view> currencyOf(const protocol::RewardItem& reward) {
    for (const auto& [currency, amount] : currenciesOf(reward)) {
        if (amount != 0) {
            return currency;
        }
    }
    return std::nullopt;
}

Group& drawReward(App& app, Group& parent, const protocol::RewardItem& reward, const std::string& title,
                  bool withRareGlow) {
    for (const auto& [currency, amount] : currenciesOf(reward)) {
        if (amount != 0) {
            return currency == sweep ? createSweep(app, parent, sweep, amount)
                                     : createCoins(app, parent, currency, amount);
        }
    }
    // A piece without a gem count is whole; with one, the reward is gems of that piece and is
    // drawn from its title below.
    if (reward.equipmentType != 0 && reward.soulCount == 0) {
        const catalog::ItemId id{reward.herotype, reward.equipmentType, reward.equiomentQuality};
        Group& piece = createItems(app, parent, id);
        if (withRareGlow) {
            addRareGlow(app, piece, id.quality);
        }
        return piece;
    }
    // A reward that holds nothing known becomes an empty group without an "icon" part, so check
    // the title before looking for one.
    return title.empty() ? parent.add() : createSoul(app, parent, title, reward.soulCount);
}

} // namespace

Image* addSoulBadge(Group& icon, int advancements) {
    // A unit or piece that was never advanced has no badge, and the caller gets null.
    if (advancements <= 0) {
        return nullptr;
    }
    // Twelve advancements still give "soul_9".
    const std::string frame = fmt::format("soul_{}", std::min(advancements, mostAdvancements));
    return &addPart(icon, "soulLevel", icon.engine().resources().atlas(avatarAtlas).frame(frame));
}

UnitIcon& createAvatarItemWithoutData(App& app, Group& parent, std::string_view unitId, const AvatarOptions& options) {
    const Standing standing = standingOf(app.serverData, unitId);
    // `nextSoul` previews the badge after one more advancement: a unit at 2 shows 3.
    auto& icon = parent.add<UnitIcon>(app.ui, std::string(unitId), standing.soulLevel + (options.nextSoul ? 1 : 0),
                                      options.scale);
    icon.level = standing.level;
    if (options.levelTag) {
        // The tag is added even at level 0, only hidden, so it is there to be shown later.
        icon.addLevelTag().isVisible = icon.level > 0;
    }
    if (options.attackType) {
        markClass(app, icon);
    }
    // Level 0 also covers a unit that the player does not have.
    if (options.lock && icon.level == 0) {
        icon.lock();
    }
    return icon;
}

UnitIcon& createSoldierIcon(App& app, Group& parent, std::string_view name, std::optional<int> level, int soulLevel) {
    auto& icon = parent.add<UnitIcon>(app.ui, std::string(name), soulLevel);
    // The level comes from the caller and not from the player's own data, so this also serves an
    // opponent's soldiers. Without a level there is no tag.
    if (level) {
        icon.level = *level;
        icon.addLevelTag();
    }
    markClass(app, icon);
    return icon;
}

UnitIcon& createHeroIcon(App& app, Group& parent, std::string_view name, int soulLevel) {
    return parent.add<UnitIcon>(app.ui, std::string(name), soulLevel);
}

EquipIcon& createEquipItemByData(App& app, Group& parent, catalog::ItemId id, const EquipOptions& options) {
    const auto info = app.catalog.itemList.getItemInfo(app.serverData, id, options.soulLevel);
    // Unlike the frames named by the server, an unknown piece here is an error and throws before
    // anything is added to the parent.
    if (!info) {
        throw std::invalid_argument("The catalogue has no piece " + id.text());
    }
    const Atlas& items = app.ui.atlas(itemAtlas);
    auto& icon = parent.add<EquipIcon>(*info);
    Image& picture = addPart(icon, "icon", items.frame(info->icon));
    // Level 1 is the piece as found, so the badge counts from there: level 3 shows "soul_2".
    addSoulBadge(icon, info->level - 1);
    if (info->inBag) {
        app.ui.addLabel(icon, {-24, -34}, fmt::format("Lv:{}", info->normalLevel), 16).name = "lv";
    }
    if (options.equippedMark && options.record && options.record->equipped) {
        addPart(icon, "e", items.frame("E"), {25, -28});
    }
    // A piece without a record counts as locked, like one whose level is below 1. The picture
    // turns grey and the lock is laid over it.
    if (options.lock && (!options.record || options.record->level < 1)) {
        picture.desaturation = ui::lockedGrey;
        addPart(icon, "lock", items.frame("lockboard"));
    }
    return icon;
}

Group& createItemsIcon(App& app, Group& parent, std::string_view frame, int level) {
    Group& icon = addIcon(parent, itemFrame(app, frame));
    icon.name = frame;
    // Level 1 gives no badge, as with equipment.
    addSoulBadge(icon, level - 1);
    return icon;
}

Group& createItems(App& app, Group& parent, catalog::ItemId id) {
    Group& icon = addIcon(parent, itemFrame(app, id.text()));
    const catalog::ItemEntry* entry = app.catalog.itemList.getInitInfo(id);
    // The entry's icon name is also the key of the piece's name. A piece that the catalogue lacks
    // keeps an empty label.
    addLabel(app, icon, {0, 60}, entry ? app.language[entry->icon] : "", itemNameWidth);
    return icon;
}

Group& createCoins(App& app, Group& parent, std::string_view frame, double count) {
    Group& icon = addIcon(parent, itemFrame(app, frame));
    addLabel(app, icon, {0, 30}, amountText(count), amountWidth).style.color = amountGold;
    return icon;
}

Group& createSoul(App& app, Group& parent, std::string_view frame, double count) {
    Group& icon = addIcon(parent, itemFrame(app, frame));
    // Added before the label, so that the amount is drawn on top of its background.
    addPart(icon, "labelBg", app.ui.atlas(itemAtlas).frame("icon_bg"), {17, 35});
    addLabel(app, icon, {23, 30}, amountText(count), soulCountWidth);
    return icon;
}

Group& createSweep(App& app, Group& parent, std::string_view frame, double count) {
    return createSoul(app, parent, frame, count);
}

std::string titleOf(const protocol::RewardItem& reward) {
    // Currencies come first, as in `drawReward`, which also returns before it looks at pieces.
    if (const auto currency = currencyOf(reward)) {
        return std::string(*currency);
    }
    // Tested before the hero type, because a piece carries a hero type as well. The gem count
    // decides between the id of the piece and that of its gems.
    if (reward.equipmentType != 0) {
        const catalog::ItemId id{reward.herotype, reward.equipmentType, reward.equiomentQuality};
        return reward.soulCount != 0 ? id.soulId() : id.text();
    }
    if (reward.herotype != 0) {
        return catalog::soulIdOf(catalog::heroName(reward.herotype));
    }
    // An empty title means that the reward holds nothing that can be named.
    return reward.soldierType != 0 ? catalog::soulIdOf(catalog::soldierName(reward.soldierType)) : "";
}

RewardIcon createImage(App& app, Group& parent, const protocol::RewardItem& reward, const RewardOptions& options) {
    const std::string title = titleOf(reward);
    Group& view = drawReward(app, parent, reward, title, options.withRareGlow);
    // Currencies return here and so never get an info bubble.
    if (currencyOf(reward)) {
        return {view, title};
    }
    if (options.withInfo && !title.empty()) {
        // On the picture, since a glow reaches far beyond it.
        popInfo::touch(app, view.get("icon"), DropsBubble{title});
    }
    // Pieces and their gems hand back an empty title, although the picture and the bubble have
    // used it; callers who need the name ask `titleOf`.
    return {view, reward.equipmentType != 0 ? "" : title};
}

Group& createPlayerhead(App& app, Group& parent, std::string_view frame) {
    return addIcon(parent, headFrame(app, frame));
}

Image& createPlayerHead(App& app, Node& placeholder, std::string_view frame) {
    // Stands in the placeholder's parent at the same position; the placeholder itself stays.
    return placeholder.parent()->addAt<Image>(placeholder.position(), headFrame(app, frame));
}

Group& createVipBadge(App& app, Group& parent, int level) {
    constexpr int glintFrames = 10;
    constexpr int cycleFrames = 70;
    constexpr double cycleMs = 2000;
    const Atlas& atlas = app.ui.atlas(playerHeadAtlas);
    std::vector<Frame> frames;
    for (int frame = 1; frame <= cycleFrames; ++frame) {
        // The glint has 10 pictures, and the last is repeated up to frame 70. Of a 2000 ms cycle
        // the glint takes about 290 ms, and the badge rests for the remainder.
        frames.push_back(atlas.frame(fmt::format("fx_vip_{:04}", std::min(frame, glintFrames))));
    }
    Group& badge = parent.add();
    badge.addAt<Sprite>({-7, 0}, std::move(frames), cycleMs);
    // There is one digit picture for each number from 0 to 9, so level 12 shows a 9.
    addPart(badge, "level", atlas.frame(fmt::format("num{}", std::clamp(level, 0, 9))), {15, 0});
    return badge;
}

Group& createHeroHead(App& app, Group& parent, std::string_view frame) {
    constexpr double headScale = 0.91;
    Group& icon = addIcon(parent, itemFrame(app, frame));
    icon.get("icon").setScale(headScale);
    return icon;
}

ui::SkeletonObject* createSoulEffect(App& app, int held, int needed, Group& target, bool secondLook, double scale) {
    // Looks for the glow of an earlier call, so this can be called after every change of the
    // amount without stacking effects.
    Handle glow = target.find<ui::SkeletonObject>("btnfx");
    // Holding exactly the needed amount is enough: 10 of 10 glows, 9 of 10 takes the glow away.
    if (held < needed) {
        glow.remove();
    } else if (!glow) {
        glow = app.ui.spineEditor.init(target, {.file = "spine/effects/btnfx", .scale = scale});
        // The next call finds the glow by this name. One that is already there is kept as it is,
        // whatever look or scale is asked for.
        glow->name = "btnfx";
        glow->setAnimation(0, secondLook ? "btn_fengmian" : "btn_chongzhi", true);
    }
    // Null while too little is held.
    return glow.get();
}

ui::ProgressBar& createBar(Group& parent, Vec2 position, double total, double current) {
    return parent.addAt<ui::ProgressBar>(position, "images/mask/missionBar_bg.png", "images/mask/missionBar_fg.png",
                                         total, current);
}

} // namespace torvane::icons

/*
 * Fills and places one info bubble for a target on screen. The constructor measures the target,
 * builds the layout that belongs to the bubble's kind, and visits the variant so that the matching
 * `fill` runs. Skill, monster, drop and opponent bubbles are first put beside the target and then
 * pushed back inside the screen, and two of them realign their arrow after that. Reward and shop
 * bubbles ignore the target and stand in the middle of the screen. Content y grows downward
 * throughout, so "above" means a smaller y.
 */
#include "shell/BubbleView.h"

#include <algorithm>

#include "base/Numbers.h"
#include "catalog/Catalog.h"
#include "client/ServerData.h"
#include "services/Analytics.h"
#include "shell/App.h"
#include "shell/Icons.h"
#include "ui/Context.h"
#include "ui/DigitBoard.h"
#include "ui/Kinds.h"
#include "ui/Toolkit.h"

namespace torvane {

namespace {

constexpr Vec2 bubbleShift{44, 32};
constexpr double screenMargin = 4;
constexpr double smallPortrait = 0.6;
constexpr double largePortrait = 0.75;

// Skills are numbered from 1. These two take their figure from other places than skills 1 and 2
// do.
constexpr int auraSkill = 3;
constexpr int lastSkill = 4;

/// What the aura gives, in percent.
double auraGain(const catalog::HaloParam& aura, int heroType) {
    // The hero type decides how the aura's factor reads as a percentage, because the same field is
    // a divisor for one type and a multiplier or a plain figure for others.
    switch (heroType) {
    case 2:
        // A divisor: 0.8 gives 1 / 0.8 - 1 = 0.25, shown as 25. The tolerance goes in before the
        // floor, or a result a hair under a whole number would lose a full percent.
        return std::floor((1 / aura.value - 1) * 100 + roundingTolerance);
    case 3:
        // A reduction, read from the second value: 0.85 gives 15.
        return (1 - aura.value2) * 100;
    case 4:
        return aura.value;
    default:
        // A multiplier: 1.2 gives 20.
        return (aura.value - 1) * 100;
    }
}

/// A whole piece's picture carries its name, which the bubble's title beside it already gives.
Group& withoutPieceName(Group& icon, const protocol::RewardItem& item) {
    // Gems of a piece keep their label, since there it holds the amount and not the name. The
    // label is hidden, not removed, and the same icon comes back so that the call can be nested.
    if (item.equipmentType != 0 && item.soulCount == 0) {
        icon.get("label").isVisible = false;
    }
    return icon;
}

/// The figure that a skill's description names.
double skillValue(const catalog::HeroRecord& hero, int skill) {
    // `value()` throws for a hero without a halo, so skill 3 may only be asked of heroes that have
    // one.
    if (skill == auraSkill) {
        return auraGain(hero.halo.value().haloParam, hero.heroType);
    }
    if (skill == lastSkill) {
        // The parameter lists skip the aura, so the fourth skill reads `skill3Params`. Hero types
        // other than 1 and 4 show the range of their halo instead.
        return hero.heroType == 1 || hero.heroType == 4 ? hero.skill3Params.at(0) : hero.halo.value().haloRange;
    }
    // Any number but 1, 3 and 4 reads as skill 2, and an empty parameter list throws.
    return (skill == 1 ? hero.skill1Params : hero.skill2Params).at(0);
}

} // namespace

// The target's box is taken once, in content coordinates, so the bubble does not follow a target
// that moves later.
BubbleView::BubbleView(Engine& engine, App& app, const Node& target, const Bubble& bubble)
    : Group(engine), app_(app), target_(Box::around(target.localToContent(), target.contentBounds().size())) {
    name = "bubble";
    // The variant's index is cast straight to `POP_ALL`, so the alternatives of `Bubble` and the
    // enumerators must keep the same order. The layout has to exist before `fill`, which looks its
    // nodes up by path.
    app.ui.layouts.buildInto(*this, "PoPUI", nameOf(static_cast<ui::POP_ALL>(bubble.index())));
    std::visit([this](const auto& content) { fill(content); }, bubble);
}

void BubbleView::fill(const SkillBubble& skill) {
    // Stands to the left of the target. Keeping the frame on screen may then change y, so the
    // arrow is set last, by the difference: a target at 20 and a bubble pushed down to 60 put it
    // at -40.
    setPosition({target_.left - width() / 2, target_.centre().y});
    keepOnScreen("grp.kuang");
    get("grp.kuang_jiantou").y = target_.centre().y - y;

    const auto hero = app_.catalog.heroList.getHeroAllInfo(app_.serverData, skill.heroId).value();
    // Rounded first: a difference of decimal factors, such as 1.005 - 1, has a tail within 14 digits.
    const double value = roundNearest(skillValue(hero, skill.skill) * 1000) / 1000;
    setLabel("grp.label",
             app_.language.format(fmt::format("{}skill{}Describe", skill.heroId, skill.skill), ui::plainNumber(value)));
}

void BubbleView::fill(const SoldierSkillBubble& skill) {
    standByTarget({});
    keepOnScreen("grp.kuang");
    setLabel("grp.label1", skill.name);
    setLabel("grp.label2", skill.description);
}

void BubbleView::fill(const MonsterBubble& monster) {
    standByTarget(bubbleShift);
    keepOnScreen("others.kuang");
    Image& head = ui::changePic(get("info.head"), app_.ui.atlas(icons::avatarAtlas), monster.unitId);
    // The negative x scale mirrors the portrait.
    head.xScale = -smallPortrait;
    head.yScale = smallPortrait;
    setLabel("info.label1", app_.language[monster.unitId + "name"]);
    setLabel("info.label2", app_.language["lv"] + " " + (monster.level ? std::to_string(*monster.level) : "???"));
    setLabel("info.label3", app_.language[monster.unitId]);
}

void BubbleView::fill(const DropsBubble& drop) {
    constexpr double arrowBelow = 77;
    constexpr double arrowAbove = -90;
    const bool isAbove = isAboveTarget();
    // The vertical shift changes sign with the side, so it draws the bubble 32 towards the target
    // either way.
    standByTarget({bubbleShift.x, isAbove ? bubbleShift.y : -bubbleShift.y});
    keepOnScreen("others.kuang");

    Node& arrow = get("others.kuang_jiantou");
    // Converted only after the bubble has been kept on screen, because that can move it sideways
    // and the arrow must still point at the target's centre.
    arrow.setPosition({arrow.parent()->contentToLocal(target_.centre()).x, isAbove ? arrowBelow : arrowAbove});
    arrow.rotation = isAbove ? 90 : -90;
    setLabel("info.label1", textOf(drop.nameKey));
    setLabel("info.label2", textOf(drop.nameKey + "Describe"));
}

void BubbleView::fill(const AttackBubble& attack) {
    constexpr double lift = 150;
    standByTarget({0, -lift});
    keepOnScreen("others.kuang");
    app_.flurry.add("PVPOpponentDetail");

    const protocol::Opponent& opponent = attack.opponent;
    const protocol::General& player = opponent.accountgeneral;
    setLabel("info.label1", player.name);
    setLabel("info.label2", app_.language["lv"] + std::to_string(player.level));
    setLabel("others.hero", app_.language["opponent_hero"]);
    ui::replacePic(get("info.head"), icons::createPlayerhead(app_, *this, player.profile)).setScale(largePortrait);
    ui::replacePic(get("info.hero"), add<ui::DigitBoard>(ui::DigitOptions{.left = true})).showNumber(opponent.rank);
    // An opponent's hero that the catalogue lacks leaves the layout's own picture in place.
    if (const std::string hero = catalog::heroName(opponent.hero.heroType); app_.catalog.heroList.find(hero)) {
        ui::replacePic(get("hero.neikuang"), icons::createHeroIcon(app_, *this, hero, opponent.hero.soulLevel))
            .setScale(smallPortrait);
    }
    fillSquads(opponent.defendTeam);
}

void BubbleView::fillSquads(const protocol::Team& team) {
    constexpr int squadCount = 3;
    // All three squads get their heading, even when the opponent's team has fewer.
    for (int number = 1; number <= squadCount; ++number) {
        setLabel(fmt::format("others.team{}", number), fmt::format("{} {}", app_.language["team"], number));
    }
    for (const protocol::Squad& squad : team.teamList) {
        int index = 0;
        for (const protocol::TeamSoldier& soldier : squad.soldierList) {
            // The place number goes up for each soldier, drawn or not, so an unknown unit leaves a
            // gap and the others keep their places. The third soldier of squad 2 goes to
            // "team2.place3"; one without a place is left out.
            const Node* place = find(fmt::format("team{}.place{}", squad.teamNumber, ++index));
            const std::string unitId = catalog::soldierName(soldier.type);
            if (place && app_.catalog.soldierList.find(unitId)) {
                // Added to the place's parent, so that the place's position can be used unchanged.
                UnitIcon& icon = icons::createSoldierIcon(app_, *place->parent(), unitId, soldier.level,
                                                          soldier.soulLevel.value_or(0));
                icon.setPosition(place->position());
                icon.setScale(largePortrait);
            }
        }
    }
}

void BubbleView::fill(const DayRewardsBubble& day) {
    fillItem(withoutPieceName(icons::createImage(app_, *this, day.item).view, day.item), icons::titleOf(day.item));
    setLabel("info.label3", app_.language.format("day_rewardsInfoTitle", day.day));
}

void BubbleView::fill(const PvpShopBubble& offer) {
    // A whole piece goes by its own name; only gems are described as gems.
    const catalog::ItemId id{offer.item.herotype, offer.item.equipmentType, offer.item.equiomentQuality};
    fillItem(withoutPieceName(icons::createImage(app_, *this, offer.item).view, offer.item),
             offer.item.soulCount > 0 ? id.soulId() : id.text());
    offerPurchase(offer.buy);
}

void BubbleView::fill(const MenuShopBubble& offer) {
    // A gem count of 0 marks a plain item. It is drawn at level 1, which carries no badge.
    fillItem(offer.soulGem == 0 ? icons::createItemsIcon(app_, *this, offer.imageName, 1)
                                : icons::createSoul(app_, *this, offer.imageName, offer.soulGem),
             offer.imageName);
    offerPurchase(offer.buy);
}

void BubbleView::fillItem(Group& icon, const std::string& nameKey) {
    setPosition(engine().centre());
    ui::replacePic(get("info.head_bgB"), icon);
    setLabel("info.label1", textOf(nameKey + "Describe"));
    setLabel("info.label2", textOf(nameKey));
}

void BubbleView::offerPurchase(std::function<void()> buy) {
    // The bubble is taken away before the purchase starts.
    app_.ui.onClick(get<ui::Button>("btn_ok"), [this, buy = std::move(buy)] {
        remove();
        callIfSet(buy);
    });
}

void BubbleView::setLabel(std::string_view path, std::string text) {
    get<ui::Label>(path).setText(std::move(text));
}

/// Goods are named by the server, which may know some that this version does not.
std::string BubbleView::textOf(const std::string& key) const {
    return app_.language.find(key).value_or("");
}

bool BubbleView::isAboveTarget() const {
    // A target in the lower half, or exactly in the middle, has its bubble above it, where there
    // is more room.
    return target_.centre().y >= engine().centre().y;
}

void BubbleView::standByTarget(Vec2 shift) {
    // Puts the bubble's edge against the target's before the shift: with the target's top at 500
    // and a height of 200, the middle lies at 400.
    const double middle = isAboveTarget() ? target_.top - height() / 2 : target_.bottom + height() / 2;
    setPosition(Vec2(target_.centre().x, middle) + shift);
}

void BubbleView::keepOnScreen(std::string_view framePath) {
    // Measures the frame where it now stands, so the bubble must be placed first. Each side adds
    // only its overshoot: a left edge at -10 moves the bubble 14 to the right, which leaves the
    // margin of 4.
    const Box frame = get(framePath).contentBounds();
    x += std::max(0.0, screenMargin - frame.left) - std::max(0.0, frame.right + screenMargin - engine().width());
    y += std::max(0.0, screenMargin - frame.top) - std::max(0.0, frame.bottom + screenMargin - engine().height());
}

} // namespace torvane

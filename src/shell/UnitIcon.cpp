/*
 * Builds a unit's portrait from named child nodes and later finds its optional parts again by
 * those names, so it keeps no pointers to them. The unit id alone tells hero from soldier, which
 * decides the frame, the tag's depth and the lock picture. Level changes and locking work on
 * different children, so neither undoes the other.
 */
#include "shell/UnitIcon.h"

#include "catalog/SoldierCatalog.h"
#include "shell/Icons.h"
#include "ui/Context.h"
#include "ui/Toolkit.h"

namespace torvane {

namespace {

constexpr double heroBadgeScale = 1.12;
constexpr Vec2 classMarkPlace{-29, 30};

/// How far the level tag lies below the portrait's top edge.
constexpr double soldierTagDepth = 18;
constexpr double heroTagDepth = 17;
/// Of the tag's plate, left and right of its word together.
constexpr double tagPadding = 8;

} // namespace

// `unitId_` is set before `icon_`, since isHero() reads it to choose the frame: a hero's id as it
// stands, or a soldier's id with its stage, as in "soldier3_1".
UnitIcon::UnitIcon(Engine& engine, ui::Context& context, std::string unitId, int soulLevel, double pictureScale)
    : Group(engine),
      context_(context),
      avatars_(context.atlas(icons::avatarAtlas)),
      unitId_(std::move(unitId)),
      icon_(
          add<Image>(avatars_, isHero() ? unitId_ : fmt::format("{}_{}", unitId_, catalog::soldierStage(soulLevel)))) {
    name = unitId_;
    icon_.name = "icon";
    icon_.setScale(pictureScale);
    // A hero's soul levels start at 1, a soldier's at 0.
    if (Image* badge = icons::addSoulBadge(*this, isHero() ? soulLevel - 1 : soulLevel); badge && isHero()) {
        badge->setScale(heroBadgeScale);
    }
}

bool UnitIcon::isHero() const {
    return unitId_.starts_with("hero");
}

Group& UnitIcon::addLevelTag() {
    return addTag(fmt::format("{} {}", context_.language["lv"], level));
}

Group& UnitIcon::addTag(std::string text) {
    // At a height of 100 and a scale of 0.8 the top edge is at -40, so a hero's tag sits at -23.
    const double top = -icon_.height() * icon_.yScale / 2;
    Group& tag = addAt({0, top + (isHero() ? heroTagDepth : soldierTagDepth)});
    tag.name = "lv";
    Image& plate = tag.add<Image>(avatars_, "lvBg");
    plate.name = "bg";
    ui::Label& value = context_.addLabel(tag, {2, 0}, std::move(text), 16);
    value.name = "value";
    value.style.maxWidth = plate.width() - tagPadding;
    return tag;
}

void UnitIcon::addClassMark(std::string_view frame) {
    addAt<Image>(classMarkPlace, avatars_, frame).name = "index";
}

void UnitIcon::refreshLevel(int newLevel) {
    if (Node* tag = find("lv")) {
        // The tag is made anew, which also replaces a word from addTag(). At level 0 it is hidden,
        // not dropped, so that a later call still finds it.
        tag->remove();
        level = newLevel;
        addLevelTag().isVisible = level > 0;
    }
}

void UnitIcon::lock() {
    // Keeps a second lock() from stacking another cover.
    unlock();
    setGrey(ui::lockedGrey);
    Image& cover = add<Image>(avatars_, isHero() ? "lockheroboard" : "lockboard");
    cover.name = "locked";
    cover.setScale(icon_.xScale);
}

void UnitIcon::unlock() {
    setGrey(0);
    Handle(find("locked")).remove();
}

void UnitIcon::setGrey(double amount) {
    icon_.desaturation = amount;
    if (Node* mark = find("index")) {
        mark->desaturation = amount;
    }
}

} // namespace torvane

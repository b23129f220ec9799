/*
 * Draws one chapter's map from its scenery and the player's progress. The constructor adds the
 * sky, the elements behind the points, the level points and the elements over them, in that order,
 * which is also the order of drawing. Treasures, clouds and points read their state through
 * section() while they are built, so later progress shows only on a new Landscape. Choices leave
 * through the callbacks in LandscapeOptions.
 */
#include "screens/home/Landscape.h"

#include "screens/home/MapBGs.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using Kind = MapElement::Kind;

constexpr const char* commonAtlas = "spine/map/map_common";
constexpr Vec2 skeletonOffset{5, 5};
constexpr Vec2 chestOffset{5, 15};
constexpr Vec2 purseOffset{5, 25};
// With any other value in a section's openBox its treasure is left off the map.
constexpr int stillShut = 1;
constexpr int mostStars = 3;
constexpr double cloudDelayMs = 500;
constexpr double cloudLiftMs = 3000;
constexpr int cloudDrift = 100;

} // namespace

// The chapter is read from options_, since options has been moved from by then. This relies on
// options_ being declared before scenery_.
Landscape::Landscape(Engine& engine, App& app, LandscapeOptions options)
    : Group(engine), app_(app), options_(std::move(options)), scenery_(app.keep<MapBGs>().of(options_.chapter)) {
    addAt<Rect>(size * 0.5, size, scenery_.sky);
    for (const MapElement& element : scenery_.behindPoints) {
        addElement(element);
    }
    addMapPoints();
    for (const MapElement& element : scenery_.overPoints) {
        addElement(element);
    }
}

const protocol::Section* Landscape::section(int level) const {
    return app_.serverData.section(options_.chapter, level, options_.isElite);
}

void Landscape::addElement(const MapElement& element) {
    switch (element.kind) {
    case Kind::Picture:
    case Kind::MirroredPicture:
        addPicture(element);
        break;
    case Kind::Effect:
        addEffect(element);
        break;
    case Kind::Chest:
    case Kind::Purse:
        addTreasure(element);
        break;
    case Kind::Cage:
        addCage(element);
        break;
    case Kind::Cloud:
        addCloud(element);
        break;
    }
}

Node& Landscape::addPicture(const MapElement& element) {
    auto& picture = add<Image>(app_.ui.atlas(scenery_.atlas), element.name);
    // The data gives the top left corner, while a picture is placed by its centre: a 40 by 20
    // frame at (100, 50) goes to (120, 60). Mirroring turns it about that centre, so it covers the
    // same area.
    picture.setPosition(element.position + picture.frame().size * 0.5);
    picture.xScale = element.kind == Kind::MirroredPicture ? -1 : 1;
    return picture;
}

ui::SkeletonObject& Landscape::addSkeleton(const MapElement& element, const std::string& atlas, Vec2 offset) {
    auto& skeleton = app_.ui.spineEditor.init(*this, {"spine/map/" + element.name, atlas}, element.position + offset);
    // Puts back the number that was split off the name when the scenery was read, so that chests
    // of different levels keep different names. Level 0 means there was none.
    skeleton.name = element.level > 0 ? fmt::format("{}_{}", element.name, element.level) : element.name;
    return skeleton;
}

void Landscape::addEffect(const MapElement& element) {
    ui::SkeletonObject& effect = addSkeleton(element, scenery_.atlas, skeletonOffset);
    // The sky's clouds have a second, stormy look for the elite mode.
    effect.setAnimation(0, options_.isElite && effect.hasAnimation("fx_loop2") ? "fx_loop2" : "fx_loop", true);
}

// A treasure has three outcomes. Once opened it is not drawn; while the next level is unreached it
// idles in "loop" and takes no touch; after that it plays "click" and can be opened. A chest of
// level 3 thus waits for a section of level 4.
void Landscape::addTreasure(const MapElement& element) {
    const int level = element.level;
    if (const protocol::Section* own = section(level); own && own->openBox != stillShut) {
        return;
    }
    const bool isPurse = element.kind == Kind::Purse;
    ui::SkeletonObject& treasure = addSkeleton(element, commonAtlas, isPurse ? purseOffset : chestOffset);
    const bool isEarned = section(level + 1) != nullptr;
    treasure.setAnimation(0, isEarned ? "click" : "loop", true);
    if (!isEarned) {
        return;
    }
    onTouchBegan(treasure, [this, &treasure] {
        // The flag is shared by all treasures of the landscape, so a second touch, on this one or
        // another, does nothing until the running "end" has finished.
        if (!std::exchange(isOpeningTreasure_, true)) {
            treasure.setAnimation(0, "end", false);
        }
    });
    treasure.onComplete = [this, &treasure, level, isPurse](int, int) {
        // The handler is in place while "click" loops too, so it must make sure that it is "end"
        // that has completed.
        if (treasure.currentAnimation(0) == "end") {
            treasure.remove();
            isOpeningTreasure_ = false;
            options_.onTreasure(level, isPurse);
        }
    };
}

void Landscape::addCage(const MapElement& element) {
    if (options_.isElite) {
        return;
    }
    const auto& unlocks = app_.catalog.soldierList.unlockList();
    // A cage's level is matched with the id of a soldier unlock. The cage is empty once that
    // soldier has a level above 0; a missing unlock or soldier counts as still captive.
    const auto unlock = std::ranges::find(unlocks, element.level, &catalog::SoldierUnlock::id);
    const auto* prisoner = unlock == unlocks.end() ? nullptr : app_.serverData.soldiers.find(unlock->soldierID);
    const bool isFree = prisoner && prisoner->level > 0;
    addSkeleton(element, commonAtlas, skeletonOffset).setAnimation(0, isFree ? "empty" : "loop", true);
}

// For a cloud of level 4: while level 4 is unreached it stays put; when level 4 is reached, still
// marked `first`, and level 5 is not, it is drawn and then drifts off and fades; in other cases it
// is not drawn.
void Landscape::addCloud(const MapElement& element) {
    const protocol::Section* beneath = section(element.level);
    if (section(element.level + 1) || (beneath && !beneath->first)) {
        return;
    }
    Node& cloud = addPicture(element);
    cloud.name = fmt::format("cloud_{}", element.level);
    if (beneath) {
        Random& random = engine().random();
        engine().timers().tween(cloud, {.time = cloudLiftMs,
                                        .delay = cloudDelayMs,
                                        .x = cloud.x + random.between(-cloudDrift, cloudDrift),
                                        .y = cloud.y + random.between(-cloudDrift, cloudDrift),
                                        .alpha = 0,
                                        .easing = Easing::OutSine});
    }
}

void Landscape::addMapPoints() {
    const std::string table = fmt::format("chapter{}", options_.chapter);
    // A chapter without a table of its own borrows that of chapter 1. The table must hold a point
    // for each level, as the loop below looks them all up by name.
    app_.ui.layouts.buildInto(*this, "MapPoints", app_.ui.layouts.hasTable("MapPoints", table) ? table : "chapter1");
    for (int level = 1; level <= catalog::levelsPerChapter; ++level) {
        setUpPoint(level);
    }
}

Group& Landscape::point(int level) const {
    return get<Group>(fmt::format("mapPoints.point{}", level));
}

// A point shows one of three faces: the lock when unreached, "game_on" when reached without a
// star, "game_off" with its stars when won. Two stars fill slots 1 and 2 of the three.
void Landscape::setUpPoint(int level) {
    Group& marker = point(level);
    const protocol::Section* reached = section(level);
    const int stars = reached ? reached->star : 0;
    const bool isNext = reached && stars == 0;
    marker.get<ui::Label>("number").setText(level);
    marker.get("game_lock").isVisible = !reached;
    marker.get("game_on").isVisible = isNext;
    marker.get("game_off").isVisible = marker.get("stars").isVisible = stars > 0;
    for (int slot = 1; slot <= mostStars; ++slot) {
        marker.get(fmt::format("stars.slot{}.star", slot)).isVisible = slot <= stars;
    }
    if (isNext) {
        // A marker's x counts from the group of points, so the group's own x is added to get a
        // place on the landscape. Should several levels be reached but not won, the highest one
        // stands.
        nextLevelX_ = marker.parent()->x + marker.x;
        app_.ui.spineEditor.createEffect(marker, {"spine/map/mapbtn_next", commonAtlas}, "loop", {}, {.loop = true})
            .toBack();
    }

    const Action choose = [this, level] { options_.onLevel(level); };
    // Both faces get the same action, since either may be the one on show. The state in front of
    // the marker's name keeps their help entries apart.
    for (const std::string state : {"game_on", "game_off"}) {
        torvane::onTap(marker.get(state), choose);
        app_.help.addBtn(marker.get(state), state + marker.name, choose);
    }
}

void Landscape::flashPoint(int level) {
    app_.ui.spineEditor.createEffect(point(level), {"spine/map/mapbtn_click", commonAtlas}, "click");
}

} // namespace torvane

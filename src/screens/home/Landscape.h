#pragma once

#include <functional>
#include <optional>

#include "engine/Node.h"

namespace torvane {

namespace protocol {
struct Section;
}
namespace ui {
class SkeletonObject;
}
class App;
struct MapElement;
struct MapScenery;

/// What a landscape shows, and whom it tells when something on it is chosen.
struct LandscapeOptions {
    int chapter = 1;
    bool isElite = false;
    std::function<void(int level)> onLevel;
    /// A purse or a chest has sprung open and gone.
    std::function<void(int level, bool isPurse)> onTreasure;
};

/// One chapter in one mode as the player has left it: scenery, level points, treasures, cages and clouds.
class Landscape final : public Group {
public:
    static constexpr Vec2 size{1900, 768};

    Landscape(Engine& engine, App& app, LandscapeOptions options);

    /// Where the level to play next lies; none when every level reached is won.
    std::optional<double> nextLevelX() const { return nextLevelX_; }

    /// Answers a tap on a level's point with a ripple.
    void flashPoint(int level);

private:
    void addElement(const MapElement& element);
    Node& addPicture(const MapElement& element);
    ui::SkeletonObject& addSkeleton(const MapElement& element, const std::string& atlas, Vec2 offset);
    void addEffect(const MapElement& element);
    void addTreasure(const MapElement& element);
    void addCage(const MapElement& element);
    void addCloud(const MapElement& element);
    void addMapPoints();
    void setUpPoint(int level);

    Group& point(int level) const;
    /// Null until the level is reached.
    const protocol::Section* section(int level) const;

    App& app_;
    LandscapeOptions options_;
    const MapScenery& scenery_;
    std::optional<double> nextLevelX_;
    bool isOpeningTreasure_ = false;
};

} // namespace torvane

#pragma once

#include <vector>

#include "engine/Node.h"

namespace torvane {

struct Atlas;

namespace battle {
class Role;
}

/// The whole battlefield in small, at the top of the screen: its buildings, the hero and every enemy.
class ProgressStrip {
public:
    ProgressStrip(Group& progress, const Atlas& atlas, double fieldWidth);

    /// The icon of a castle or a tower stays for the whole battle.
    void addBuilding(const battle::Role& building);
    void addEnemy(const battle::Role& enemy);
    void setHero(const battle::Role& hero);
    void update();

private:
    struct Marker {
        Node* icon;
        Handle<const battle::Role> role;
    };

    Node& addIcon(std::string_view frame, const battle::Role& role, double y);
    double stripX(double fieldX) const;

    Group& progress_;
    const Atlas& atlas_;
    double fieldWidth_;
    std::vector<Marker> markers_;
};

} // namespace torvane

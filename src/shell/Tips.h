#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace torvane {

class App;

/// Why one soldier, hero, piece or castle skill deserves a look: each counter is 0 or 1.
struct ItemTips {
    int level = 0; ///< It has never been upgraded.
    int soul = 0;  ///< There are gems enough to advance it.
    std::array<int, 4> skill{};

    int tips() const;
};

/// The counters of one roster screen.
class AreaTips {
public:
    /// By "soldier3", "hero2", "zs_wuqi_02" or "castle_5"; all 0 for any other key.
    ItemTips operator[](std::string_view key) const;
    int tips() const;

private:
    friend class Tips;

    std::map<std::string, ItemTips, std::less<>> items_;
};

/// The red dots: it counts what is worth doing in the roster, and draws badges on any control.
class Tips {
public:
    explicit Tips(App& app) : app_(app) {}

    AreaTips soldier;
    AreaTips hero;
    AreaTips equipment;
    AreaTips castle;

    /// These count anew from the mirror. They draw nothing.
    void resetTable();
    void resetSoldierTable();
    void resetHeroTable();
    void resetEquipmentTable();
    void resetCastleTable();

    /// Replaces the badge on the host's top-right corner by one with the number, or by none for 0.
    void refreshOnce(Group& host, int count) const;

    /// The same with "!".
    void refreshOnceWithoutNumber(Group& host, bool isShown) const;

private:
    int isUnraised(int level) const;
    void setBadge(Group& host, const std::string& text) const;

    App& app_;
};

} // namespace torvane

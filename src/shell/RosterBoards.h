#pragma once

#include <functional>
#include <string>
#include <vector>

namespace torvane {

class App;
class Group;

namespace catalog {
struct HeroRecord;
struct ItemRecord;
struct SoldierRecord;
} // namespace catalog

// Like every modal popup, each of these is refused, and null, while another is open. A popup outlives a change of
// scene: wrap a screen's action in its whileAlive().

/// A question under a row of up to five soldiers.
Group* showPopup_soldierUnlock(App& app, const std::string& text, const std::vector<std::string>& soldierNames,
                               std::function<void()> onOk);

/// The offer to unlock a soldier, with its portrait, stats and price. The action runs once the board has gone.
Group* showShortUnlockSoldierBoard(App& app, const std::string& soldierName,
                                   std::function<void(const std::string& soldierName)> unlock);

/// The modal comparison of a piece, a soldier or a hero before and after an advancement.
Group* showAdvanced(App& app, const catalog::ItemRecord& before, const catalog::ItemRecord& after);
Group* showAdvanced(App& app, const catalog::SoldierRecord& before, const catalog::SoldierRecord& after);
Group* showAdvanced(App& app, const catalog::HeroRecord& before, const catalog::HeroRecord& after);

/// The two columns of that comparison, "s1" and "s2", as a new group at the origin of `parent`.
Group& addComparison(App& app, Group& parent, const catalog::ItemRecord& before, const catalog::ItemRecord& after);
Group& addComparison(App& app, Group& parent, const catalog::SoldierRecord& before,
                     const catalog::SoldierRecord& after);
Group& addComparison(App& app, Group& parent, const catalog::HeroRecord& before, const catalog::HeroRecord& after);

} // namespace torvane

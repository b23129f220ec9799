#pragma once

#include <functional>
#include <string>

namespace torvane {

class App;
class Group;

namespace catalog {
struct HeroRecord;
struct ItemRecord;
struct SoldierRecord;
} // namespace catalog

/// The offer to unlock a soldier, with its portrait, stats and price. The action runs once the board has gone. Like
/// every modal popup, it is refused, and null, while another is open.
Group* showShortUnlockSoldierBoard(App& app, const std::string& soldierName,
                                   std::function<void(const std::string& soldierName)> unlock);

/// The modal comparison of a piece, a soldier or a hero before and after an advancement.
Group* showAdvanced(App& app, const catalog::ItemRecord& before, const catalog::ItemRecord& after);
Group* showAdvanced(App& app, const catalog::SoldierRecord& before, const catalog::SoldierRecord& after);
Group* showAdvanced(App& app, const catalog::HeroRecord& before, const catalog::HeroRecord& after);

} // namespace torvane

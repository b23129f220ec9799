#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace torvane {

class App;
class SoulBar;
namespace catalog {
struct SoldierRecord;
}
namespace protocol {
struct SoldierProgress;
}

/// The roster's view of one soldier: its figure, abilities, stats, soul bar and the price of its next level.
class SoldierPanel final : public Group {
public:
    /// It is hidden until it has a soldier to show.
    SoldierPanel(Engine& engine, App& app, std::function<void(int gemsLeft)> advance);

    void show(const protocol::SoldierProgress& own, bool isInTeam);
    void celebrateLevel();

private:
    void drawFigure(const catalog::SoldierRecord& soldier);
    void drawAbilities(const catalog::SoldierRecord& soldier);
    void drawStats(const catalog::SoldierRecord& soldier);

    App& app_;
    Handle<SoulBar> soulBar_;
    /// The skeleton on show, which runs on undisturbed while it stays the same.
    std::string figureFile_;
};

} // namespace torvane

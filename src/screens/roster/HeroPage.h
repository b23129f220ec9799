#pragma once

#include <string>

#include "catalog/HeroCatalog.h"
#include "engine/Node.h"

namespace torvane {

class App;
class OriginalScene;
class SoulBar;
namespace protocol {
struct HeroProgress;
}
namespace ui {
class SkeletonObject;
}

/// One hero's page: its figure, equipment, stats, skills and soul bar, and the upgrades that are bought on it.
class HeroPage final : public Group {
public:
    /// The screen shows the popups, and is refreshed after each upgrade. The mirror must hold the hero.
    HeroPage(Engine& engine, App& app, OriginalScene& screen, int heroType);

    /// Draws everything from the mirror. Pieces, stats and the soul bar wait for the equipment.
    void refresh();

private:
    void wireSkill(int skill);
    void wireSlot(int equipmentType);

    void drawLevel();
    void drawSkill(int skill);
    void drawSlot(int equipmentType);
    void drawStats();
    void drawSoul();

    void openSlot(int equipmentType);
    void raiseLevel();
    void upgradeHeroSkill(int skill);
    void saveHeroes();
    void advance(int gemsLeft);
    void showSaved();

    protocol::HeroProgress& hero() const;
    int price(catalog::HeroUpgrade kind, int level) const;
    Group& skillRow(int skill) const;
    Group& slot(int equipmentType) const;
    /// Quality 0 when nothing is worn there.
    catalog::ItemId worn(int equipmentType) const;

    App& app_;
    OriginalScene& screen_;
    int heroType_;
    Handle<ui::SkeletonObject> figure_;
    Handle<SoulBar> soulBar_;
    /// What the soul bar was drawn from, so that a press after a refused advancement asks for the same one again.
    catalog::HeroRecord shown_;
};

} // namespace torvane

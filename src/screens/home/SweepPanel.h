#pragma once

#include <vector>

#include "catalog/Drops.h"
#include "engine/Node.h"

namespace torvane {

class App;
class ScrollView;

/// What one sweep gave. A piece that the player had already stands here as its soul gems.
struct SweepLoot {
    int coins = 0;
    int diamonds = 0;
    std::vector<catalog::DroppedItem> items;
};

/// Tells a run's rewards one sweep after the other, in front of everything. Once it has told them all, a tap beside it
/// closes it.
class SweepPanel final : public Group {
public:
    /// The panel goes when `scene` does.
    SweepPanel(Engine& engine, App& app, const Owner& scene, std::vector<SweepLoot> loots);

private:
    void showNext();
    void addRow(const SweepLoot& loot, size_t number);
    void addIcons(Group& panel, const SweepLoot& loot);
    void complete();
    /// Builds a table of the layout at the end of the list, and scrolls to it.
    Group& append(std::string_view table, double height);

    App& app_;
    std::vector<SweepLoot> loots_;
    ScrollView* list_ = nullptr;
    size_t shown_ = 0;
    double listHeight_ = 0;
};

} // namespace torvane

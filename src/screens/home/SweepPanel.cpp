/*
 * Shows a run's loot as a growing list on top of a dark veil. A timer drives it: each tick appends
 * the next row and scrolls down to it, and the tick after the last row adds the closing mark and
 * lets the veil be tapped. Rows and mark share one running height, which places the next part and
 * sizes the scroll area.
 */
#include "screens/home/SweepPanel.h"

#include "engine/ScrollView.h"
#include "shell/InfoBubbles.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr const char* layout = "MapOverlayUI";
constexpr double veilOpacity = 0.5;
constexpr double rowMs = 800;
constexpr double scrollMs = 500;
constexpr double rowStartAlpha = 0.2;
constexpr double rowHeight = 200;
constexpr double markHeight = 100;
constexpr int iconsPerLine = 5;
constexpr Vec2 iconSpacing{95, 100};
constexpr double iconScale = 0.8;

// Diamonds are kept apart from the items but take one icon, whatever their number. This has to
// agree with the list that `addIcons` builds.
int iconCount(const SweepLoot& loot) {
    return static_cast<int>(loot.items.size()) + (loot.diamonds > 0 ? 1 : 0);
}

Node& addIcon(App& app, Group& panel, const catalog::DroppedItem& item) {
    switch (item.cate) {
    case catalog::DropCate::Soul:
        return icons::createSoul(app, panel, item.name, item.num);
    case catalog::DropCate::Equipment:
        return panel.add<Image>(app.ui.atlas(icons::itemAtlas), item.name);
    default:
        return icons::createCoins(app, panel, item.name, item.num);
    }
}

} // namespace

SweepPanel::SweepPanel(Engine& engine, App& app, const Owner& scene, std::vector<SweepLoot> loots)
    : Group(engine), app_(app), loots_(std::move(loots)) {
    name = "sweepPanel";
    auto& veil = add<Rect>(engine.size(), Color::black(veilOpacity));
    veil.name = "veil";
    // The veil keeps touches from what lies behind. The frame swallows its own as well, so a tap
    // on the list does not count as one on the veil.
    veil.swallowTouches();
    app.ui.layouts.buildInto(*this, layout, "sweep");
    get("frame").swallowTouches();
    Node& area = get("list");
    list_ = &ui::replacePic(area, add<ScrollView>(ScrollOptions{.size = {area.width(), area.height()}}));

    // The panel stands on a layer of its own and not in the scene, so it checks on every frame
    // whether the scene is still there.
    engine.onFrame.connect(*this, [this, scene = scene.watch()] {
        if (!scene.alive()) {
            remove();
        }
    });
    showNext();
    // The first row is shown at once, so as many ticks as there are sweeps leave one over for the
    // closing mark. Three sweeps give rows at 0, 800 and 1600 ms and the mark at 2400 ms.
    engine.timers().every(
        *this, rowMs, [this] { showNext(); }, static_cast<int>(loots_.size()));
}

void SweepPanel::showNext() {
    if (shown_ < loots_.size()) {
        addRow(loots_[shown_], shown_ + 1);
        ++shown_;
    } else {
        complete();
    }
}

Group& SweepPanel::append(std::string_view table, double height) {
    Group& part = app_.ui.layouts.build(list_->content(), layout, table);
    // The height so far is the new part's place, so it is read before it grows. After rows of 200
    // and 300 the third part stands at 500.
    part.setPosition({list_->options().size.x / 2, listHeight_});
    listHeight_ += height;
    list_->setScrollHeight(listHeight_);
    list_->scrollTo({0, list_->limits().top}, scrollMs);
    return part;
}

void SweepPanel::addRow(const SweepLoot& loot, size_t number) {
    const bool isTall = iconCount(loot) > iconsPerLine;
    Group& row = append(isTall ? "tallRow" : "row", rowHeight + (isTall ? iconSpacing.y : 0));
    row.name = "row";
    row.get<ui::Label>("head.bg1.label1").setText(app_.language.format("sweepNums", number));
    row.get<ui::Label>("head.info.label1").setText(loot.coins);
    row.get("head.none").isVisible = iconCount(loot) == 0;
    addIcons(row.get<Group>("bg2"), loot);
    row.alpha = rowStartAlpha;
    engine().timers().tween(row, {.time = rowMs, .alpha = 1});
}

void SweepPanel::addIcons(Group& panel, const SweepLoot& loot) {
    std::vector<catalog::DroppedItem> items = loot.items;
    if (loot.diamonds > 0) {
        items.push_back({catalog::DropCate::Diamond, "diamond", loot.diamonds});
    }
    // Lines are centred on the panel. Seven icons make `lastLine` 1, so the lines stand at -50 and
    // 50; up to five icons stay on one line at 0. Columns run from -2 to 2, which is -190 to 190
    // across.
    const int lastLine = (iconCount(loot) - 1) / iconsPerLine;
    for (int index = 0; index < std::ssize(items); ++index) {
        Node& icon = addIcon(app_, panel, items[index]);
        const int column = index % iconsPerLine - iconsPerLine / 2;
        const int line = index / iconsPerLine;
        icon.name = items[index].name;
        icon.setPosition({column * iconSpacing.x, (line - lastLine / 2.0) * iconSpacing.y});
        icon.setScale(iconScale);
        popInfo::touch(app_, icon, DropsBubble{items[index].name});
    }
}

void SweepPanel::complete() {
    append("complete", markHeight).name = "complete";
    // Connected only now, so a tap cannot close the panel while rows are still to come.
    torvane::onTap(get("veil"), [this] { remove(); });
}

} // namespace torvane

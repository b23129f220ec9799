/*
 * Lists the pieces of one slot as tiles and sets the stats of the tapped one beside those of the
 * worn one. worn_ gives the hero and the slot for the tiles, and a quality of 0 in it means that
 * the slot is empty. A tap fills chosen_; equip() sends that choice, and worn_ takes it over only
 * when the reply is in.
 */
#include "screens/roster/SceneItemOverlay.h"

#include "screens/roster/RosterParts.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

// The order must match the values in statsOf(), because rows and stats are paired by index.
constexpr std::array statRows{"atk", "hp", "skill1", "skill2", "skill3", "skill4"};
using Stats = std::array<int, statRows.size()>;

constexpr int tilesPerRow = 5;
constexpr Vec2 firstTile{60, 55};
constexpr double tileSpacing = 110;

struct Verdict {
    std::string_view arrow;
    Color color;
};

constexpr Verdict worse{"redarrow", {1, 0, 0}};
constexpr Verdict equal{"whitearrow", {1, 1, 1}};
constexpr Verdict better{"greenarrow", {0.14, 1, 0}};

Stats statsOf(const App& app, catalog::ItemId id) {
    // An empty slot counts as zeros, so the whole of a chosen piece's stats shows as its gain.
    if (id.quality == 0) {
        return {};
    }
    const auto item = app.catalog.itemList.getItemInfo(app.serverData, id).value();
    return {item.atk, item.hp, item.skillEX[0], item.skillEX[1], item.skillEX[2], item.skillEX[3]};
}

Vec2 placeOf(int quality) {
    // Qualities start at 1, places at 0: quality 5 ends the first row at (500, 55), and quality 6
    // opens the second at (60, 165).
    return firstTile + Vec2((quality - 1) % tilesPerRow, (quality - 1) / tilesPerRow) * tileSpacing;
}

} // namespace

void SceneItemOverlay::createUI() {
    app.ui.layouts.buildInto(mainGroup(), "ItemOverlayUI", "contents");
    onTouchBegan(view().get("bg"), [this] { close(); });
    // Touches on the panel must stop here, or they could reach the backdrop, which closes the
    // overlay.
    node("itembg").swallowTouches();
    onClick("close", [this] { close(); });
    app.help.addBtn(onClick("choosed.btn_equip", [this] { equip(); }), "equiped");
    app.help.addBtn(onClick("equiped.btn_items", [this] { app.scenes.gotoScene("SceneItems"); }), "itemUp");
    for (int skill = 1; skill <= protocol::heroSkillCount; ++skill) {
        showSkillIcon(app, node(fmt::format("info.skill{}.icon", skill)), worn_.heroType, skill);
    }
    showWorn();
    if (app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo().withRetry().send(*this, [this] { addTiles(); });
    } else {
        addTiles();
    }
}

void SceneItemOverlay::addTiles() {
    Group& list = addList(group("items")).content();
    for (int quality = 1; quality <= catalog::maxQuality; ++quality) {
        const catalog::ItemId id{worn_.heroType, worn_.equipmentType, quality};
        Group& tile = list.addAt(placeOf(quality));
        tile.name = fmt::format("item{}", quality);
        showIcon(tile, id);
        const Action action = [this, id] { choose(id); };
        onTap(tile, action);
        app.help.addBtn(tile, tile.name, action);
    }
    mark_ = list.add<Image>(app.ui.atlas("SoldiersUI"), "selected");
    mark_->name = "selected";
    moveMark(worn_.quality);
}

void SceneItemOverlay::showWorn() {
    if (worn_.quality > 0) {
        showIcon(group("equiped.item"), worn_);
        label("equiped.name").setText(text(worn_.text()));
    } else {
        // Nothing here to upgrade: the button only leads to the equipment screen.
        button("equiped.btn_items").setText(text("toEquipment"));
    }
    const Stats stats = statsOf(app, worn_);
    for (size_t row = 0; row < stats.size(); ++row) {
        group("info").get<Group>(statRows[row]).get<ui::Label>("num1").setText(stats[row]);
    }
}

void SceneItemOverlay::choose(catalog::ItemId id) {
    chosen_ = id;
    node("unchoose").isVisible = false;
    node("choosed").isVisible = true;
    // equip() tests only that a piece was chosen, so hiding the button is what limits it to owned
    // pieces that are not worn yet.
    node("choosed.btn_equip").isVisible = ownedPiece(app, id) && id != worn_;
    showIcon(group("choosed.item"), id);
    label("choosed.name").setText(text(id.text()));
    const Stats before = statsOf(app, worn_);
    const Stats after = statsOf(app, id);
    for (size_t index = 0; index < after.size(); ++index) {
        // Going from 120 to 150 is a gain of 30 and gets the green arrow; an unchanged stat gets
        // the white one.
        const int gain = after[index] - before[index];
        const Verdict& verdict = gain == 0 ? equal : (gain > 0 ? better : worse);
        const auto& row = group("info").get<Group>(statRows[index]);
        row.get<Image>("arrow").setFrame(atlas().frame(verdict.arrow));
        auto& value = row.get<ui::Label>("num2");
        value.setText(after[index]);
        value.style.color = verdict.color;
    }
    moveMark(id.quality);
}

void SceneItemOverlay::equip() {
    if (!chosen_) {
        return;
    }
    wear(app, *chosen_);
    // The id is captured because another tile may be tapped before the reply. worn_ is set before
    // choose() runs, so the comparison comes out equal and the equip button disappears.
    app.api.equipment.updateHeroEquipmentList(app.serverData.equipment.changedSlots())
        .withRetry()
        .send(*this, [this, id = *chosen_] {
            worn_ = id;
            showWorn();
            choose(id);
            close();
        });
}

void SceneItemOverlay::showIcon(Group& holder, catalog::ItemId id) const {
    // The two panel holders are used again for each piece, so the previous icon has to go first.
    holder.removeChildren();
    icons::createEquipItemByData(app, holder, id, {.lock = true, .record = ownedPiece(app, id)});
}

void SceneItemOverlay::moveMark(int quality) {
    mark_->isVisible = quality > 0;
    // Without the lower bound, quality 0 would put the hidden mark at x -50, left of the first
    // tile.
    mark_->setPosition(placeOf(std::max(quality, 1)));
}

} // namespace torvane

/*
 * Drawing and mirror helpers shared by the roster's screens. The drawing helpers work on groups or
 * images that the caller provides and keep no state of their own; ownedPiece() and wear() read and
 * change the equipment in the mirror. wear() only marks the slot as changed and sends nothing.
 */
#include "screens/roster/RosterParts.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

struct SoulBand {
    std::string_view frame;
    int fewestAdvancements;
};

/// The highest first.
constexpr SoulBand soulBands[] = {{"zi_lasheng", 6}, {"lan_lasheng", 3}, {"lv_lasheng", 1}, {"hui_lasheng", 0}};
constexpr double starSpacing = 30;

void playUpgradeEffect(App& app, Group& parent, std::string file, std::string_view animation, double scale) {
    app.ui.spineEditor.createEffect(parent, {std::move(file), "spine/effects/upgradeAnimation", scale}, animation)
        .name = "levelUp";
}

} // namespace

void showOffer(App& app, Group& control, const UpgradeOffer& offer) {
    auto& caption = control.get<ui::Label>("caption");
    auto& price = control.get<ui::Label>("price");
    if (offer.level >= offer.maxLevel) {
        caption.setText(app.language["maxLv"]);
        price.setText("-- --");
    } else {
        caption.setText(app.language[offer.level == 0 ? "unlock" : "upgrade"]);
        price.setText(offer.price);
    }
}

void showSoulBand(App& app, Group& holder, int advancements) {
    // Picks the first band whose minimum is met, so the list must run from high to low and end at
    // 0, or the search could find nothing to dereference. With 4 advancements it is the band of 3,
    // which leaves one star.
    const SoulBand& band = *std::ranges::find_if(
        soulBands, [&](const SoulBand& each) { return each.fewestAdvancements <= std::max(advancements, 0); });
    const Atlas& atlas = app.ui.atlas("SoldiersUI");
    holder.removeChildren();
    holder.add<Image>(atlas, band.frame).name = band.frame;
    Group& stars = holder.addAt({0, holder.height() / 2});
    stars.name = "stargroup";
    // Stars are centred on the group: two stand at -15 and 15. A negative count draws none.
    const int count = advancements - band.fewestAdvancements;
    for (int star = 0; star < count; ++star) {
        stars.addAt<Image>({(star - (count - 1) / 2.0) * starSpacing, 0}, atlas, "star");
    }
}

void showSkillIcon(App& app, Node& image, int heroType, int skill) {
    // Throws std::bad_cast if the node is not an Image.
    dynamic_cast<Image&>(image).setFrame(
        app.ui.atlas(icons::avatarAtlas).frame(fmt::format("h{}s{}", heroType, skill)));
}

ScrollView& addList(Group& frame) {
    constexpr double endMargin = 12;
    const Node& area = frame.get("area");
    auto& list = frame.addAt<ScrollView>(
        area.position(),
        ScrollOptions{.size = {area.width(), area.height()}, .bounce = false, .bottomPadding = endMargin});
    list.name = "list";
    ui::newVerticalScrollBar(frame.get("bar"), frame.get("scrollbg"), list);
    return list;
}

void playLevelUp(App& app, Group& parent, double scale) {
    playUpgradeEffect(app, parent, "spine/effects/levelUpAnimation", "uifx_herolvup", scale);
}

void playIconLevelUp(App& app, Group& parent, double scale) {
    playUpgradeEffect(app, parent, "spine/effects/iconLevelUpAnimation", "uifx_lvup", scale);
}

std::string bonusText(int bonus) {
    return "+" + ui::numToEngilshNum(bonus);
}

const protocol::EquipmentPiece* ownedPiece(const App& app, catalog::ItemId id) {
    const auto* piece = app.serverData.equipment.piece(id.heroType, id.equipmentType, id.quality);
    // The mirror can hold a record of a piece that is not in the bag, and that counts as not
    // owned.
    return piece && piece->inBag ? piece : nullptr;
}

void wear(App& app, catalog::ItemId id) {
    if (protocol::EquipmentSlot* slot = app.serverData.equipment.slot(id.heroType, id.equipmentType)) {
        for (protocol::EquipmentPiece& piece : slot->items) {
            // One pass puts on the chosen quality and takes off the rest; a quality the slot does
            // not hold takes off everything.
            piece.equipped = piece.quality == id.quality;
        }
        slot->needSave = true;
    }
}

} // namespace torvane

/*
 * Runs the editing shared by the team screens: a scrolling list of soldier cards, the slots of the
 * selected squad, and icons that fly between them. The draft changes at the touch itself, while
 * the slots are redrawn when the flight lands. startEditing must come first, as it creates the
 * draft and the cards that the other steps use. Screens supply the slots and figures, and may
 * replace how a team is stored or a refusal is shown.
 */
#include "screens/pvp/teams/TeamEditor.h"

#include "catalog/Teams.h"
#include "catalog/UnitId.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr double flightToListMs = 300;

} // namespace

void TeamEditor::refuse(TeamDraft::Refusal reason) {
    showPopup_Info(text(reason == TeamDraft::Refusal::NoPlace ? "overlay_place" : "overlay_food"));
}

void TeamEditor::store(protocol::Team& record) const {
    record.teamList = draft().teamList();
}

void TeamEditor::startEditing(const TeamDraft::Limits& limits, const std::vector<protocol::Squad>& squads,
                              Node& listArea, Node& thumb, Node& track) {
    draft_.emplace(app.catalog, limits).load(squads);

    ScrollView& list = ui::newScrollView(listArea, look_.listOffset);
    ui::newVerticalScrollBar(thumb, track, list);
    const Vec2 centre{list.width() / 2, list.height() / 2};
    // Unless the look gives a start, the first row is half a row from the top: with a spacing of
    // 130 it lies at 65.
    const Vec2 firstRow =
        look_.firstRowFromCentre ? centre + *look_.firstRowFromCentre : Vec2{centre.x, look_.cardSpacing.y / 2};
    int count = 0;
    for (const protocol::SoldierProgress& soldier : app.serverData.soldiers.soldierList) {
        addCard(list.content(), soldier.type, ui::hypodispersionW(count++, look_.columns, look_.cardSpacing, firstRow));
    }
    // Rounds up, so that a last row that is only partly filled counts: 15 cards in 7 columns make
    // (15 + 6) / 7 = 3 rows.
    const int rows = (count + look_.columns - 1) / look_.columns;
    // As much room below the last row as above the first.
    list.setScrollHeight((rows - 1) * look_.cardSpacing.y + 2 * firstRow.y);
    drawSlots();
}

void TeamEditor::addCard(Group& list, int soldierType, Vec2 position) {
    Group& card = build(list, "card", position);
    if (auto* cost = card.find<ui::Label>("cost")) {
        cost->setText(catalog::getFood(app.catalog, soldierType));
    }
    UnitIcon& avatar = ui::replacePic(card.get("avatar"), addAvatar(card, soldierType, look_.cardScale));
    avatar.name = avatar.unitId();
    // The card's avatar is where flights of this soldier type start and end.
    cards_[soldierType] = &avatar;
    // A locked soldier never reaches pick, which relies on finding the soldier in the player's
    // list.
    if (avatar.isLocked()) {
        onTap(card, [this] { pickLocked(); });
    } else {
        onTap(card, [this, soldierType] { pick(soldierType); });
    }
}

UnitIcon& TeamEditor::addAvatar(Group& parent, int soldierType, double scale) const {
    UnitIcon& avatar = icons::createAvatarItemWithoutData(app, parent, catalog::soldierName(soldierType),
                                                          {.lock = true, .levelTag = true, .attackType = true});
    avatar.setScale(scale);
    return avatar;
}

void TeamEditor::registerSoldiers() {
    for (const auto& [soldierType, avatar] : cards_) {
        if (!avatar->isLocked()) {
            app.help.addBtn(*avatar, avatar->unitId(), [this, type = soldierType] { pick(type); });
        }
    }
}

void TeamEditor::selectSquad(int squad) {
    selected_ = squad;
    drawSlots();
}

void TeamEditor::drawSlots() {
    // The list is emptied as the old icons are removed, so it keeps no pointers to them.
    for (UnitIcon* avatar : std::exchange(placed_, {})) {
        avatar->remove();
    }
    const TeamDraft::Soldiers& soldiers = draft().squad(selected_);
    // A loaded squad may be larger than the limit. The surplus stays in the draft but has no slot
    // to be drawn in.
    for (int place = 0; place < draft().limits().places && place < std::ssize(soldiers); ++place) {
        UnitIcon& avatar = addAvatar(*slot(place).parent(), soldiers[place].type, look_.slotScale);
        avatar.name = "placed";
        avatar.setPosition(slot(place).position());
        onTouchBegan(avatar, [this, &avatar] { putBack(avatar); });
        // Icons are added in draft order, so placed_[i] shows soldier i of the squad. putBack
        // depends on this.
        placed_.push_back(&avatar);
    }
    drawFigures();
}

void TeamEditor::pick(int soldierType) {
    // The size before adding is the new soldier's place: with three soldiers in the squad, the
    // flight goes to place 3, the fourth slot.
    const int place = static_cast<int>(draft().squad(selected_).size());
    if (const auto refusal = draft_->add(selected_, *app.serverData.soldiers.find(soldierType))) {
        refuse(*refusal);
        return;
    }
    isChanged_ = true;
    fly(soldierType, *cards_.at(soldierType), slot(place), look_.flightToSlotMs, Easing::InExpo);
}

void TeamEditor::putBack(UnitIcon& avatar) {
    // Its slot may no longer be its place: the others move up on screen only when an earlier flight has landed.
    const auto found = std::ranges::find(placed_, &avatar);
    // A soldier still flying in has no icon yet but stands at the end of the draft, so the index
    // of an earlier icon is right for both lists.
    const int place = static_cast<int>(found - placed_.begin());
    const int soldierType = draft().squad(selected_).at(place).type;
    // Both lists lose the same index, which keeps them in step for another touch before the flight
    // lands.
    placed_.erase(found);
    draft_->remove(selected_, place);
    isChanged_ = true;
    // The flight starts from where the icon is on screen, so the icon is removed only afterwards.
    fly(soldierType, avatar, *cards_.at(soldierType), flightToListMs, look_.returnEasing);
    avatar.remove();
}

void TeamEditor::fly(int soldierType, const Node& from, const Node& to, double ms, Easing easing) {
    UnitIcon& copy = addAvatar(view(), soldierType, look_.slotScale);
    copy.name = "flying";
    // The two ends lie in different groups, the list being scrollable, so both are converted by
    // way of content coordinates into those of the view, which holds the copy.
    copy.setPosition(view().contentToLocal(from.localToContent()));
    const Vec2 goal = view().contentToLocal(to.localToContent());
    // On landing the squad selected at that moment is drawn, which need not be the one the flight
    // began with.
    const auto land = [this, &copy] {
        copy.remove();
        drawSlots();
    };
    app.engine.timers().tween(copy, {.time = ms, .x = goal.x, .y = goal.y, .easing = easing, .onComplete = land});
}

// Refills the first squads of the draft, counted from 0, and replaces what they held. Later squads
// are left as they are.
void TeamEditor::autoFill(int squads) {
    isChanged_ = true;
    for (int squad = 0; squad < squads; ++squad) {
        draft_->fill(squad, app.serverData);
    }
    drawSlots();
}

void TeamEditor::save(Action onSaved) {
    // The record is written before the request, which names only the team's type. isChanged_ is
    // cleared on success alone, so after a failed save the team still counts as changed.
    store(record());
    app.api.team.updateTeamByType(type_).withRetry().send(*this, [this, onSaved = std::move(onSaved)] {
        isChanged_ = false;
        callIfSet(onSaved);
    });
}

// Food used and allowed, such as "45/50". A loaded squad may show more than the limit.
std::string TeamEditor::foodText(int squad) const {
    return fmt::format("{}/{}", draft().food(squad), draft().limits().food);
}

} // namespace torvane

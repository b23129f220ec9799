#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Easing.h"
#include "engine/ScrollView.h"
#include "screens/pvp/teams/TeamDraft.h"
#include "shell/OriginalScene.h"

namespace torvane {

class UnitIcon;

/// What the editors of PvP teams share: a list of the player's soldiers, the slots of one squad, and avatars that fly
/// between them. The draft changes at the touch, the drawing at the landing. The layout has a table "card" with the
/// placeholder "avatar" and, if it shows the food cost, the text "cost".
class TeamEditor : public OriginalSceneNew {
protected:
    struct Look {
        int columns = 5;
        /// Moved by this and grown by twice this, so that the list keeps its upper left corner.
        Vec2 listOffset;
        Vec2 cardSpacing;
        /// Where the middle of the first row stands, from the middle of the list; unless given, at the top.
        std::optional<Vec2> firstRowFromCentre;
        double cardScale = 1;
        double slotScale = 1;
        double flightToSlotMs = 300;
        Easing returnEasing = Easing::OutExpo;
    };

    TeamEditor(App& app, std::string layout, protocol::TeamType type, const Look& look)
        : OriginalSceneNew(app, std::move(layout)), type_(type), look_(look) {}

    /// The place of a squad's soldier, from 0.
    virtual Node& slot(int place) const = 0;
    /// Shows the food and the power, after the slots have been drawn.
    virtual void drawFigures() = 0;
    /// Unless overridden, a notice tells why.
    virtual void refuse(TeamDraft::Refusal reason);
    virtual void pickLocked() {}
    /// Writes the draft into the record that is about to be sent. Unless overridden, as its squads.
    virtual void store(protocol::Team& record) const;

    /// Fills the list and the slots.
    void startEditing(const TeamDraft::Limits& limits, const std::vector<protocol::Squad>& squads, Node& listArea,
                      Node& thumb, Node& track);
    /// Makes the unlocked soldiers known to the tutorial.
    void registerSoldiers();

    void selectSquad(int squad);
    /// Fills the first so many squads with the best soldiers.
    void autoFill(int squads);
    void save(Action onSaved = {});

    const TeamDraft& draft() const { return draft_.value(); }
    int selectedSquad() const { return selected_; }
    bool isChanged() const { return isChanged_; }
    protocol::Team& record() const { return app.serverData.teams[type_]; }
    /// "24/38"
    std::string foodText(int squad) const;

private:
    void addCard(Group& list, int soldierType, Vec2 position);
    UnitIcon& addAvatar(Group& parent, int soldierType, double scale) const;
    void drawSlots();
    void pick(int soldierType);
    void putBack(UnitIcon& avatar);
    void fly(int soldierType, const Node& from, const Node& to, double ms, Easing easing);

    protocol::TeamType type_;
    Look look_;
    std::optional<TeamDraft> draft_;
    int selected_ = 0;
    bool isChanged_ = false;
    /// The avatars of the list, by soldier type.
    std::map<int, UnitIcon*> cards_;
    /// The avatars in the slots: always those of the selected squad's first soldiers, in their order.
    std::vector<UnitIcon*> placed_;
};

} // namespace torvane

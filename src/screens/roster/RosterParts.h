#pragma once

#include <string>

#include "catalog/ItemId.h"

// What the roster's screens draw and do alike.

namespace torvane {

class App;
class Group;
class Node;
class ScrollView;
namespace protocol {
struct EquipmentPiece;
}

/// The step up from a level, where 0 is locked.
struct UpgradeOffer {
    int level = 1;
    int maxLevel = 1;
    int price = 0;
};

/// Fills the "caption" and the "price" of an upgrade button's group.
void showOffer(App& app, Group& control, const UpgradeOffer& offer);

/// Draws, in place of whatever the holder showed, the colour band and the stars that so many advancements have earned.
void showSoulBand(App& app, Group& holder, int advancements);

/// Makes an image show a hero's skill, numbered from 1.
void showSkillIcon(App& app, Node& image, int heroType, int skill);

/// A vertical list over the "area" of a group, whose "bar" follows it along "scrollbg".
ScrollView& addList(Group& frame);

/// The effects of a level gained, at the origin of `parent`: the feet of a figure, or the middle of an icon.
void playLevelUp(App& app, Group& parent, double scale = 1);
void playIconLevelUp(App& app, Group& parent, double scale);

/// "+1,250".
std::string bonusText(int bonus);

/// The player's record of a piece. Null while the piece is not owned.
const protocol::EquipmentPiece* ownedPiece(const App& app, catalog::ItemId id);

/// Puts a piece on its hero, in the mirror, and marks the slot as changed.
void wear(App& app, catalog::ItemId id);

} // namespace torvane

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "protocol/Pvp.h"
#include "protocol/Reward.h"

namespace torvane {

class App;
class Group;
class Node;

/// A hero's skill, numbered from 1 as on the hero's screen: 3 is the aura. It opens to the left of its target.
struct SkillBubble {
    std::string heroId;
    int skill = 1;
};

struct SoldierSkillBubble {
    std::string name;
    std::string description;
};

struct MonsterBubble {
    std::string unitId;
    std::optional<int> level;
};

/// An item, a soul or a currency, by the language key of its name.
struct DropsBubble {
    std::string nameKey;
};

struct AttackBubble {
    protocol::Opponent opponent;
};

struct DayRewardsBubble {
    protocol::RewardItem item;
    int day = 1;
};

/// A piece of the PvP-coin shop, or its soul gems.
struct PvpShopBubble {
    protocol::RewardItem item;
    std::function<void()> buy;
};

/// Soul gems of the treasure shop or, without any, a whole piece.
struct MenuShopBubble {
    std::string imageName;
    int soulGem = 0;
    std::function<void()> buy;
};

/// What a bubble describes, in the order of ui::POP_ALL.
using Bubble = std::variant<SkillBubble, SoldierSkillBubble, MonsterBubble, DropsBubble, AttackBubble, DayRewardsBubble,
                            PvpShopBubble, MenuShopBubble>;

/// Small panels, on top of everything, that explain the thing under the finger. One is open at most, and it goes with
/// its target.
namespace popInfo {

/// The bubble shows while the target is held.
void touch(App& app, Node& target, Bubble bubble);

/// A tap on the target opens the bubble, and the next tap anywhere closes it.
void tap(App& app, Node& target, Bubble bubble);

void clear(App& app);

/// The open bubble, if any.
Group* current(App& app);

} // namespace popInfo

} // namespace torvane

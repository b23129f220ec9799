/*
 * Declares the bubble as a group that is complete once constructed: overload resolution picks the
 * `fill` for the kind it is given.
 */
#pragma once

#include "engine/Node.h"
#include "shell/InfoBubbles.h"

namespace torvane {

/// One info bubble, filled and placed by its target. It belongs in a parent with content coordinates.
class BubbleView final : public Group {
public:
    BubbleView(Engine& engine, App& app, const Node& target, const Bubble& bubble);

private:
    void fill(const SkillBubble& skill);
    void fill(const SoldierSkillBubble& skill);
    void fill(const MonsterBubble& monster);
    void fill(const DropsBubble& drop);
    void fill(const AttackBubble& attack);
    void fill(const DayRewardsBubble& day);
    void fill(const PvpShopBubble& offer);
    void fill(const MenuShopBubble& offer);

    // Draws the opponent's defenders into the places of the layout.
    void fillSquads(const protocol::Team& team);
    void fillItem(Group& icon, const std::string& nameKey);
    void offerPurchase(std::function<void()> buy);
    void setLabel(std::string_view path, std::string text);
    std::string textOf(const std::string& key) const;

    bool isAboveTarget() const;
    void standByTarget(Vec2 shift);
    // Corrects the current position, so it comes after the bubble is placed and before an arrow is
    // aimed.
    void keepOnScreen(std::string_view framePath);

    App& app_;
    // In content coordinates, as measured at construction.
    Box target_;
};

} // namespace torvane

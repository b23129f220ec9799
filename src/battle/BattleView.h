#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace torvane::battle {

class Unit;

enum class Mood { Angry, Surprise, Chaos, Happy };

/// What a slain enemy can leave for the player.
enum class SupplyKind { Food, Magic };

/// On the screen, the highest that a figure standing over the field may reach: below the progress strip and the
/// auto-run banner.
inline constexpr double highestFigureTop = 100;

/// Where a dialog slides in: good news in slot 1, warnings in slot 2.
enum class DialogSlot { News = 1, Warning = 2 };

/// All that the fight asks of the screen that shows it. Texts arrive translated.
class BattleView {
public:
    virtual ~BattleView() = default;

    /// What a screen shake moves.
    virtual Group& screenGroup() = 0;

    /// The layer in which pick-ups fly to their counters, in screen coordinates.
    virtual Group& hud() = 0;

    /// Takes the health bar of the player's castle. Its child `baseIcon`, if it has one, is kept in front of the bar.
    virtual Group& castlePanel() = 0;

    /// Added to a point of the battlefield, this gives its place on the screen.
    virtual Vec2 cameraOffset() const = 0;

    /// The parts of the HUD now shown, on the screen. Figures that float over the field keep clear of them.
    virtual std::vector<Box> hudBoxes() const = 0;

    virtual void showBubble(Unit& unit, const std::string& text) = 0;
    virtual void showMoodBubble(Unit& unit, Mood mood) = 0;
    virtual void showGameEventDialog(DialogSlot slot, const std::string& text) = 0;

    /// The player's castle was hit.
    virtual void showAttackedWarning() = 0;

    /// The last boss is dying at this x, in slow motion.
    virtual void cameraMoveToRole(double x) = 0;

    /// The player tapped an execute prompt and the field is frozen. Set the stage, then call Hero::runToExecute.
    virtual void showBossExecuteEvent(Unit& boss) = 0;

    /// The execute freeze is over.
    virtual void cancelAllRoleStand() = 0;

    /// False when the battle has no such counter; nothing of the kind drops then.
    virtual bool collects(SupplyKind kind) const = 0;

    /// A pick-up has reached its counter: add it and flash the icon.
    virtual void collect(SupplyKind kind, int amount) = 0;
};

} // namespace torvane::battle

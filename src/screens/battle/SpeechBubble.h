#pragma once

#include <string>

#include "engine/Node.h"

namespace torvane {

namespace battle {
class Unit;
}

/// What a unit says. It follows its speaker from the battlefield's front layer, so that no wall, neighbour or buff icon
/// covers the words, and steps aside from the strips of news that the HUD shows.
class SpeechBubble final : public Group {
public:
    /// In place of whatever the unit was saying.
    static SpeechBubble& show(battle::Unit& speaker, const std::string& text, const Group& hud);

    SpeechBubble(Engine& engine, battle::Unit& speaker, const std::string& text, const Group& hud);

private:
    void follow();
    void clearDialogs();

    Handle<battle::Unit> speaker_;
    Handle<const Group> hud_;
    Vec2 size_;
    Vec2 pointerTip_;
};

} // namespace torvane

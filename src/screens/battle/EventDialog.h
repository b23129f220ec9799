#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace torvane {

class Group;

namespace ui {
class Context;
}

struct DialogLine {
    std::string text;
    /// A frame of the portrait atlas; left out, a soldier speaks on the left and a monster on the right.
    std::string icon;
};

/// Slides in a strip with the first line's portrait, shows the lines in turn, and fades it away. Slots 1 and 2 are high
/// and low on the left, 3 and 4 on the right; a strip still showing in the slot gives way to the new one.
void showGameEventDialog(ui::Context& ui, Group& hud, int slot, std::vector<DialogLine> lines);

/// Where the strips that are on the screen now lie, also while they slide in and fade.
std::vector<Box> eventDialogBoxes(const Group& hud);

} // namespace torvane

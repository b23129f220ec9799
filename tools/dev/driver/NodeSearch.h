#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

/// Looks at the display list as a player does.
namespace torvane::dev {

/// The nodes that a path names, back to front. Each of its names may lie at any depth below the one before, so "okBtn"
/// and "popup.okBtn" both do; "row[2]" is the third of the shown nodes named "row".
std::vector<Node*> findNodes(Group& root, std::string_view path);

/// The shown texts at or below a node, back to front.
std::vector<std::string> shownTexts(const Node& node);

/// The names from the stage down to the node.
std::string pathOf(const Node& node);

/// What would take a touch at the point before `target` could; null when nothing would. The tutorial's spotlight and
/// pointers hand touches on, and do not count.
const Node* coverOf(const Node& target, Vec2 point);

/// The shown nodes that have a name, a text or a handler, one to a line, with their places on the screen.
std::string describeTree(const Node& node);

} // namespace torvane::dev

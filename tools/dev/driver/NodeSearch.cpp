/*
 * Finds nodes of the display tree by dotted paths and describes what is there. A path is resolved
 * one name at a time, each step searching everything below the nodes found by the step before. The
 * other functions recurse, either down through children to gather texts and descriptions or up
 * through parents to build a path or tell what covers a node. The node pointers returned are not
 * owned.
 */
#include "dev/driver/NodeSearch.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Text.h"

namespace torvane::dev {

namespace {

// Only a group has children. Other nodes give an empty list, so callers can recurse without
// testing the type.
std::vector<Node*> childrenOf(const Node& node) {
    const auto* group = dynamic_cast<const Group*>(&node);
    return group ? group->children() : std::vector<Node*>();
}

void collectNamed(const Node& ancestor, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : childrenOf(ancestor)) {
        // When one ancestor lies inside another, both reach the same child, which must be listed
        // once or the indices would shift. The search goes on below a match, so nested nodes of
        // one name are found as well.
        if (child->name == name && std::ranges::find(found, child) == found.end()) {
            found.push_back(child);
        }
        collectNamed(*child, name, found);
    }
}

template <class Test>
bool isOrLiesIn(const Node& node, Test test) {
    return test(node) || (node.parent() && isOrLiesIn(*node.parent(), test));
}

void describe(const Node& node, size_t depth, std::string& lines) {
    // Ends the whole branch, children included.
    if (!node.isShown() && !node.isHitTestable) {
        return;
    }
    const auto* text = dynamic_cast<const Text*>(&node);
    const bool listens = node.onTouch || node.onTap;
    if (text || listens || !node.name.empty()) {
        const Box box = node.contentBounds();
        // The depth grows only when a line is printed, so children of a plain unnamed node stay at
        // the level of their nearest printed ancestor.
        lines += fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}{}{}\n", "", 2 * depth++,
                             node.name.empty() ? "-" : node.name, box.centre().x, box.centre().y, box.width(),
                             box.height(), listens ? " *" : "", text ? " \"" + text->text() + "\"" : "");
    }
    for (const Node* child : childrenOf(node)) {
        describe(*child, depth, lines);
    }
}

} // namespace

std::vector<Node*> findNodes(Group& root, std::string_view path) {
    std::vector<Node*> nodes{&root};
    for (const std::string& step : split(path, '.')) {
        const size_t bracket = step.find('[');
        std::vector<Node*> below;
        for (const Node* ancestor : nodes) {
            collectNamed(*ancestor, step.substr(0, bracket), below);
        }
        // An index counts shown nodes only, across all ancestors together: with two shown rows
        // "row[1]" gives the second and "row[2]" nothing. Without an index hidden nodes stay in
        // the result.
        if (bracket != std::string::npos) {
            const size_t index = std::stoul(step.substr(bracket + 1));
            std::erase_if(below, [](const Node* node) { return !node->isShown(); });
            below = index < below.size() ? std::vector{below[index]} : std::vector<Node*>();
        }
        nodes = std::move(below);
    }
    return nodes;
}

std::vector<std::string> shownTexts(const Node& node) {
    std::vector<std::string> texts;
    if (const auto* text = dynamic_cast<const Text*>(&node); text && text->isShown() && !text->text().empty()) {
        texts.push_back(text->text());
    }
    for (const Node* child : childrenOf(node)) {
        std::ranges::move(shownTexts(*child), std::back_inserter(texts));
    }
    return texts;
}

std::string pathOf(const Node& node) {
    const std::string above = node.parent() ? pathOf(*node.parent()) : "";
    // Unnamed nodes add neither a name nor a dot: "popup", an unnamed group and "okBtn" give
    // "popup.okBtn".
    return above.empty() || node.name.empty() ? above + node.name : above + "." + node.name;
}

const Node* coverOf(const Node& target, Vec2 point) {
    const auto isTarget = [&](const Node& node) { return &node == &target; };
    const auto isTutorial = [](const Node& node) { return node.name == "spotlightLayer" || node.name == "pointer"; };
    for (const Node* hit : target.engine().input().nodesAt(point)) {
        // Reaching the target or something inside it ends the search, so whatever the input lists
        // after it does not count as cover.
        if (isOrLiesIn(*hit, isTarget)) {
            break;
        }
        // A listening ancestor of the target is no cover, since the target is part of it.
        const bool holdsTarget = isOrLiesIn(target, [&](const Node& node) { return &node == hit; });
        if ((hit->onTouch || hit->onTap) && !holdsTarget && !isOrLiesIn(*hit, isTutorial)) {
            return hit;
        }
    }
    return nullptr;
}

std::string describeTree(const Node& node) {
    std::string lines;
    describe(node, 0, lines);
    return lines;
}

} // namespace torvane::dev

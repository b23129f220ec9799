/*
 * Keeps the tree of nodes: who owns whom, how a node moves or dies, and how places and colours add
 * up along it. Groups own their children and a node points back to its parent, so places are
 * worked out upwards while drawing runs downwards. A removed node leaves its parent and goes to
 * the engine, which frees it later, so references held during the frame stay usable. Adding to or
 * moving into a dead group ends in removal too.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Physics.h"

namespace torvane {

// A dead node ends the call at once, so an onRemoved handler may call remove() on this node or
// another of the same tree. The raw pointers in the list hold because freeLater keeps the memory
// for now.
void Node::remove() {
    if (!alive()) {
        return;
    }
    if (parent_) {
        engine_.freeLater(parent_->release(*this));
    }
    // The whole tree dies before any of it is told, so no handler can change it under the walk.
    std::vector<Node*> retired;
    retireTree(retired);
    for (Node* node : retired) {
        node->body.remove();
        node->onRemoved();
    }
}

void Node::retireTree(std::vector<Node*>& retired) {
    if (alive()) {
        retire();
        retired.push_back(this);
    }
}

void Node::toFront() {
    if (Group* group = parent()) {
        group->insert(*this);
    }
}

void Node::toBack() {
    if (Group* group = parent()) {
        group->insert(0, *this);
    }
}

void Node::swallowTouches() {
    onTouch = [](const Touch&) { return true; };
    onTap = [](const Tap&) { return true; };
}

void Node::takeFocus(const Touch& touch) {
    auto& pointers = engine_.input().pointers_;
    if (const auto pointer = pointers.find(touch.id); pointer != pointers.end()) {
        pointer->second.focus = this;
    }
}

void Node::releaseFocus() {
    for (auto& [id, pointer] : engine_.input().pointers_) {
        if (pointer.focus.get() == this) {
            pointer.focus = nullptr;
        }
    }
}

bool Node::isShown() const {
    return alive() && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

Box Node::contentBounds() const {
    return worldTransform().apply(localBounds().value_or(Box()));
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::contentToLocal(Vec2 point) const {
    // A scale of 0 has no inverse; the answer is then (0, 0).
    const std::optional<Transform> inverse = worldTransform().inverse();
    return inverse ? inverse->apply(point) : Vec2();
}

// Desaturation takes the stronger of the two instead of adding: 0.5 above and 0.2 here give 0.5.
// Colours multiply, and additive blending once set holds for the whole subtree.
void Node::draw(Canvas& canvas, const Paint& parentPaint) {
    if (isVisible && alpha > 0) {
        paint(canvas,
              {parentPaint.transform * transform(), parentPaint.color * tint * Color::white(std::min(alpha, 1.0)),
               std::max(parentPaint.desaturation, desaturation), parentPaint.isAdditive || isAdditive});
    }
}

bool Node::covers(Vec2 point) const {
    const std::optional<Box> bounds = localBounds();
    return bounds && bounds->contains(point);
}

Box Node::anchored(Vec2 size) const {
    // With both anchors 0.5, a size of 100 by 40 gives -50, -20, 50, 20; with both 0 the box
    // starts at the origin.
    return {-anchorX * size.x, -anchorY * size.y, (1 - anchorX) * size.x, (1 - anchorY) * size.y};
}

// Takes over a node that has no parent yet. add() still returns a reference to it, so a refused
// node goes to freeLater and is not destroyed on the spot.
void Group::adopt(std::unique_ptr<Node> node) {
    if (!alive() || !node->alive()) {
        node->remove();
        return engine().freeLater(std::move(node));
    }
    node->parent_ = this;
    children_.push_back(std::move(node));
}

// The node must be a child of this group. Its parent_ stays as it was, and insert() then
// overwrites it.
std::unique_ptr<Node> Group::release(Node& node) {
    const auto place = std::ranges::find(children_, &node, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    return released;
}

void Group::insert(Node& node) {
    insert(children_.size(), node);
}

void Group::insert(size_t index, Node& node) {
    if (!alive()) {
        node.remove();
    }
    if (!node.alive()) {
        return;
    }
    // A group moved into itself or its own subtree would cut a ring loose from the tree. This is
    // checked before the release, so a throw leaves everything in place.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node || !node.parent_) {
            throw std::logic_error("\"" + node.name +
                                   "\" cannot be moved: it is still being made, or holds its new parent");
        }
    }
    std::unique_ptr<Node> moved = node.parent_->release(node);
    node.parent_ = this;
    // Clamped after the release: in a group of three, toFront() passes 3 but two children are
    // left, so the place becomes 2.
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(std::min(index, children_.size())), std::move(moved));
}

void Group::removeChildren() {
    for (Node* child : children()) {
        child->remove();
    }
}

void Group::sortChildren(const std::function<bool(const Node&, const Node&)>& isBehind) {
    std::ranges::stable_sort(children_, [&](const auto& one, const auto& other) { return isBehind(*one, *other); });
}

std::vector<Node*> Group::children() const {
    std::vector<Node*> nodes(children_.size());
    std::ranges::transform(children_, nodes.begin(), &std::unique_ptr<Node>::get);
    return nodes;
}

Node* Group::findNode(std::string_view path) const {
    const auto named = [this](std::string_view wanted) -> Node* {
        const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                        [&](const auto& child) { return child->name == wanted; });
        return found == children_.rend() ? nullptr : found->get();
    };
    // A name may itself hold a dot, as that of an image file does.
    if (Node* child = named(path)) {
        return child;
    }
    // "icons.go.png" is tried whole, then as "icons" with "go.png" inside, which the recursion
    // again tries whole first. Only the first dot splits, so a group on the way cannot have a dot
    // in its name.
    const size_t dot = path.find('.');
    const auto* group = dot == std::string_view::npos ? nullptr : dynamic_cast<Group*>(named(path.substr(0, dot)));
    return group ? group->findNode(path.substr(dot + 1)) : nullptr;
}

void Group::throwMissing(std::string_view path) const {
    const char* const fault = findNode(path) ? "\" is of another type" : "\" is missing";
    throw std::logic_error("In the group \"" + name + "\", the node \"" + std::string(path) + fault);
}

// Each child's box is brought into the group's coordinates before joining. Children without
// content are left out, and clip is not applied.
std::optional<Box> Group::localBounds() const {
    std::optional<Box> bounds;
    for (const auto& child : children_) {
        if (const std::optional<Box> own = child->localBounds()) {
            const Box placed = child->transform().apply(*own);
            bounds = bounds ? bounds->united(placed) : placed;
        }
    }
    return bounds;
}

void Group::paint(Canvas& canvas, const Paint& paint) {
    const std::optional<Box> outerClip =
        clip ? std::optional(canvas.narrowClip(paint.transform.apply(*clip))) : std::nullopt;
    for (const auto& child : children_) {
        child->draw(canvas, paint);
    }
    // What is drawn after this group must not inherit its mask.
    if (outerClip) {
        canvas.restoreClip(*outerClip);
    }
}

void Group::retireTree(std::vector<Node*>& retired) {
    for (const auto& child : children_) {
        child->retireTree(retired);
    }
    Node::retireTree(retired);
}

// Marks the tree dead without removing bodies or calling onRemoved.
void Group::retireSilently() {
    std::vector<Node*> retired;
    retireTree(retired);
}

} // namespace torvane

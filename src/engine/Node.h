#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Owner.h"
#include "engine/Touch.h"

namespace torvane {

class Body;
class Canvas;
class Engine;
class Group;
struct Paint;

/// An object of the display list. Its parent owns it (see Group::add). After remove() it is inert: it is not drawn or
/// touched, its timers, tweens and listeners are dropped, and its memory goes at the end of the frame.
class Node : public Owner {
public:
    explicit Node(Engine& engine) : engine_(engine) {}

    std::string name;
    double x = 0;
    double y = 0;
    double xScale = 1; ///< Negative mirrors.
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double anchorX = 0.5; ///< Which point of a picture, shape or text stands at (x, y). Groups ignore it.
    double anchorY = 0.5;
    double alpha = 1;
    Color tint;              ///< Multiplies the colours of this node and its children.
    double desaturation = 0; ///< 0 keeps the colours of this node and its children, 1 is fully grey.
    bool isAdditive = false;
    bool isVisible = true;
    bool isHitTestable = false; ///< Takes touches also while it is itself hidden or clear.

    /// Events go to the nodes under the pointer from front to back, and from each up to its parents, until a handler
    /// returns true. Every phase is hit-tested anew, unless a node took the focus (see takeFocus).
    std::function<bool(const Touch&)> onTouch;
    std::function<bool(const Tap&)> onTap;

    /// Set by PhysicsWorld::addBody; false when there is none or it was removed.
    Handle<Body> body;

    Engine& engine() const { return engine_; }

    /// Null for a removed node and for the root.
    Group* parent() const { return alive() ? parent_ : nullptr; }

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 point) {
        x = point.x;
        y = point.y;
    }
    void setScale(double scale) { xScale = yScale = scale; }

    /// Harmless on a node that is already removed, also from inside its own handlers.
    void remove();
    void toFront();
    void toBack();

    /// Handles every touch and tap, so that nothing beneath gets them.
    void swallowTouches();

    /// The rest of this touch comes here, wherever it moves. The focus ends with the touch.
    void takeFocus(const Touch& touch);
    void releaseFocus();

    /// Whether this node and all its parents are visible and not clear.
    bool isShown() const;

    /// The box around the content in the node's own coordinates, hidden children included; none when it has no content.
    virtual std::optional<Box> localBounds() const = 0;

    /// The size before the node's own scale and rotation.
    double width() const { return localBounds().value_or(Box()).width(); }
    double height() const { return localBounds().value_or(Box()).height(); }

    /// The box on the screen.
    Box contentBounds() const;

    Transform transform() const { return Transform::of({x, y}, rotation, {xScale, yScale}); }
    Transform worldTransform() const;
    Vec2 localToContent(Vec2 point = {}) const { return worldTransform().apply(point); }
    Vec2 contentToLocal(Vec2 point) const;

    /// Draws this node with its own transform and colours applied to those of its parent.
    void draw(Canvas& canvas, const Paint& parentPaint);

protected:
    friend class Group;
    friend class Input;

    virtual void paint(Canvas& canvas, const Paint& paint) = 0;

    /// Called once, when this node or a parent is removed; the node is already dead. Not called when the whole engine
    /// shuts down.
    virtual void onRemoved() {}

    /// Whether the node's own content covers a point of its own coordinates.
    virtual bool covers(Vec2 point) const;

    /// Asked at each move of a touch that began on this node or a child. True cancels the touch for whoever had it and
    /// gives this node the focus: so a list tells a drag from a press on one of its buttons.
    virtual bool claimsDrag(const Touch& /*touch*/) { return false; }

    /// The mouse wheel over this node or a child, in notches. True when handled.
    virtual bool turnWheel(Vec2 /*notches*/) { return false; }

    /// The box of content of this size, placed by the anchor.
    Box anchored(Vec2 size) const;

private:
    /// Marks this node and all below it dead, and lists them, children first.
    virtual void retireTree(std::vector<Node*>& retired);

    Engine& engine_;
    Group* parent_ = nullptr;
};

/// A node that holds others. They are drawn in the order of insertion.
class Group : public Node {
public:
    using Node::Node;

    /// When set, nothing is drawn or touched outside this box of the group's own coordinates: a mask.
    std::optional<Box> clip;

    /// Makes a node in front of the other children: `group.add<Image>(frame)` calls `Image(engine, frame)`. While its
    /// constructor runs it has no parent yet. A node added to a removed group is removed at once.
    template <class T = Group, class... Args>
    T& add(Args&&... args) {
        auto node = std::make_unique<T>(engine(), std::forward<Args>(args)...);
        T& added = *node;
        adopt(std::move(node));
        return added;
    }

    /// The same, placed at a point.
    template <class T = Group, class... Args>
    T& addAt(Vec2 point, Args&&... args) {
        T& added = add<T>(std::forward<Args>(args)...);
        added.setPosition(point);
        return added;
    }

    /// Moves a node here from wherever it is, keeping its x and y: to the front, or to an index (0 is the back).
    void insert(Node& node);
    void insert(size_t index, Node& node);

    void removeChildren();

    /// Reorders the children; equal ones keep their order.
    void sortChildren(const std::function<bool(const Node&, const Node&)>& isBehind);

    size_t numChildren() const { return children_.size(); }
    Node& childAt(size_t index) const { return *children_.at(index); }

    /// A copy of the list, so it may be walked while children come and go.
    std::vector<Node*> children() const;

    /// The node at a path of names, "buttons.btn_go"; of two siblings with one name the later. Null when it is missing
    /// or not a T.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }

    /// The same for a node that must be there: throws an error that names the path.
    template <class T = Node>
    T& get(std::string_view path) const {
        T* found = find<T>(path);
        if (!found) {
            throwMissing(path);
        }
        return *found;
    }

    std::optional<Box> localBounds() const override;

protected:
    friend class Input;

    void paint(Canvas& canvas, const Paint& paint) override;
    bool covers(Vec2 /*point*/) const override { return false; }

private:
    friend class Engine;
    friend class Node;

    void adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(Node& node);
    Node* findNode(std::string_view path) const;
    [[noreturn]] void throwMissing(std::string_view path) const;
    void retireTree(std::vector<Node*>& retired) override;
    void retireSilently();

    std::vector<std::unique_ptr<Node>> children_;
};

} // namespace torvane

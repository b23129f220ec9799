/*
 * Routes touches, the wheel, keys and typed text to nodes. A touch finds its targets by walking
 * the tree into a list of hits, and each pointer id keeps its own state from Began until it is
 * over: where it started, whether it can still be a tap, who handled it first and who holds its
 * focus. Moves are offered to draggable ancestors before they are dispatched, and taps follow the
 * release. Keys and text go to the field with the keyboard focus, unless an alert is open.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Native.h"
#include "engine/TextField.h"

namespace torvane {

namespace {

void collectFields(const Group& group, std::vector<TextField*>& fields) {
    for (Node* child : group.children()) {
        if (auto* field = dynamic_cast<TextField*>(child); field && field->isShown()) {
            fields.push_back(field);
        } else if (const auto* inner = dynamic_cast<Group*>(child)) {
            collectFields(*inner, fields);
        }
    }
}

/// Runs a copy of the handler, which may replace itself.
template <class Event>
bool handles(const Node& node, std::function<bool(const Event&)> handler, const Event& event) {
    // An earlier handler for the same event may have removed the node, so it is checked just
    // before the call.
    return node.alive() && handler && handler(event);
}

} // namespace

void Input::collectHits(Node& node, Vec2 parentPoint, std::vector<Node*>& hits) {
    const std::optional<Transform> inverse = node.transform().inverse();
    // A map without an inverse leaves no point to test. Skipping a node here skips its whole
    // subtree as well.
    if (!inverse || ((!node.isVisible || node.alpha <= 0) && !node.isHitTestable)) {
        return;
    }
    const Vec2 point = inverse->apply(parentPoint);
    const size_t hitsInFront = hits.size();
    if (const auto* group = dynamic_cast<Group*>(&node)) {
        if (group->clip && !group->clip->contains(point)) {
            return;
        }
        // Later children are visited first, so their hits precede those of earlier siblings.
        for (size_t index = group->numChildren(); index > 0; --index) {
            collectHits(group->childAt(index - 1), point, hits);
        }
    }
    // A group comes after all its children, so that a text lying on a button does not hand the touch to their list.
    if (hits.size() > hitsInFront || node.covers(point)) {
        hits.push_back(&node);
    }
}

std::vector<Node*> Input::nodesAt(Vec2 position) const {
    std::vector<Node*> hits;
    collectHits(engine_.root(), position, hits);
    return hits;
}

void Input::touch(TouchPhase phase, Vec2 position, int id) {
    if (phase == TouchPhase::Began) {
        // For an id that is not down, this inner call returns at the lookup below and does
        // nothing.
        touch(TouchPhase::Cancelled, position, id); // Its end may have been lost outside the window.
        if (TextField* field = keyboardFocus(); field && !field->contentBounds().contains(position)) {
            field->blur();
        }
        pointers_[id] = {.start = position};
    }
    if (!pointers_.contains(id)) {
        return;
    }
    Pointer& pointer = pointers_[id];
    const Touch event{phase, position, pointer.start, id};
    pointer.position = position;
    // Once lost, this stays false: a finger that strays beyond the slop and comes back does not
    // tap.
    pointer.isTap = pointer.isTap && (position - pointer.start).length() <= tapSlop;
    const bool isTap = pointer.isTap && phase == TouchPhase::Ended;
    // Comes before the dispatch, so that a focus set by the claim already receives this move.
    if (phase == TouchPhase::Moved && !pointer.isClaimed) {
        offerDrag(event);
    }

    // A tap goes to what was there when the finger lifted, not to what the release has just put there.
    const std::vector<Node*> tapped = isTap ? nodesAt(position) : std::vector<Node*>();
    Node* const handler = dispatch(event);
    if (event.isOver()) {
        // The pointer is looked up afresh, because a handler may have called cancelTouches();
        // plain indexing would bring an erased pointer back.
        pointers_.erase(id);
    } else if (phase == TouchPhase::Began && pointers_.contains(id)) {
        pointers_[id].firstHandler = handler;
    }
    for (const Node* node : tapped) {
        // A node that the release removed still uses up the tap, or it would fall through to
        // whatever lay behind.
        const bool wasRemoved = !node->alive() && node->onTap;
        if (wasRemoved || handles(*node, node->onTap, Tap{position})) {
            break;
        }
    }
}

// A focused node gets the touch wherever it is, and its answer is ignored. Otherwise the hits are
// asked in order until one accepts, and that one is returned.
Node* Input::dispatch(const Touch& touch) {
    const auto pointer = pointers_.find(touch.id);
    if (Node* focus = pointer == pointers_.end() ? nullptr : pointer->second.focus.get()) {
        handles(*focus, focus->onTouch, touch);
        return focus;
    }
    for (Node* node : nodesAt(touch.position)) {
        if (handles(*node, node->onTouch, touch)) {
            return node;
        }
    }
    return nullptr;
}

void Input::offerDrag(const Touch& touch) {
    Pointer& pointer = pointers_[touch.id];
    Node* const holder = pointer.focus ? pointer.focus.get() : pointer.firstHandler.get();
    // Starts at the first handler itself and climbs, so the innermost claimant wins. The loop is
    // entered only with a first handler, hence `holder` is never null inside it.
    for (Node* node = pointer.firstHandler.get(); node; node = node->parent()) {
        if (node->claimsDrag(touch)) {
            pointer.isClaimed = true;
            if (holder != node) {
                // The node that had the touch so far is told that it is over before another takes
                // it.
                handles(*holder, holder->onTouch, Touch{TouchPhase::Cancelled, touch.position, touch.start, touch.id});
            }
            return node->takeFocus(touch);
        }
    }
}

void Input::cancelTouches() {
    while (!pointers_.empty()) {
        // The first pointer is read anew each round, since touch() erases it and its handlers may
        // change the others.
        touch(TouchPhase::Cancelled, pointers_.begin()->second.position, pointers_.begin()->first);
    }
}

void Input::wheel(Vec2 position, Vec2 notches) {
    // What swallows touches, as a dialog's backdrop does, stops the wheel too, unless it lies in something that
    // scrolls.
    for (Node* hit : nodesAt(position)) {
        if (hit->onTouch) {
            // Climbs from the first hit that has a touch handler until a node takes the wheel. The
            // search ends there even if none does.
            for (Node* node = hit; node && !node->turnWheel(notches);) {
                node = node->parent();
            }
            return;
        }
    }
}

void Input::key(Key key) {
    TextField* const field = keyboardFocus();
    // An open alert takes the keyboard: Back chooses its button 0 and other keys are dropped.
    if (engine_.native().alert()) {
        if (key == Key::Back) {
            engine_.native().chooseAlertButton(0);
        }
    } else if (key == Key::Back) {
        field ? field->blur() : engine_.onBackKey.emit();
    } else if (field) {
        key == Key::Tab ? focusNextField() : field->press(key);
    }
}

void Input::type(std::string_view text) {
    if (TextField* field = keyboardFocus(); field && !engine_.native().alert()) {
        field->type(text);
    }
}

void Input::compose(std::string_view text) {
    if (TextField* field = keyboardFocus(); field && !engine_.native().alert()) {
        field->compose(text);
    }
}

TextField* Input::keyboardFocus() const {
    // A field that is not shown keeps its place here but counts as no focus. The cast relies on
    // setKeyboardFocus() storing text fields.
    return keyboardFocus_ && keyboardFocus_->isShown() ? static_cast<TextField*>(keyboardFocus_.get()) : nullptr;
}

void Input::setKeyboardFocus(TextField* field) {
    // The focus changes before the callbacks run, so an `onEdit` handler that asks for it sees the
    // new field.
    auto* const previous = static_cast<TextField*>(std::exchange(keyboardFocus_, field).get());
    if (previous == field) {
        return;
    }
    if (previous) {
        previous->compose("");
        callIfSet(previous->onEdit, EditPhase::Ended);
    }
    // The previous field's handler has just run and may have removed this one.
    if (field && field->alive()) {
        callIfSet(field->onEdit, EditPhase::Began);
    }
}

void Input::focusNextField() {
    std::vector<TextField*> fields;
    collectFields(engine_.root(), fields);
    // A field under a dialog is shown, but no touch would reach it.
    std::erase_if(fields, [this](const TextField* field) {
        const std::vector<Node*> hits = nodesAt(field->contentBounds().centre());
        const auto taker = std::ranges::find_if(hits, [](const Node* hit) { return hit->onTouch != nullptr; });
        // The focused field always stays, as the starting point. Another stays only if it is the
        // first node with a touch handler at its own centre.
        return field != keyboardFocus() && (taker == hits.end() || *taker != field);
    });
    const size_t current = std::ranges::find(fields, keyboardFocus()) - fields.begin();
    // After the last field comes the first: with 3 fields and index 2, (2 + 1) % 3 is 0. The list
    // must not be empty, as its size is the divisor.
    fields[(current + 1) % fields.size()]->focus();
}

} // namespace torvane

/*
 * Makes a node answer taps or touches by replacing its handler with one that runs the action and
 * reports the event as handled.
 */
#include "shell/Action.h"

namespace torvane {

void onTap(Node& node, Action action) {
    node.onTap = [action = std::move(action)](const Tap&) {
        callIfSet(action);
        return true;
    };
}

void onTouchBegan(Node& node, Action action) {
    node.onTouch = [action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            callIfSet(action);
        }
        // The later phases are taken as well, though they run nothing.
        return true;
    };
}

} // namespace torvane

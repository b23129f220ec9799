/*
 * Keeps at most one bubble in the modal layer. touch() and tap() both go through open(), which
 * does nothing while current() finds one there, and then differ in how it ends: by the release of
 * the finger or by the next tap.
 */
#include "shell/InfoBubbles.h"

#include "engine/Engine.h"
#include "shell/Action.h"
#include "shell/App.h"
#include "shell/BubbleView.h"
#include "ui/Toolkit.h"

namespace torvane::popInfo {

namespace {

/// Null while another is open.
Group* open(App& app, Node& target, const Bubble& bubble) {
    if (current(app)) {
        return nullptr;
    }
    auto& view = app.layers.modal.add<BubbleView>(app, target, bubble);
    // The bubble hangs in the modal layer, not under its target, so it has to look on each frame
    // whether the target still exists.
    app.engine.onFrame.connect(view, [&view, target = Handle(target)] {
        if (!target) {
            view.remove();
        }
    });
    return &view;
}

} // namespace

void touch(App& app, Node& target, Bubble bubble) {
    target.onTouch = [&app, &target, bubble = std::move(bubble)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            open(app, target, bubble);
            target.takeFocus(touch);
        } else if (touch.isOver()) {
            clear(app);
        }
        return true;
    };
    onTap(target, {});
}

void tap(App& app, Node& target, Bubble bubble) {
    onTap(target, [&app, &target, bubble = std::move(bubble)] {
        if (Group* view = open(app, target, bubble)) {
            // Behind the bubble's own content, the cover widens the area of the closing tap to the
            // whole screen.
            ui::addScreenCover(*view).toBack();
            view->swallowTouches();
            onTap(*view, [view] { view->remove(); });
        }
    });
}

void clear(App& app) {
    Handle(current(app)).remove();
}

Group* current(App& app) {
    return app.layers.modal.find<BubbleView>("bubble");
}

} // namespace torvane::popInfo

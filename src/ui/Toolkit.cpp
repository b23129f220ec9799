/*
 * Helpers that swap nodes, cover the screen and turn placeholders into scrolling areas. Those that
 * replace a node or build around one work in that node's parent, and throw if it has none. The
 * scroll bar is not told about scrolling: it reads the view's position on each frame and places
 * the thumb to match.
 */
#include "ui/Toolkit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Shapes.h"

namespace torvane::ui {

namespace {

Group& parentOf(const Node& node) {
    if (!node.parent()) {
        throw std::logic_error("\"" + node.name + "\" is no longer on display");
    }
    return *node.parent();
}

Vec2 scaledSize(const Node& node) {
    // A mirrored node has a negative scale, but its size must stay positive.
    return {node.width() * std::abs(node.xScale), node.height() * std::abs(node.yScale)};
}

void moveThumb(Node& thumb, Node& track, const ScrollView& view) {
    const double top = view.options().topPadding;
    const double bottom = view.options().bottomPadding;
    // The content's y runs from the top padding down to this range. A view of 300 over content of
    // 900 without padding gives -600. If the range is not below the top padding there is nothing
    // to scroll, and the return also keeps the division below from meeting 0.
    const double range = view.height() - view.scrollSize().y + std::abs(bottom);
    if (std::abs(range) <= bottom || range >= top) {
        return;
    }
    if (!thumb.isVisible) {
        thumb.isVisible = true;
        track.isVisible = true;
    }
    const double travel = std::max(0.0, scaledSize(track).y - scaledSize(thumb).y);
    // With that range of -600, a position of -300 gives a share of 0.5. The clamp holds the thumb
    // on its track when the content is pulled past an end.
    const double share = std::clamp((view.contentPosition().y - top) / (range - top), 0.0, 1.0);
    // The track's y is taken as its middle: a track of 200 with a thumb of 40 leaves a travel of
    // 160, so the thumb runs from 80 before it to 80 after it.
    thumb.y = track.y + (share - 0.5) * travel;
}

} // namespace

void replaceNode(Node& old, Node& replacement) {
    // Inserted before it is positioned, because the old position is in this parent's coordinates.
    // The old node goes last, as its position and name are still read.
    parentOf(old).insert(replacement);
    replacement.setPosition(old.position());
    replacement.name = old.name;
    old.remove();
}

Image& changePic(Node& old, const Atlas& atlas, std::string_view frame) {
    return replacePic(old, parentOf(old).add<Image>(atlas, frame));
}

Node& addScreenCover(Group& parent, Color fill) {
    const Engine& engine = parent.engine();
    Rect& cover = parent.addAt<Rect>(parent.contentToLocal(engine.centre()), engine.size(), fill);
    // Set explicitly, as the cover has to take touches even with the default fill of alpha 0.
    cover.isHitTestable = true;
    return cover;
}

ScrollView& newScrollView(Node& placeholder, Vec2 offset, bool isHorizontal) {
    const Vec2 size = scaledSize(placeholder);
    // A placeholder of 200 by 100 with offset (10, 5) gives a view of 220 by 110 whose centre
    // moves by (10, 5), so the left and top edges stay put.
    auto& view = parentOf(placeholder)
                     .addAt<ScrollView>(placeholder.position() + offset, ScrollOptions{.size = size + offset * 2,
                                                                                       .horizontal = isHorizontal,
                                                                                       .vertical = !isHorizontal});
    view.name = placeholder.name;
    // Half its own size, without the offset, puts the placeholder's top left corner at the
    // content's origin. This must follow the creation of the view, which reads the old position.
    placeholder.setPosition(size * 0.5);
    view.content().insert(placeholder);
    return view;
}

void newVerticalScrollBar(Node& thumb, Node& track, ScrollView& view) {
    // The connection belongs to the view, so the view can be held by reference; the thumb and
    // track may go earlier and need handles.
    thumb.engine().onFrame.connect(view, [thumb = Handle(thumb), track = Handle(track), &view] {
        // Several views may share a thumb, and show in turn.
        if (thumb && track && view.isVisible) {
            moveThumb(*thumb, *track, view);
        }
    });
}

} // namespace torvane::ui

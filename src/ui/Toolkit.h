#pragma once

#include <string_view>

#include "engine/Image.h"
#include "engine/ScrollView.h"

namespace torvane::ui {

/// How grey a locked or unaffordable thing is; see Node::desaturation.
inline constexpr double lockedGrey = 0.8;

/// Removes `old` and gives its place and its name to `replacement`, in front of its siblings.
void replaceNode(Node& old, Node& replacement);

template <class T>
T& replacePic(Node& old, T& replacement) {
    replaceNode(old, replacement);
    return replacement;
}

/// Replaces a node by a frame of an atlas. Its scale, rotation and visibility do not carry over.
Image& changePic(Node& old, const Atlas& atlas, std::string_view frame);

/// A clear rectangle over the whole content area, wherever `parent` stands, that touches can hit.
Node& addScreenCover(Group& parent, Color fill = Color::black(0));

/// Makes a scroll view, in the placeholder's parent, over the area that the placeholder marks. An offset widens it to
/// the right and downwards by twice as much. The placeholder becomes the first content.
ScrollView& newScrollView(Node& placeholder, Vec2 offset = {}, bool isHorizontal = false);

/// From now on the thumb moves along its track as the view scrolls. Both are shown once the view can scroll.
void newVerticalScrollBar(Node& thumb, Node& track, ScrollView& view);

} // namespace torvane::ui

#pragma once

#include "engine/ScrollView.h"

namespace torvane {

/// A view as large as the screen onto a picture that is only dragged sideways. The picture is drawn for a screen of its
/// own height, and lies in the middle of a higher or a lower one.
class Panorama final : public ScrollView {
public:
    Panorama(Engine& engine, Vec2 pictureSize);

    /// Holds the picture, with the origin at its top-left corner.
    Group& picture() const { return picture_; }

    /// The content position that brings an x of the picture as near to the middle of the screen as it can come.
    Vec2 centredOn(double pictureX) const;

private:
    Group& picture_;
};

} // namespace torvane

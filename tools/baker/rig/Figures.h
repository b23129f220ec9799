#pragma once

#include "baker/Element.h"

namespace torvane::baker {
class Library;
}

namespace torvane::baker::rig {

/// Every rig as shapes for portraits and icons, as drawn and in its costume: "NAME.figure" is all of it in its set-up
/// pose, "NAME.head" what the bone `head` carries, and "NAME.ATTACHMENT" any other single part.
Element figureShapes(const Library& library);

} // namespace torvane::baker::rig

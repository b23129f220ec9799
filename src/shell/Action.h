#pragma once

#include <functional>

#include "engine/Node.h"

namespace torvane {

/// What a control does. Wherever one is taken, it may be empty.
using Action = std::function<void()>;

/// Make a control of a node that is no button. It keeps the event from whatever lies beneath, and plays no sound.
void onTap(Node& node, Action action);
void onTouchBegan(Node& node, Action action);

} // namespace torvane

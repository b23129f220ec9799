#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace torvane::ui {

class Button;
class Context;
class Label;

/// Turns `box` into a tap-to-edit box: a touch opens a text field over it, `label` mirrors what is typed, and the
/// button hands it to `onDone`. Each box has a value of its own, and its field goes with the box's parent.
void initText(Context& context, Node& box, Label& label, Button& okButton,
              std::function<void(const std::string&)> onDone);

} // namespace torvane::ui

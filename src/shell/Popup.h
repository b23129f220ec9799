#pragma once

#include <string_view>

#include "shell/Action.h"

namespace torvane {

namespace ui {
class Context;
}

/// A modal dialog around its origin, over a backdrop that takes every touch. NotSystemPoP opens them.
class Popup final : public Group {
public:
    Popup(Engine& engine, ui::Context& context, std::string_view backdropFile);

    /// Runs once the popup has gone, however it was closed. Another popup can be opened from here.
    Action onHide;

    /// Makes a button click, act and close the popup. The action runs while the popup is still open.
    void closeOn(std::string_view buttonPath, Action action = {});

    /// From now on the popup only swallows touches; a moment later it is removed.
    void hide();
    bool isClosing() const { return isClosing_; }

private:
    ui::Context& context_;
    bool isClosing_ = false;
};

} // namespace torvane

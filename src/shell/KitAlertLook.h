#pragma once

#include "engine/Native.h"

namespace torvane {

namespace ui {
class Context;
}

/// Gives the alerts the board and the buttons of the game's own popups, and their lettering.
class KitAlertLook final : public AlertLook {
public:
    explicit KitAlertLook(const ui::Context& context) : context_(context) {}

    void addBoard(Group& alert, const Box& box) const override;
    void addButtonFace(Group& button, Vec2 size, bool isFirst) const override;
    TextStyle textStyle(AlertText text, double size) const override;

private:
    const ui::Context& context_;
};

} // namespace torvane

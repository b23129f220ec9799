#include "shell/KitAlertLook.h"

#include "ui/Context.h"
#include "ui/GridView.h"

namespace torvane {

void KitAlertLook::addBoard(Group& alert, const Box& box) const {
    alert.addAt<ui::GridView>(box.centre(), "images/retry_bg.png", box.size());
}

void KitAlertLook::addButtonFace(Group& button, Vec2 size, bool isFirst) const {
    // As the popups: green for the answer that goes on, blue for the others.
    button.add<ui::GridView>(isFirst ? "images/btn_green.png" : "images/btn_b.png", size);
}

TextStyle KitAlertLook::textStyle(AlertText text, double size) const {
    switch (text) {
    case AlertText::Title:
        return context_.textStyle("gold", size);
    case AlertText::Message:
        return context_.textStyle("figure", size);
    case AlertText::Caption:
        break;
    }
    return context_.textStyle("caption", size);
}

} // namespace torvane

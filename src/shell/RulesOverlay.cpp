/*
 * Puts the text for the given key into a page that scrolls, with a vertical scroll bar tied to it.
 */
#include "shell/RulesOverlay.h"

#include "shell/Screen.h"

namespace torvane {

void RulesOverlay::createUI() {
    onClick("btn_close", [this] { close(); });
    ScrollView& page = ui::newScrollView(node("content.scollView.rule"));
    build(page.content(), "page").get<ui::Label>("text").setText(text(textKey_));
    ui::newVerticalScrollBar(node("content.thumb"), node("content.track"), page);
}

} // namespace torvane

/*
 * Builds a notice from the layout table named after its type and turns its buttons into a plain
 * close or a confirmed action. Text, icon and buttons are settled once in createUI(); confirm()
 * then leaves the success callback to an engine timer and closes the notice.
 */
#include "shell/NoticeOverlay.h"

#include "shell/Help.h"
#include "shell/Icons.h"
#include "ui/Toolkit.h"

namespace torvane {

using ui::OVERLAYSTRING;

void NoticeOverlay::createUI() {
    app.ui.layouts.buildInto(mainGroup(), "overlayUI_all_objs", nameOf(params_.type));
    fillBody(group("grp"));

    // A prompt is answered by the pair of buttons inside "grp", so the outer pair is hidden, and
    // the early return keeps that pair from being wired or handed to the help.
    if (params_.type == OVERLAYSTRING::PROMPT) {
        node("btn_ok").isVisible = false;
        node("btn_close").isVisible = false;
        onClick("grp.btn_ok", [this] { confirm(); });
        onClick("grp.btn_cancel", [this] { close(); });
        return;
    }
    if (params_.type == OVERLAYSTRING::NOFOOD) {
        button("btn_ok").setText(text("upgrade"));
    }
    app.help.addBtn(onClick("btn_ok", [this] { confirm(); }), "btn_ok");
    onClick("btn_close", [this] { close(); }).isVisible = params_.type != OVERLAYSTRING::PVPCOINS;
}

void NoticeOverlay::fillBody(Group& body) {
    auto& words = body.get<ui::Label>("label");
    words.setText(ui::fillPlaceholders(words.text(), {params_.num ? ui::numToEngilshNum(*params_.num) : ""}));

    // A text of one line stands centred under its icon.
    const double wrapWidth = std::exchange(words.style.wrapWidth, 0);
    // With the wrap width taken off, width() measures the text as a single line; the limit goes
    // back only if that line exceeds it.
    if (words.width() > wrapWidth) {
        words.style.wrapWidth = wrapWidth;
    }
    if (params_.type == OVERLAYSTRING::MONSTER) {
        ui::replacePic(body.get("icon"), icons::createAvatarItemWithoutData(app, body, params_.icon,
                                                                            {.levelTag = true, .attackType = true}));
    }
}

void NoticeOverlay::confirm() {
    constexpr double successDelayMs = 300;
    if (params_.success) {
        // The timer belongs to the stage and not to this overlay, so the callback still runs after
        // close() has taken the notice away.
        app.engine.plainTimers().after(app.engine.stage(), successDelayMs, params_.success);
    }
    close();
}

} // namespace torvane

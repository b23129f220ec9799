#include "shell/Popup.h"

#include "engine/Image.h"
#include "engine/Shapes.h"
#include "ui/Context.h"

namespace torvane {

namespace {

constexpr double removalDelayMs = 10;

} // namespace

Popup::Popup(Engine& engine, ui::Context& context, std::string_view backdropFile) : Group(engine), context_(context) {
    name = "popup";
    auto& backdrop = add<Image>(backdropFile);
    backdrop.swallowTouches();
    backdrop.name = "grayBg";
    // Twice the screen, so that it still covers it when the popup is moved off the centre.
    backdrop.stretchTo(engine.size() * 2);
}

void Popup::closeOn(std::string_view buttonPath, Action action) {
    context_.onClick(get<ui::Button>(buttonPath), [this, action = std::move(action)] {
        if (!isClosing_) {
            callIfSet(action);
            hide();
        }
    });
}

void Popup::hide() {
    if (std::exchange(isClosing_, true)) {
        return;
    }
    add<Rect>(engine().size() * 2, Color::black(0)).swallowTouches();
    engine().plainTimers().after(*this, removalDelayMs, [this] {
        remove();
        callIfSet(onHide);
    });
}

} // namespace torvane

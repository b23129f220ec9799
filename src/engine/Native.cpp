/*
 * Builds modal alerts, a busy wheel and link opening out of ordinary display nodes. An alert or
 * the wheel sits on a half-black backdrop that takes the touches and is centred, so its children
 * count from the middle of the screen. Open alerts form a stack: showing one draws it through the
 * current look and pushes it, and only the last answers its buttons. A press and a direct call by
 * index end in the same closing step. The locale lookup shares no state with the rest.
 */
#include "engine/Native.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Shapes.h"
#include "engine/Text.h"

namespace torvane {

namespace {

constexpr double alertWidth = 560;
constexpr double padding = 24;
constexpr double buttonHeight = 56;
constexpr double buttonGap = 12;
constexpr double titleSize = 30;
constexpr double textSize = 22;
constexpr Color ink = Color::hex(0x2e1c14);
constexpr Color paper = Color::hex(0xfff4d2);
constexpr Color gold = Color::hex(0xf3b72f);

// The outline is the dark box showing around a smaller one, so it lies inside the given size: a
// 250 by 56 button gets a 244 by 50 face.
void addOutlinedBox(Group& parent, const Box& box, Color fill) {
    constexpr double outline = 3;
    constexpr double radius = 14;
    parent.addAt<Rect>(box.centre(), box.size(), ink).cornerRadius = radius;
    parent.addAt<Rect>(box.centre(), box.size() - Vec2(outline, outline) * 2, fill).cornerRadius = radius - outline;
}

std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "en";
}

} // namespace

SystemLocale systemLocale() {
    std::string_view name = localeName();
    // Cuts the encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW", is split into "zh" and "TW",
    // and ends as "zh-Hant".
    name = name.substr(0, name.find_first_of(".@"));
    const size_t separator = name.find('_');
    SystemLocale locale{std::string(name.substr(0, separator))};
    if (separator != std::string_view::npos) {
        locale.country = name.substr(separator + 1);
    }
    if (locale.language == "zh") {
        const bool isTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        locale.language = isTraditional ? "zh-Hant" : "zh-Hans";
    }
    return locale;
}

void AlertLook::addBoard(Group& alert, const Box& box) const {
    addOutlinedBox(alert, box, paper);
}

void AlertLook::addButtonFace(Group& button, Vec2 size, bool /*isFirst*/) const {
    addOutlinedBox(button, Box::around({}, size), gold);
}

TextStyle AlertLook::textStyle(AlertText /*text*/, double size) const {
    return {.size = size, .color = ink};
}

// look_ is never null, so the alerts use it unchecked. Those already open keep the shapes they
// were built with.
void Native::setLook(std::unique_ptr<AlertLook> look) {
    look_ = look ? std::move(look) : std::make_unique<AlertLook>();
}

Group& Native::addBackdrop(std::string name) {
    Group& view = layer_.addAt(engine_.centre());
    view.name = std::move(name);
    view.add<Rect>(engine_.size(), Color::black(0.5));
    view.swallowTouches();
    return view;
}

void Native::showAlert(Alert alert) {
    Group& view = addBackdrop("alert");
    // Added before the texts so that it lies behind them, but filled only once their heights are
    // known.
    Group& board = view.add();
    TextStyle style = look_->textStyle(AlertText::Title, titleSize);
    style.wrapWidth = alertWidth - 2 * padding;
    style.align = TextAlign::Centre;
    Text& title = view.add<Text>(alert.title, style);
    TextStyle lines = look_->textStyle(AlertText::Message, textSize);
    lines.wrapWidth = style.wrapWidth;
    lines.align = TextAlign::Centre;
    lines.maxHeight = engine_.height() / 2;
    Text& message = view.add<Text>(alert.message, lines);

    const double titleHeight = alert.title.empty() ? 0 : title.height() + buttonGap;
    const Box box = Box::around({}, {alertWidth, titleHeight + message.height() + buttonHeight + 3 * padding});
    look_->addBoard(board, box);
    title.y = box.top + padding + title.height() / 2;
    message.y = box.top + padding + titleHeight + message.height() / 2;

    const int count = static_cast<int>(alert.buttons.size());
    // Two or more buttons fill the inner 512 units: for two the pitch is 524 / 2 = 262, the width
    // 250 and the centres -131 and 131. A lone button keeps that width and stands at 0.
    const double pitch = (alertWidth - 2 * padding + buttonGap) / std::max(count, 2);
    for (int index = 0; index < count; ++index) {
        const Vec2 centre((index - (count - 1) / 2.0) * pitch, box.bottom - padding - buttonHeight / 2);
        addAlertButton(view, alert.buttons[index], index, Box::around(centre, {pitch - buttonGap, buttonHeight}));
    }
    alerts_.push_back({std::move(alert), view});
}

void Native::addAlertButton(Group& view, const std::string& caption, int index, const Box& box) {
    Group& button = view.addAt(box.centre());
    button.name = "button" + std::to_string(index);
    look_->addButtonFace(button, box.size(), index == 0);
    TextStyle style = look_->textStyle(AlertText::Caption, textSize);
    style.maxWidth = box.width() - padding;
    button.add<Text>(caption, style);
    // isHeld is shared because copies of a std::function must see one state. The focus brings the
    // release here even when the finger has left the button, so the hold and the dark tint end; a
    // choice needs the release inside it.
    button.onTouch = [this, &view, &button, index, isHeld = std::make_shared<bool>()](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            button.takeFocus(touch);
            *isHeld = true;
        } else if (touch.isOver() && std::exchange(*isHeld, false) && touch.phase == TouchPhase::Ended &&
                   button.contentBounds().contains(touch.position) && alerts_.back().view.get() == &view) {
            chooseAlertButton(index);
        }
        button.tint = *isHeld ? Color{0.85, 0.85, 0.85} : Color();
        return true;
    };
}

// The pointer leads into the vector, so it holds only until an alert is shown or closed.
const Alert* Native::alert() const {
    return alerts_.empty() ? nullptr : &alerts_.back().alert;
}

void Native::chooseAlertButton(int button) {
    if (!alerts_.empty()) {
        // Popped before the callback runs: if onChoice shows another alert, that one must not be
        // popped instead.
        OpenAlert closing = std::move(alerts_.back());
        alerts_.pop_back();
        closing.view.remove();
        callIfSet(closing.alert.onChoice, button);
    }
}

void Native::setActivityIndicator(bool isShown) {
    constexpr int dots = 10;
    constexpr double turnMs = 1000;
    indicator_.remove();
    if (!isShown) {
        return;
    }
    indicator_ = addBackdrop("activityIndicator");
    indicator_->toBack();
    Group& wheel = indicator_->add();
    for (int dot = 0; dot < dots; ++dot) {
        wheel.addAt<Circle>(Transform::of({}, 360.0 * dot / dots).apply(Vec2(32, 0)), 7,
                            Color::white((dot + 1.0) / dots));
    }
    // Every 100 ms the wheel jumps 36 degrees, exactly one dot, so the fade seems to run round.
    // The timer is tied to the wheel and dropped with it.
    engine_.plainTimers().every(wheel, turnMs / dots, [&wheel] { wheel.rotation += 360.0 / dots; });
}

void Native::openUrl(const std::string& url) {
    if (engine_.hasWindow() && SDL_OpenURL(url.c_str()) != 0) {
        log::warning("Cannot open {}: {}", url, SDL_GetError());
    }
    // Emitted even when the browser could not be opened.
    onOpenUrl.emit(url);
}

} // namespace torvane

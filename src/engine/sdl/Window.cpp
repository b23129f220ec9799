/*
 * Opens the game's window and renderer through SDL and turns SDL's events into the engine's input.
 * handleEvents() passes what has come in to handle(), which sorts it by kind, and afterwards
 * matches SDL's text input to the field that has the keyboard focus. Mouse positions arrive in
 * window units and fingers as fractions of the window; both are scaled to the engine's width and
 * height before the input sees them.
 */
#include "engine/sdl/Window.h"

#include <SDL_image.h>

#include <array>

#include "engine/Resources.h"
#include "engine/TextField.h"

namespace torvane {

namespace {

constexpr int smallestWidth = 480;
constexpr int smallestHeight = 320;

// Searched by handleKey(). A key that is not listed reaches the engine only through the text it
// types, if any.
constexpr std::array<std::pair<SDL_Keycode, Key>, 10> keys{{
    {SDLK_ESCAPE, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
}};

} // namespace

Window::Video::Video() {
    // Otherwise SDL would send a mouse event for a finger as well, and handle() would count one
    // touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    }
    // With no desktop SDL falls back to a driver that shows nothing, and the game would run unseen.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the display: no X11 or Wayland desktop was found");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL counts how often a subsystem is opened, so this works before there is a window and leaves an
// open one alone.
Vec2 desktopSize() {
    const Window::Video video;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return {mode.w, mode.h};
}

Window::Window(Engine& engine, const WindowOptions& options) : engine_(engine) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(sdl::require(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                options.width, options.height, flags),
                               "open a window"));
    SDL_SetWindowMinimumSize(window_.get(), smallestWidth, smallestHeight);
    renderer_.reset(sdl::require(SDL_CreateRenderer(window_.get(), -1, 0), "make a renderer"));
    if (!options.icon.empty()) {
        const sdl::Surface icon(IMG_Load(engine.resources().path(options.icon).c_str()));
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    // SDL may begin with text input on; followKeyboardFocus() starts it once a field has the
    // focus.
    SDL_StopTextInput();
}

// Waits at most this long for the first event, then takes the rest without waiting. The focus is
// checked even if nothing came, as the game may have moved it itself.
void Window::handleEvents(int ms) {
    SDL_Event event;
    for (bool hasEvent = SDL_WaitEventTimeout(&event, ms); hasEvent; hasEvent = SDL_PollEvent(&event)) {
        handle(event);
    }
    followKeyboardFocus();
}

void Window::present() {
    SDL_RenderPresent(renderer_.get());
}

void Window::handle(const SDL_Event& event) {
    Input& input = engine_.input();
    switch (event.type) {
    case SDL_QUIT: // Also what SIGTERM and SIGINT turn into.
        return engine_.requestExit();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            setSuspended(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            setSuspended(false);
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        toContent(event.button.x, event.button.y));
        }
        return;
    case SDL_MOUSEMOTION:
        mouse_ = toContent(event.motion.x, event.motion.y);
        return input.touch(TouchPhase::Moved, mouse_);
    case SDL_MOUSEWHEEL:
        // The place is that of the last motion. SDL counts a scroll to the right as positive, so
        // 1.5 to the right arrives as -1.5.
        return input.wheel(mouse_, {-event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return input.type(event.text.text);
    case SDL_TEXTEDITING:
        return input.compose(event.edit.text);
    default:
        return;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    // Pasted text takes the same way as typed text, and the key goes no further.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, sdl::Deleter<SDL_free>> clipboard(SDL_GetClipboardText());
        return engine_.input().type(clipboard.get());
    }
    for (const auto& [code, key] : keys) {
        // Holding Escape gives one Back, while a held Backspace goes on deleting.
        if (code == event.keysym.sym && !(key == Key::Back && event.repeat)) {
            engine_.input().key(key);
        }
    }
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return; // A touch pad moves the mouse.
    }
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // At an engine width of 800, an x of 0.25 becomes 200. Ids start at 1: finger 0 becomes 1.
    engine_.input().touch(phase, {event.x * engine_.width(), event.y * engine_.height()},
                          static_cast<int>(event.fingerId & 0xffff) + 1);
}

// Several window events can tell of one return, so only a change is passed on.
void Window::setSuspended(bool isSuspended) {
    if (std::exchange(isSuspended_, isSuspended) != isSuspended) {
        engine_.input().cancelTouches();
        engine_.onSystem.emit(isSuspended ? SystemEvent::Suspend : SystemEvent::Resume);
    }
}

void Window::followKeyboardFocus() {
    const TextField* const field = engine_.input().keyboardFocus();
    if (field) {
        // From the engine's units to the window's, the reverse of toContent(): with 400 across a
        // window of 800, a left edge of 50 becomes 100. Input methods place their suggestions by
        // this area.
        const Box box = Transform::of({}, 0, {size().x / engine_.width(), size().y / engine_.height()})
                            .apply(field->contentBounds());
        SDL_Rect area{static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
                      static_cast<int>(box.height())};
        SDL_SetTextInputRect(&area);
    }
    if (field && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!field && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

// The size is asked for each time, so a resized window needs no further care.
Vec2 Window::toContent(int x, int y) const {
    return {x * engine_.width() / size().x, y * engine_.height() / size().y};
}

} // namespace torvane

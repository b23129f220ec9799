#pragma once

#include "engine/Engine.h"
#include "engine/sdl/Sdl.h"

namespace torvane {

/// The desktop window: its renderer, and its events turned into the engine's.
class Window {
public:
    Window(Engine& engine, const WindowOptions& options);

    SDL_Renderer& renderer() const { return *renderer_; }
    bool isSuspended() const { return isSuspended_; }

    /// Delivers what has come in, after waiting up to `ms` for the first event.
    void handleEvents(int ms);
    void present();

private:
    /// Keeps SDL's video system up.
    struct Video {
        Video();
        ~Video();
    };
    friend Vec2 desktopSize();

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void setSuspended(bool isSuspended);
    void followKeyboardFocus();
    Vec2 size() const;
    Vec2 toContent(int x, int y) const;

    Engine& engine_;
    Video video_;
    std::unique_ptr<SDL_Window, sdl::Deleter<SDL_DestroyWindow>> window_;
    sdl::Renderer renderer_;
    Vec2 mouse_;
    bool isSuspended_ = false;
};

} // namespace torvane

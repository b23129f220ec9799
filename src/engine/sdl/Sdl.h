#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// The headers of this folder are the engine's own: only they show SDL's types.
namespace torvane::sdl {

template <auto free>
struct Deleter {
    void operator()(auto* object) const { free(object); }
};

using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;

/// Passes on what SDL made, or throws with what it says went wrong.
template <class T>
T* require(T* made, const std::string& attempt) {
    if (!made) {
        throw std::runtime_error("Cannot " + attempt + ": " + SDL_GetError());
    }
    return made;
}

/// The pixels of a 32-bit surface's row.
inline uint32_t* row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<std::byte*>(surface.pixels) +
                                       static_cast<ptrdiff_t>(y) * surface.pitch);
}

} // namespace torvane::sdl

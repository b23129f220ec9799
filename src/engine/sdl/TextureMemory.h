#pragma once

#include <cstddef>

namespace torvane::sdl {

/// SDL's large blocks, which hold the software renderer's textures, come from memory of the game's own. The system
/// hands out fresh memory a page at a time and fills each page as it is first touched; for the large atlases of a
/// screen that costs more than everything else its first frame does. So the memory of a texture that is destroyed
/// stays with the game for the next, and a thread of its own keeps some filled memory ready besides, as long as the
/// large blocks and what is ready stay within this many bytes. Beyond them the system has the memory back.
void takeOverTextureMemory(size_t mostBytes);

} // namespace torvane::sdl

#include "engine/sdl/TextureMemory.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

namespace torvane::sdl {

namespace {

/// Below this SDL's blocks come from the C library as before: the pixels of its textures are far larger.
constexpr size_t largeBlock = size_t{1} << 20;

/// The filled memory kept ready: about what the pictures new to one screen take.
constexpr size_t readyBytes = size_t{64} << 20;

/// The ready memory is filled in steps of this much, so that a block asked for meanwhile hardly waits.
constexpr size_t fillStep = size_t{8} << 20;

struct Block {
    std::byte* start;
    size_t length;
};

std::byte* mapped(size_t length) {
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return start == MAP_FAILED ? nullptr : static_cast<std::byte*>(start);
}

size_t pageSize() {
    static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

size_t pageRounded(size_t size) {
    return (size + pageSize() - 1) / pageSize() * pageSize();
}

/// The large blocks that SDL holds, and the filled memory that is ready for the next. A block is made of ready pages
/// by moving them into it, which copies nothing. The system moves pages of one mapping at a time, so a block is kept as
/// the pieces it was made of, and each ready piece is one mapping. SDL may allocate on its audio thread too.
class Blocks {
public:
    void startFilling(size_t mostBytes) {
        const std::scoped_lock lock(mutex_);
        mostBytes_ = mostBytes;
        if (!isFilling_) {
            isFilling_ = true;
            std::thread([this] { fill(); }).detach();
        }
        wanted_.notify_one();
    }

    void* take(size_t size) {
        const size_t length = pageRounded(size);
        std::byte* const start = mapped(length);
        if (!start) {
            return nullptr;
        }
        const std::scoped_lock lock(mutex_);
        try {
            Held& held = held_[start];
            held.length = length;
            size_t covered = 0;
            while (covered < length && !ready_.empty()) {
                Block& piece = ready_.back();
                const size_t part = std::min(piece.length, length - covered);
                held.pieces.reserve(held.pieces.size() + 2);
                if (mremap(piece.start, part, part, MREMAP_MAYMOVE | MREMAP_FIXED, start + covered) == MAP_FAILED) {
                    // What the move may have unmapped becomes fresh memory again, and the piece goes.
                    if (mmap(start + covered, length - covered, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
                        throw std::bad_alloc();
                    }
                    munmap(piece.start, piece.length);
                    readyTotal_ -= piece.length;
                    ready_.pop_back();
                    break;
                }
                held.pieces.push_back({start + covered, part});
                covered += part;
                readyTotal_ -= part;
                piece.start += part;
                piece.length -= part;
                if (piece.length == 0) {
                    ready_.pop_back();
                }
            }
            if (covered < length) {
                held.pieces.push_back({start + covered, length - covered});
            }
        } catch (const std::bad_alloc&) {
            held_.erase(start);
            munmap(start, length);
            return nullptr;
        }
        heldTotal_ += length;
        wanted_.notify_one();
        return start;
    }

    /// False for a block that is not one of these.
    bool give(void* pointer) {
        const std::scoped_lock lock(mutex_);
        const auto found = held_.find(static_cast<std::byte*>(pointer));
        if (found == held_.end()) {
            return false;
        }
        const Held held = std::move(found->second);
        held_.erase(found);
        heldTotal_ -= held.length;
        for (const Block& piece : held.pieces) {
            // Memory that the game had already stays, up to what is kept ready and within the bound.
            if (hasRoomFor(piece.length) && keep(piece)) {
                readyTotal_ += piece.length;
            } else {
                munmap(piece.start, piece.length);
            }
        }
        // The filler is not woken here: a change of screen gives back old textures while it makes new ones, and
        // filling meanwhile would only compete with it. The next block taken wakes the filler.
        return true;
    }

    /// The bytes that a block of these can hold, or 0 for one that is not.
    size_t lengthOf(void* pointer) {
        const std::scoped_lock lock(mutex_);
        const auto found = held_.find(static_cast<std::byte*>(pointer));
        return found == held_.end() ? 0 : found->second.length;
    }

    /// A child process has only the thread that forked it, which holds the lock then.
    void lockForFork() { mutex_.lock(); }
    void unlockAfterFork(bool isChild) {
        if (isChild) {
            isFilling_ = false;
            filling_ = 0;
        }
        mutex_.unlock();
    }

private:
    struct Held {
        size_t length = 0;
        std::vector<Block> pieces;
    };

    /// Whether this many more bytes may be kept ready, with what is being filled.
    bool hasRoomFor(size_t length) const {
        const size_t ready = readyTotal_ + filling_ + length;
        return ready <= readyBytes && heldTotal_ + ready <= mostBytes_;
    }

    bool keep(const Block& piece) noexcept {
        try {
            ready_.push_back(piece);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    /// Fresh memory is filled here rather than on the renderer's thread, within the bound of all memory.
    [[noreturn]] void fill() {
        std::unique_lock lock(mutex_);
        while (true) {
            wanted_.wait(lock, [this] { return stepToFill() > 0; });
            const size_t length = stepToFill();
            filling_ = length;
            lock.unlock();
            std::byte* const start = mapped(length);
            if (start) {
                for (size_t offset = 0; offset < length; offset += pageSize()) {
                    start[offset] = std::byte{0};
                }
            }
            lock.lock();
            filling_ = 0;
            // Blocks given back meanwhile may have made it more than is wanted.
            const bool isWanted = hasRoomFor(length);
            if (start && isWanted && keep({start, length})) {
                readyTotal_ += length;
            } else {
                if (start) {
                    munmap(start, length);
                }
                if (!start || isWanted) {
                    // Out of memory: try again once a block has been taken.
                    wanted_.wait(lock);
                }
            }
        }
    }

    /// Whole pages only, and none beyond the bound: a step that overshot it would be given back as soon as it was
    /// filled, and filled again at once.
    size_t stepToFill() const {
        const size_t used = heldTotal_ + readyTotal_ + filling_;
        if (filling_ > 0 || readyTotal_ >= readyBytes || used >= mostBytes_) {
            return 0;
        }
        return std::min({fillStep, readyBytes - readyTotal_, mostBytes_ - used}) / pageSize() * pageSize();
    }

    std::mutex mutex_;
    std::condition_variable wanted_;
    std::unordered_map<std::byte*, Held> held_;
    std::vector<Block> ready_;
    size_t heldTotal_ = 0;
    size_t readyTotal_ = 0;
    size_t filling_ = 0;
    size_t mostBytes_ = 0;
    bool isFilling_ = false;
};

/// Never destroyed: SDL frees its last blocks as the process ends, and the filling thread lives until then.
Blocks& blocks() {
    static auto* const all = [] {
        auto* made = new Blocks;
        pthread_atfork([] { blocks().lockForFork(); }, [] { blocks().unlockAfterFork(false); },
                       [] { blocks().unlockAfterFork(true); });
        return made;
    }();
    return *all;
}

/// SDL's own functions, which keep the small blocks and those it made before.
struct Functions {
    SDL_malloc_func allocate;
    SDL_calloc_func allocateZeroed;
    SDL_realloc_func reallocate;
    SDL_free_func release;
};
Functions before{};

void* allocate(size_t size) {
    return size < largeBlock ? before.allocate(size) : blocks().take(size);
}

void* allocateZeroed(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        return nullptr;
    }
    if (count * size < largeBlock) {
        return before.allocateZeroed(count, size);
    }
    void* block = blocks().take(count * size);
    if (block) {
        std::memset(block, 0, count * size);
    }
    return block;
}

void release(void* pointer) {
    if (pointer && !blocks().give(pointer)) {
        before.release(pointer);
    }
}

/// A block of these that is made larger or smaller moves; one of SDL's own stays with the C library.
void* reallocate(void* pointer, size_t size) {
    const size_t held = pointer ? blocks().lengthOf(pointer) : 0;
    if (pointer && held == 0) {
        return before.reallocate(pointer, size);
    }
    void* moved = allocate(size);
    if (moved && pointer) {
        std::memcpy(moved, pointer, std::min(size, held));
        release(pointer);
    }
    return moved;
}

} // namespace

void takeOverTextureMemory(size_t mostBytes) {
    static const bool isTaken = [] {
        SDL_GetMemoryFunctions(&before.allocate, &before.allocateZeroed, &before.reallocate, &before.release);
        return SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release) == 0;
    }();
    if (isTaken) {
        blocks().startFilling(mostBytes);
    }
}

} // namespace torvane::sdl

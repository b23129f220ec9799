#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <span>
#include <thread>
#include <vector>

#include "engine/sdl/TextureMemory.h"

namespace torvane {

namespace {

constexpr size_t megabyte = size_t{1} << 20;

class TextureMemoryTest : public testing::Test {
protected:
    /// Little, so that a test can hold it all and keep fresh memory from being made ready.
    static constexpr size_t mostBytes = 64 * megabyte;

    void SetUp() override { sdl::takeOverTextureMemory(mostBytes); }

    struct Held {
        std::byte* start;
        size_t size;
        uint8_t seed;
    };

    static Held hold(size_t size, uint8_t seed) {
        auto* start = static_cast<std::byte*>(SDL_malloc(size));
        fill({start, size}, seed);
        return {start, size, seed};
    }

    static void fill(std::span<std::byte> bytes, uint8_t seed) {
        for (size_t index = 0; index < bytes.size(); ++index) {
            bytes[index] = static_cast<std::byte>(index * 7 + seed);
        }
    }

    /// How many bytes differ from what was written.
    static size_t spoiled(const Held& held, size_t size) {
        size_t count = 0;
        for (size_t index = 0; index < size; ++index) {
            count += held.start[index] != static_cast<std::byte>(index * 7 + held.seed);
        }
        return count;
    }
};

/// The processor time that the process has had, its threads together.
double processorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

TEST_F(TextureMemoryTest, FillingRestsOnceTheBoundIsReached) {
    // With a block held, the bound rather than the ready memory stops the filling; it is not a whole number of pages.
    sdl::takeOverTextureMemory(mostBytes + 100);
    void* const held = SDL_malloc(16 * megabyte);
    const auto wait = std::chrono::milliseconds(300);
    std::this_thread::sleep_for(wait);
    const double before = processorMs();
    std::this_thread::sleep_for(wait);
    EXPECT_LT(processorMs() - before, 100.0);
    SDL_free(held);
}

TEST_F(TextureMemoryTest, BlocksMadeOfFreedOnesHoldTheirOwnBytes) {
    std::vector<Held> freed;
    for (const size_t size : {3 * megabyte, 5 * megabyte + 17, 2 * megabyte, 9 * megabyte}) {
        freed.push_back(hold(size, static_cast<uint8_t>(freed.size())));
    }
    for (const Held& held : freed) {
        SDL_free(held.start);
    }
    // Larger, smaller and equal to what was freed, held at once: none may share a page with another.
    std::vector<Held> held;
    for (const size_t size : {14 * megabyte + 123, megabyte, 3 * megabyte, 12 * megabyte, 6 * megabyte + 4095}) {
        held.push_back(hold(size, static_cast<uint8_t>(10 + held.size())));
    }
    for (const Held& one : held) {
        EXPECT_EQ(spoiled(one, one.size), 0U) << one.size;
        SDL_free(one.start);
    }
}

TEST_F(TextureMemoryTest, ZeroedAndResizedBlocksAreWhatTheCLibraryWouldGive) {
    // With most of the memory held, the next zeroed block is made of the written one given back.
    void* const most = SDL_malloc(mostBytes - 24 * megabyte);
    SDL_free(hold(16 * megabyte, 1).start);
    auto* zeroed = static_cast<std::byte*>(SDL_calloc(7, 2 * megabyte));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(std::count(zeroed, zeroed + 14 * megabyte, std::byte{0}), 14 * megabyte);
    SDL_free(zeroed);
    SDL_free(most);
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);

    // A small block that grows stays the C library's; one of these moves, and may come back below the bound.
    Held small = hold(512 * 1024, 2);
    small.start = static_cast<std::byte*>(SDL_realloc(small.start, 3 * megabyte));
    EXPECT_EQ(spoiled(small, 512 * 1024), 0U);
    SDL_free(small.start);
    Held resized = hold(2 * megabyte, 3);
    resized.start = static_cast<std::byte*>(SDL_realloc(resized.start, 5 * megabyte));
    EXPECT_EQ(spoiled(resized, 2 * megabyte), 0U);
    fill({resized.start, 5 * megabyte}, 3);
    resized.start = static_cast<std::byte*>(SDL_realloc(resized.start, 12 * megabyte));
    EXPECT_EQ(spoiled(resized, 5 * megabyte), 0U);
    resized.start = static_cast<std::byte*>(SDL_realloc(resized.start, 3 * megabyte / 2));
    EXPECT_EQ(spoiled(resized, 3 * megabyte / 2), 0U);
    resized.start = static_cast<std::byte*>(SDL_realloc(resized.start, 100));
    EXPECT_EQ(spoiled(resized, 100), 0U);
    SDL_free(resized.start);
}

} // namespace torvane

/*
 * Builds the services and the display list, and drives them in frames of fixed length. run()
 * compares a steady clock with the time the next frame is due, calls step() for each frame owed
 * and then draws once. Game time is a count of frames, so step() and stepFor() advance it without
 * a window or a real clock. Objects given to freeLater() live until the frame's end.
 */
#include "engine/Engine.h"

#include <chrono>

#include "base/Files.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/Fonts.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Native.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/sdl/Window.h"

namespace torvane {

namespace {

/// After a longer stall the game slows down for a moment and does not race to catch up.
constexpr int mostStepsPerDraw = 4;

constexpr int suspendedWaitMs = 200;

} // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    // Defaults are filled in first, since the services below are built from these options.
    if (options_.resourceDirectory.empty()) {
        options_.resourceDirectory = resourceDirectory();
    }
    if (!options_.documentsDirectory.empty()) {
        ensureWritableDirectory(options_.documentsDirectory);
    }
    if (!options_.clock) {
        options_.clock = &systemClock_;
    }
    if (!options_.http) {
        options_.http = makeNetworkHttp();
    }
    resources_ = std::make_unique<Resources>(options_.resourceDirectory);
    fonts_ = std::make_unique<Fonts>();
    if (options_.window) {
        window_ = std::make_unique<Window>(*this, *options_.window);
    }
    audio_ = std::make_unique<Audio>(options_.resourceDirectory, hasWindow());
    input_ = std::make_unique<Input>(*this);
    root_ = std::make_unique<Group>(*this);
    stage_ = &root_->add();
    // Added after the stage, so that it lies in front of it.
    Group& nativeLayer = root_->add();
    nativeLayer.name = "native";
    native_ = std::make_unique<Native>(*this, nativeLayer);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    shutDown();
}

// A second call finds nothing left to free, so the destructor may follow an explicit call.
void Engine::shutDown() {
    scenes_.reset();
    freeDeadObjects();
    if (root_) {
        root_->retireSilently();
    }
    root_.reset();
    freeDeadObjects();
}

void Engine::step() {
    // Counted first, so that callbacks in this step see the new frame's time.
    ++frame_;
    http().poll();
    plainTimers_.advance(frameMs);
    timers_.advance(frameMs);
    onFrame.emit();
    freeDeadObjects();
}

void Engine::stepFor(double ms) {
    // Summed thirds of a millisecond can fall just short: 100 ms is three frames, and without the
    // tolerance rounding could add a fourth.
    constexpr double tolerance = 1e-6;
    for (double passed = 0; passed < ms - tolerance; passed += frameMs) {
        step();
    }
}

void Engine::run() {
    using Steady = std::chrono::steady_clock;
    constexpr auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;

    Steady::time_point due = Steady::now();
    while (!isExitRequested_) {
        // Rounded up, as waiting 0 ms for the last fraction would spin.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Steady::now());
        window_->handleEvents(window_->isSuspended() ? suspendedWaitMs : std::max(0, static_cast<int>(wait.count())));
        const Steady::time_point now = Steady::now();
        if (window_->isSuspended()) {
            // Time spent suspended is not owed as frames.
            due = now;
        } else if (now >= due) {
            // Moves the due time up to at most three frames ago, so a stall of ten frames runs
            // four steps and forgets the rest.
            for (due = std::max(due, now - (mostStepsPerDraw - 1) * frameTime); due <= now; due += frameTime) {
                step();
            }
            canvas().render(*root_);
            window_->present();
        }
    }
    onSystem.emit(SystemEvent::Exit);
}

void Engine::screenshot(const std::filesystem::path& file) {
    canvas().render(*root_);
    canvas().save(file);
}

Canvas& Engine::canvas() {
    // Made on first use, so an engine that never draws has no canvas.
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(window_.get(), size(), options_.imageVariants, *resources_, *fonts_);
    }
    return *canvas_;
}

void Engine::preload(const Texture& texture) {
    // Without this test, canvas() would make a canvas in memory just to preload.
    if (hasWindow()) {
        canvas().preload(texture);
    }
}

void Engine::freeLater(std::unique_ptr<Owner> object) {
    dead_.push_back(std::move(object));
}

void Engine::freeDeadObjects() {
    // A destructor may remove more.
    while (!dead_.empty()) {
        // The list is moved out before it is cleared, so a destructor that calls freeLater()
        // appends to a fresh one.
        std::exchange(dead_, {}).clear();
    }
}

} // namespace torvane

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Signal.h"

namespace torvane {

class Audio;
class Fonts;
class Http;
class Input;
class Native;
class Resources;
class SceneManager;
class Window;
struct Texture;

/// Pictures whose names end in `suffix` have `scale` pixels to the point, and are used from that content scale on. The
/// plain files count as scale 1.
struct ImageVariant {
    std::string suffix;
    double scale = 1;
};

struct WindowOptions {
    std::string title;
    int width = 1136;
    int height = 640;
    bool fullscreen = false;
    std::string icon; ///< A resource image; may be empty.
};

struct EngineOptions {
    Vec2 contentSize{1136, 640}; ///< Stretched to fill the window.
    std::vector<ImageVariant> imageVariants{{"@2x", 2}};
    std::optional<WindowOptions> window;      ///< Without one the engine is silent and draws only on request.
    std::filesystem::path resourceDirectory;  ///< Empty: the installed resources.
    std::filesystem::path documentsDirectory; ///< Made if need be. Empty: the game keeps no files.
    const Clock* clock = nullptr;             ///< Null: the system's.
    uint64_t seed = 1;
    std::shared_ptr<Http> http; ///< Null: the real network.
};

enum class SystemEvent { Suspend, Resume, Exit };

/// The pixel size of the desktop, for choosing a content size before going full screen.
Vec2 desktopSize();

/// The display list and the services around it, stepped 30 times a second by run() or, in a test, by step().
class Engine {
public:
    static constexpr int framesPerSecond = 30;
    static constexpr double frameMs = 1000.0 / framesPerSecond;

    explicit Engine(EngineOptions options = {});
    ~Engine();

    /// Once a frame, after HTTP completions, timers and tweens.
    Signal<> onFrame;
    Signal<> onBackKey;
    Signal<SystemEvent> onSystem;

    /// The content size.
    double width() const { return options_.contentSize.x; }
    double height() const { return options_.contentSize.y; }
    Vec2 size() const { return options_.contentSize; }
    Vec2 centre() const { return size() * 0.5; }

    /// Holds the scenes at its back, and whatever the game puts in front of them.
    Group& stage() const { return *stage_; }

    /// The stage and, above it, the alerts.
    Group& root() const { return *root_; }

    /// The managed timers and tweens, which the game cancels at a scene change and pauses in battle.
    Scheduler& timers() { return timers_; }

    /// The plain ones, which it does not.
    Scheduler& plainTimers() { return plainTimers_; }

    SceneManager& scenes() const { return *scenes_; }
    Resources& resources() const { return *resources_; }
    Fonts& fonts() const { return *fonts_; }
    Input& input() const { return *input_; }
    Audio& audio() const { return *audio_; }
    Http& http() const { return *options_.http; }
    Native& native() const { return *native_; }
    Random& random() { return random_; }
    const Clock& clock() const { return *options_.clock; }
    const std::filesystem::path& documentsDirectory() const { return options_.documentsDirectory; }
    bool hasWindow() const { return window_ != nullptr; }

    /// Game time since the start: whole frames, whatever the wall clock does.
    double timeMs() const { return static_cast<double>(frame_) * 1000 / framesPerSecond; }
    uint64_t frameNumber() const { return frame_; }

    /// One frame without drawing.
    void step();

    /// As many frames as it takes for `ms` to pass.
    void stepFor(double ms);

    /// Runs in the window until it is closed or requestExit() is called, then sends SystemEvent::Exit.
    void run();
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

    /// Draws the stage into a PNG file of the content size. For an engine without a window.
    void screenshot(const std::filesystem::path& file);

    /// What is drawn onto: the window's canvas or, without one, a canvas in memory.
    Canvas& canvas();

    /// Reads a picture's pixels now, so that its first frame on screen does not stall. Does nothing without a window.
    void preload(const Texture& texture);

    /// Keeps a dead object's memory until the end of the frame, as its own code may still be running.
    void freeLater(std::unique_ptr<Owner> object);

    /// Frees the scenes and every node without telling them. Call it before destroying services that their destructors
    /// use; the engine can then only be destroyed.
    void shutDown();

private:
    void freeDeadObjects();

    SystemClock systemClock_;
    EngineOptions options_;
    Random random_;
    uint64_t frame_ = 0;
    bool isExitRequested_ = false;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Input> input_;
    Scheduler timers_{frame_};
    Scheduler plainTimers_{frame_};
    std::unique_ptr<Group> root_;
    Group* stage_;
    std::unique_ptr<Native> native_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<Owner>> dead_;
};

} // namespace torvane

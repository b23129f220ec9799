#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Signal.h"

namespace torvane {

/// A loaded sound file.
struct Sound {
    size_t index = 0;
};

struct PlayOptions {
    std::optional<int> channel; ///< Unless given, a free one that is not reserved.
    bool loop = false;
    int fadeInMs = 0;
};

/// The mixer, with channels numbered 1 to 32. Without a sound device, or without a window, it plays silently.
class Audio {
public:
    static constexpr int channelCount = 32;

    Audio(std::filesystem::path resourceDirectory, bool useDevice);
    ~Audio();

    /// Tells the file of every sound that is played, heard or not.
    Signal<std::string_view> onPlay;

    /// Decodes a resource ("music/gameMusic.mp3") into memory in the background. Throws FileError when it is missing.
    Sound load(std::string_view file);

    /// Dropped when every channel is busy.
    void play(Sound sound, const PlayOptions& options = {});

    /// Keeps channels 1 to `count` for sounds that name them.
    void reserveChannels(int count);

    /// Without a channel these reach all of them.
    void pause(std::optional<int> channel = {});
    void resume(std::optional<int> channel = {});
    void stop(std::optional<int> channel = {});

    /// Volumes go from 0 to 1; a channel's is multiplied by the master's.
    void setMasterVolume(double volume);
    void setVolume(int channel, double volume);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace torvane

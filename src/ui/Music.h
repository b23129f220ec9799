#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Owner.h"

namespace torvane {
class Engine;
}

namespace torvane::ui {

struct VolumeLevels;

struct SoundFile {
    std::string_view name;
    std::string_view file;
};

/// Every sound that the game can play.
std::span<const SoundFile> soundEffectFiles();
std::span<const SoundFile> musicFiles();

/// Plays the music and the sound effects by name, at the stored volumes, and falls silent while the game is suspended.
class Music : private Owner {
public:
    explicit Music(Engine& engine);

    /// An unknown name is only logged.
    void playSoundEffect(std::string_view name);

    /// Stops everything and loops the music, unless it is the current one already.
    void playMusic(std::string_view name);

    /// Stops everything at once. Music that is not forgotten will not start again under the same name.
    void fadeOut(bool forgetMusic);

private:
    using Sounds = std::map<std::string_view, Sound, std::less<>>;

    void apply(const VolumeLevels& levels);

    Audio& audio_;
    Sounds effects_;
    Sounds music_;
    std::string currentMusic_;
};

} // namespace torvane::ui

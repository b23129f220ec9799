/*
 * Plays sound files through SDL_mixer, or only keeps its books when there is no device. load()
 * checks that a file exists and queues its decoding on a background thread; play() waits for that
 * decoding and starts the sound on a channel. With or without a device the sounds get the same
 * indices and play() tells its listeners. The decoded chunks are shared state between the threads,
 * the channels and the sound list, so they have to be freed while the mixer is still open.
 */
#include "engine/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/sdl/Sdl.h"

namespace torvane {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;

/// Less than a frame. Copies of a sound that start together add up, so a volley of them would clip.
constexpr Uint64 shortestRepeatMs = 20;

using Chunk = std::unique_ptr<Mix_Chunk, sdl::Deleter<Mix_FreeChunk>>;

/// The mixer counts from 0, and -1 means every channel or any free one.
int toMixer(std::optional<int> channel) {
    // Channel 1 becomes 0, and no channel becomes 0 - 1 = -1.
    return channel.value_or(0) - 1;
}

int toMixerVolume(double volume) {
    // Cuts down to a whole step: 0.5 gives 64 of 128, and a volume under 1/128 is silence.
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // At the device's own rate the mixer would resample each file and lose its last 40 ms: a jolt in every loop.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, /*allowed_changes=*/0) == 0) {
            Mix_Init(MIX_INIT_MP3);
            Mix_AllocateChannels(Audio::channelCount);
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("No sound device, playing silently: {}", SDL_GetError());
    return false;
}

Chunk decode(const std::filesystem::path& file) {
    Chunk chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
        log::warning("{}: {}", file.string(), Mix_GetError());
    }
    return chunk;
}

} // namespace

struct Audio::State {
    struct Loaded {
        std::string file;
        std::shared_future<Chunk> chunk;
        Uint64 mayRepeatAtMs = 0;
    };

    std::filesystem::path directory;
    bool hasDevice = false;
    std::vector<Loaded> sounds;
};

// useDevice is tested first, so without it SDL's audio is not even started.
Audio::Audio(std::filesystem::path resourceDirectory, bool useDevice)
    : state_(new State{std::move(resourceDirectory), useDevice && openDevice()}) {}

Audio::~Audio() {
    if (state_->hasDevice) {
        // A playing channel reads its chunk's memory, so the channels stop first. Clearing the
        // sounds then waits for decoding that is still running, and frees the chunks before the
        // mixer closes.
        stop();
        state_->sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Sound Audio::load(std::string_view file) {
    const auto known = std::ranges::find(state_->sounds, file, &State::Loaded::file);
    if (known != state_->sounds.end()) {
        return {static_cast<size_t>(known - state_->sounds.begin())};
    }
    const std::filesystem::path path = state_->directory / file;
    // Checked without a device too, so a silent run finds a missing file just as well.
    if (!std::filesystem::exists(path)) {
        throw FileError(path, "no such sound");
    }
    std::shared_future<Chunk> chunk;
    if (state_->hasDevice) {
        // Each waits for the one before, as the mixer's decoders are not made for threads.
        const auto earlier = state_->sounds.empty() ? std::shared_future<Chunk>() : state_->sounds.back().chunk;
        // The thread outlives this call, so it takes copies. The first sound gets an invalid
        // future and waits for nothing.
        chunk = std::async(std::launch::async, [path, earlier] {
            if (earlier.valid()) {
                earlier.wait();
            }
            return decode(path);
        });
    }
    // Sounds are only ever appended, so an index stays good for the mixer's whole life.
    state_->sounds.push_back({std::string(file), std::move(chunk)});
    return {state_->sounds.size() - 1};
}

void Audio::play(Sound sound, const PlayOptions& options) {
    State::Loaded& loaded = state_->sounds.at(sound.index);
    // Blocks until the file is decoded. A file that failed to decode gives null and stays silent.
    Mix_Chunk* const chunk = state_->hasDevice ? loaded.chunk.get().get() : nullptr;
    // Started at 1000 ms, a sound without a channel is dropped at 1010 and heard again at 1020.
    // One that names its channel skips this test but still moves the time on.
    if (chunk && (options.channel || SDL_GetTicks64() >= loaded.mayRepeatAtMs)) {
        loaded.mayRepeatAtMs = SDL_GetTicks64() + shortestRepeatMs;
        const int loops = options.loop ? -1 : 0;
        if (options.fadeInMs > 0) {
            Mix_FadeInChannel(toMixer(options.channel), chunk, loops, options.fadeInMs);
        } else {
            Mix_PlayChannel(toMixer(options.channel), chunk, loops);
        }
    }
    onPlay.emit(loaded.file);
}

void Audio::reserveChannels(int count) {
    if (state_->hasDevice) {
        Mix_ReserveChannels(count);
    }
}

void Audio::pause(std::optional<int> channel) {
    if (state_->hasDevice) {
        Mix_Pause(toMixer(channel));
    }
}

void Audio::resume(std::optional<int> channel) {
    if (state_->hasDevice) {
        Mix_Resume(toMixer(channel));
    }
}

void Audio::stop(std::optional<int> channel) {
    if (state_->hasDevice) {
        Mix_HaltChannel(toMixer(channel));
    }
}

void Audio::setMasterVolume(double volume) {
    if (state_->hasDevice) {
        Mix_MasterVolume(toMixerVolume(volume));
    }
}

void Audio::setVolume(int channel, double volume) {
    if (state_->hasDevice) {
        Mix_Volume(toMixer(channel), toMixerVolume(volume));
    }
}

} // namespace torvane

/*
 * Mixes mono sounds into a stereo track, adds a hall, loops or trims it, brings it to a loudness
 * and encodes it as MP3. Every step works in place on the same frames, so their order matters: an
 * echo has to be there before the loop folds it into the start, and mastering measures whatever
 * has been mixed by then.
 */
#include "baker/sound/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace torvane::baker {

namespace {

// Rounds to the nearest frame, so 0.25 s is 11025. The time must not be negative, as the result is
// unsigned.
size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

float peakOf(const Track::Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

/// Leaves quiet samples alone and bends loud ones under a ceiling that leaves room for the encoder's overshoot.
float softened(float sample) {
    constexpr float knee = 0.5F;
    constexpr float ceiling = 0.8F;
    const float excess = std::abs(sample) - knee;
    // The curve leaves the knee with slope 1, so there is no kink: 0.8 becomes 0.5 + 0.3 *
    // tanh(1), about 0.73, and no input gets past 0.8.
    return excess <= 0 ? sample : std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

/// A Schroeder reverberator: damped echoes side by side, then smeared by all-pass filters.
std::vector<float> hallEcho(const std::vector<float>& dry, size_t detune) {
    constexpr std::array<size_t, 6> echoDelays{1123, 1289, 1427, 1559, 1693, 1867};
    constexpr std::array<size_t, 3> smearDelays{557, 337, 211};
    constexpr float feedback = 0.8F;
    constexpr float damping = 0.35F;
    constexpr float smear = 0.5F;
    std::vector<float> wet(dry.size());
    for (const size_t delay : echoDelays) {
        std::vector<float> line(delay + detune);
        float damped = 0;
        for (size_t index = 0; index < dry.size(); ++index) {
            // The line is a ring, so the cell still holds what was written one full delay ago. It
            // has to be read before it is overwritten.
            float& cell = line[index % line.size()];
            wet[index] += cell / echoDelays.size();
            // Mixes in 35% of the previous value, a low-pass that takes more treble from the echo
            // on every round.
            damped = std::lerp(cell, damped, damping);
            cell = dry[index] + damped * feedback;
        }
    }
    for (const size_t delay : smearDelays) {
        std::vector<float> line(delay + detune);
        for (size_t index = 0; index < wet.size(); ++index) {
            float& cell = line[index % line.size()];
            const float delayed = cell;
            cell = wet[index] + delayed * smear;
            // Together with the line above this passes all frequencies equally strongly and only
            // spreads them in time.
            wet[index] = delayed - cell * smear;
        }
    }
    return wet;
}

} // namespace

void Track::add(const std::vector<float>& samples, double seconds, double gain, double pan) {
    const size_t start = framesIn(seconds);
    // Only ever grows the track; new frames start silent, and sounds that overlap add up.
    frames_.resize(std::max(frames_.size(), start + samples.size()));
    // Turns pan into a quarter circle so that the power stays the same across it: the centre gives
    // each side 0.707 of the gain, and -1 gives the left all of it.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    for (size_t index = 0; index < samples.size(); ++index) {
        frames_[start + index][0] += samples[index] * left;
        frames_[start + index][1] += samples[index] * right;
    }
}

void Track::reverberate(double amount) {
    constexpr double tailSeconds = 1.5;
    constexpr size_t stereoDetune = 23;
    // A mono copy taken before anything is added, so that neither side's echo feeds the other. The
    // silence at its end gives the longest echo about 35 rounds at 0.8 each, which leaves less
    // than a thousandth.
    std::vector<float> dry(frames_.size() + framesIn(tailSeconds));
    std::ranges::transform(frames_, dry.begin(), [](const Frame& frame) { return (frame[0] + frame[1]) / 2; });
    add(hallEcho(dry, 0), 0, amount, -1);
    // Slightly longer delays make the right side differ from the left, which gives the hall its
    // width.
    add(hallEcho(dry, stereoDetune), 0, amount, 1);
}

void Track::loop(double seconds) {
    // At least one frame, as the length divides below. With a length of 88200, frame 90000 is
    // added to frame 1800; a tail longer than the loop wraps several times, and a track that is
    // too short is filled up with silence.
    const size_t length = std::max<size_t>(framesIn(seconds), 1);
    for (size_t index = length; index < frames_.size(); ++index) {
        frames_[index % length][0] += frames_[index][0];
        frames_[index % length][1] += frames_[index][1];
    }
    frames_.resize(length);
}

// Both sides must be below the limit, 60 dB under full scale. A silent track ends up empty.
void Track::trim() {
    constexpr float faint = 0.001F;
    while (!frames_.empty() && peakOf(frames_.back()) < faint) {
        frames_.pop_back();
    }
}

double Track::loudness() const {
    constexpr double bassHertz = 150;
    constexpr double bassRate = 2 * std::numbers::pi * bassHertz / sampleRate;
    const size_t window = framesIn(0.25);
    // Running totals with a leading 0, so the energy of any stretch is the difference of two
    // entries.
    std::vector<double> energy{0};
    double bass = 0;
    double loudest = 0;
    for (const Frame& frame : frames_) {
        const double sample = (frame[0] + frame[1]) / 2;
        bass += (sample - bass) * bassRate;
        energy.push_back(energy.back() + (sample - bass) * (sample - bass));
        loudest = std::max(loudest, energy.back() - energy[energy.size() - std::min(energy.size(), window + 1)]);
    }
    // Divides by the whole window even if the track is shorter, so a brief sound counts as
    // quieter. Silence gives minus infinity.
    return 10 * std::log10(loudest / static_cast<double>(window));
}

void Track::master(double decibels) {
    // Amplitude takes 20 to the decade: from -24 to -18 dB is a gain of 10^0.3, about 2. Silence
    // gives an infinite gain, which is caught below.
    const auto gain = static_cast<float>(std::pow(10, (decibels - loudness()) / 20));
    if (!std::isfinite(gain)) {
        throw std::runtime_error("it is silent");
    }
    for (Frame& frame : frames_) {
        frame = {softened(frame[0] * gain), softened(frame[1] * gain)};
    }
}

std::string Track::mp3() const {
    constexpr int kilobitsPerSecond = 160;
    constexpr size_t spareBytes = 16384;
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_quality(encoder.get(), 5);
    // At this bit rate a frame takes under half a byte, so two bytes each and the spare leave
    // ample room.
    std::vector<unsigned char> file(frames_.size() * 2 + spareBytes);
    const auto room = static_cast<int>(file.size());
    // The settings above take effect only here, so they must come first. A Frame is two adjacent
    // floats, so the frames already are interleaved samples.
    const int body = lame_init_params(encoder.get()) < 0 ? -1
                                                         : lame_encode_buffer_interleaved_ieee_float(
                                                               encoder.get(), frames_.front().data(),
                                                               static_cast<int>(frames_.size()), file.data(), room);
    // Writes the samples that the encoder still holds right behind the body, and is skipped if the
    // encoding failed.
    const int tail = body < 0 ? -1 : lame_encode_flush(encoder.get(), file.data() + body, room - body);
    if (tail < 0) {
        throw std::runtime_error("the MP3 encoder has failed");
    }
    // The first frame was left blank for the length, which is known only now.
    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    return {file.begin(), file.begin() + body + tail};
}

} // namespace torvane::baker

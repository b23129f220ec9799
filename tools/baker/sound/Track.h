#pragma once

#include <array>
#include <string>
#include <vector>

namespace torvane::baker {

inline constexpr int sampleRate = 44100;

/// Stereo samples, with full scale at 1. It grows as it is written to.
class Track {
public:
    using Frame = std::array<float, 2>;

    const std::vector<Frame>& frames() const { return frames_; }

    /// Mixes a sound in. `pan` runs from -1 (left) to 1.
    void add(const std::vector<float>& samples, double seconds, double gain, double pan);

    /// Adds the echo of a hall; `amount` is its strength beside the dry sound.
    void reverberate(double amount);

    /// Cuts the track to a length and mixes what rang on beyond it into its start, so that it loops without a seam.
    void loop(double seconds);

    /// Drops the end that is too faint to hear.
    void trim();

    /// In decibels below full scale: the mean power of the loudest quarter of a second, the deep bass counting less.
    double loudness() const;

    /// Brings the track to a loudness, and rounds off any peak that would then come near full scale.
    void master(double decibels);

    /// An MP3 file that records its exact length, which lets a player loop it without a gap.
    std::string mp3() const;

private:
    std::vector<Frame> frames_;
};

} // namespace torvane::baker

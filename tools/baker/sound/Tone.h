#pragma once

#include <vector>

namespace torvane {
class Random;
}

namespace torvane::baker {

/// One oscillator through a filter and an envelope: what every sound is a sum of.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };
    enum class Filter { None, Low, Band, High };

    /// Frequencies in hertz, spread evenly over the tone, between which it glides.
    using Glide = std::vector<double>;

    Wave wave = Wave::Sine;
    Glide pitch;
    Filter filter = Filter::None;
    Glide cutoff;
    double resonance = 0.7;

    /// It rises for `attack`, lasts until `seconds`, and dies away for `release` more.
    double seconds = 0;
    double attack = 0;
    double release = 0;
    /// The power of the falling curve: 0 holds the tone level, 1 fades it evenly, 4 is like something struck.
    double fade = 0;

    /// Wobbles a second, and their depth as a share of the pitch or of the volume.
    struct Wobble {
        double rate = 0;
        double depth = 0;
    };
    Wobble vibrato;
    Wobble tremolo;

    /// Above 0, overdrives the tone.
    double drive = 0;

    std::vector<float> render(Random& random) const;
};

} // namespace torvane::baker

/*
 * Synthesises one tone into mono samples. Block by block, the glides and the envelope set pitch,
 * cutoff and volume, then each sample runs from the oscillator through the filter and the
 * overdrive to the volume. The oscillator's phase, the filter's state and the volume carry over
 * between blocks, so the signal does not jump at their edges.
 */
#include "baker/sound/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/sound/Track.h"
#include "base/Random.h"

namespace torvane::baker {

namespace {

using std::numbers::pi;

/// Pitch, filter and envelope are worked out once for this many samples.
constexpr size_t blockSize = 16;
// Stays below half the sample rate, 22050 Hz, where the filter's tangent would run off to
// infinity.
constexpr double highestHertz = sampleRate * 0.45;

// Glides by equal ratios rather than equal steps, so two or more points must all be above 0. For
// {100, 200, 800} at 0.75, place is 1.5 and index 1, which gives 200 * 4^0.5 = 400 Hz.
double along(const Tone::Glide& glide, double progress) {
    if (glide.size() < 2) {
        return glide.empty() ? 0 : std::min(glide.front(), highestHertz);
    }
    const double place = progress * static_cast<double>(glide.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), glide.size() - 2);
    const double hertz = glide[index] * std::pow(glide[index + 1] / glide[index], place - static_cast<double>(index));
    return std::min(hertz, highestHertz);
}

/// A saw with its jump rounded over one sample each way; a sharp one would alias into a whine.
double saw(double phase, double step) {
    // At phase 0 this adds 1 to -1, and just before phase 1 the other term takes 1 from 1, so both
    // sides of the jump meet at 0.
    const double after = std::max(1 - phase / step, 0.0);
    const double before = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

double oscillate(Tone::Wave wave, double phase, double step, Random& random) {
    switch (wave) {
    case Tone::Wave::Sine:
        return std::sin(2 * pi * phase);
    case Tone::Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5);
    case Tone::Wave::Saw:
        return saw(phase, step);
    case Tone::Wave::Square:
        // Two saws half a cycle apart cancel each other's slope: phase 0.25 gives -0.5 - 0.5 = -1,
        // and 0.75 gives 1.
        return saw(phase, step) - saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
    case Tone::Wave::Noise:
        break;
    }
    return 2 * random.fraction() - 1;
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class SweptFilter {
public:
    SweptFilter(Tone::Filter kind, double resonance) : kind_(kind), damping_(1 / resonance) {}

    void tune(double hertz) { gain_ = std::tan(pi * hertz / sampleRate); }

    double operator()(double input) {
        if (kind_ == Tone::Filter::None) {
            return input;
        }
        const double band = (bandState_ + gain_ * (input - lowState_)) / (1 + gain_ * (gain_ + damping_));
        const double low = lowState_ + gain_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        if (kind_ == Tone::Filter::Low) {
            return low;
        }
        // The band peaks at 1 / damping_, so the factor keeps its peak at 1 whatever the
        // resonance.
        return kind_ == Tone::Filter::Band ? band * damping_ : input - damping_ * band - low;
    }

private:
    Tone::Filter kind_;
    double damping_;
    double gain_ = 0;
    // Both states carry one sample's result into the next, so each tone needs a filter of its own.
    double bandState_ = 0;
    double lowState_ = 0;
};

// The product of a linear attack, a linear release, the fade curve and the tremolo, which dips
// from 1 to 1 - depth. With a fade of 0 only the release brings the level down, from the time
// `seconds` on. An attack of 0 works because render asks for times above 0.
double volumeAt(const Tone& tone, double time) {
    const double left = std::max(tone.seconds + tone.release - time, 0.0);
    const double falling = std::min(left / std::max(tone.seconds + tone.release - tone.attack, tone.release), 1.0);
    const double wobble = 1 - tone.tremolo.depth * (1 - std::cos(2 * pi * tone.tremolo.rate * time)) / 2;
    return std::min(time / tone.attack, 1.0) * std::min(left / tone.release, 1.0) * std::pow(falling, tone.fade) *
           wobble;
}

} // namespace

std::vector<float> Tone::render(Random& random) const {
    const auto blocks = static_cast<size_t>(std::ceil((seconds + release) * sampleRate / blockSize));
    std::vector<float> samples(blocks * blockSize);
    SweptFilter swept(filter, resonance);
    double phase = 0;
    double volume = 0;
    for (size_t start = 0; start < samples.size(); start += blockSize) {
        const double progress = static_cast<double>(start) / static_cast<double>(samples.size());
        const double time = static_cast<double>(start + blockSize) / sampleRate;
        const double bend = 1 + vibrato.depth * std::sin(2 * pi * vibrato.rate * time);
        const double step = along(pitch, progress) * bend / sampleRate;
        // Ramps to the envelope's value at the block's end. Blocks are rounded up, so the last one
        // ends at or after the release, at volume 0.
        const double volumeStep = (volumeAt(*this, time) - volume) / blockSize;
        swept.tune(along(cutoff, progress));
        for (size_t index = start; index < start + blockSize; ++index) {
            const double sample = swept(oscillate(wave, phase, step, random));
            volume += volumeStep;
            // The overdrive comes before the volume, so a fading tone keeps its overtones.
            samples[index] = static_cast<float>((drive > 0 ? std::tanh(sample * drive) : sample) * volume);
            phase += step;
            phase -= std::floor(phase);
        }
    }
    return samples;
}

} // namespace torvane::baker

/*
 * Plans one MP3 for each sound described in the ".sound" files, and performs those sounds.
 * soundJobs gathers the patches of all files before it makes jobs, so a sound can play a patch
 * from another file. When a job runs, perform walks the sound's elements with a Performer, which
 * passes a Cue down through nested patches and adds each rendered Tone to one Track. The track is
 * then finished as a whole and encoded.
 */
#include "baker/sound/Recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "baker/Library.h"
#include "baker/sound/Tone.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace torvane::baker {

namespace {

/// Several effects at once, over the music, must still fit below full scale.
constexpr double standardLoudness = -19;
constexpr double concertPitch = 440;
constexpr int deepestNesting = 16;

double number(const Element& element, std::string_view name, double fallback) {
    const std::string* text = element.find(name);
    return text ? numbers(*text, 1).front() : fallback;
}

// Reads as many numbers as the text has words and scales each by `factor`. The test comes after
// scaling, so a factor of 0 or below is refused too.
Tone::Glide glide(std::string_view text, double factor) {
    Tone::Glide hertz = numbers(text, words(text).size());
    for (double& value : hertz) {
        if ((value *= factor) <= 0) {
            throw std::runtime_error(fmt::format("the frequencies \"{}\" must be above 0", text));
        }
    }
    return hertz;
}

Tone::Wobble wobble(const Element& element, std::string_view name) {
    const auto values = numbers(element.get(name, "0 0"), 2);
    return {values[0], values[1]};
}

/// The frequency of a note such as "F#4" or "Bb2", of so many semitones above `current`, or for "x" that itself.
double pitchOf(std::string_view note, double current) {
    // Plain numbers are tried before note names, so "12" means an octave above `current`, twice
    // its frequency.
    if (const auto semitones = note == "x" ? 0 : parseNumber(note)) {
        return current * std::exp2(*semitones / 12);
    }
    // The position of a letter is its distance in semitones from C, with spaces for the black
    // keys: C is 0, F is 5, A is 9.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = scale.find(note.substr(0, 1));
    const int accidental = contains(note, "#") - contains(note, "b");
    // Skips the letter and, if there is one, the accidental.
    const auto octave = note.empty() ? std::nullopt : parseInt(note.substr(1 + std::abs(accidental)));
    if (letter == scale.npos || !octave) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
    }
    const int aboveA = static_cast<int>(letter) - static_cast<int>(scale.find('A')) + accidental;
    // "F#4" is 5 - 9 + 1 = -3 semitones from A, which gives about 370 Hz. "Bb2" is 1 semitone
    // above A and two octaves down, about 116.5 Hz.
    return concertPitch * std::exp2(*octave - 4 + aboveA / 12.0);
}

const Element& patchNamed(const std::vector<Element>& patches, std::string_view id) {
    const auto found = std::ranges::find(patches, id, [](const Element& patch) { return patch.get("id"); });
    if (found == patches.end()) {
        throw std::runtime_error(fmt::format("there is no patch \"{}\"", id));
    }
    return *found;
}

/// When and how a patch is played. Each `<play>` on the way down adds its own part.
struct Cue {
    double time = 0;
    double gain = 1;
    double pan = 0;
    double tune = 1;
    double pitch = concertPitch;
    double seconds = 0.25;
    int depth = 0;
};

Tone readTone(const Element& element, const Cue& cue) {
    using enum Tone::Wave;
    const std::map<std::string, Tone::Wave> waves{
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
    if (!waves.contains(element.tag)) {
        throw std::runtime_error(fmt::format("<{}> is neither a wave nor <play>", element.tag));
    }
    // The shortest attack and release, as a wave that starts or stops abruptly is heard as a
    // click.
    constexpr double clickless = 0.002;
    Tone tone{.wave = waves.at(element.tag),
              .pitch = element.find("hz") ? glide(element.get("hz"), cue.tune)
                                          : glide(element.get("ratio", "1"), cue.pitch * cue.tune),
              .resonance = number(element, "q", Tone().resonance),
              .seconds = number(element, "for", cue.seconds),
              .attack = std::max(number(element, "attack", 0), clickless),
              .release = std::max(number(element, "release", 0), clickless),
              .fade = number(element, "fade", 0),
              .vibrato = wobble(element, "vibrato"),
              .tremolo = wobble(element, "tremolo"),
              .drive = number(element, "drive", 0)};
    using enum Tone::Filter;
    // If several filters are given, the last in this order wins. The cutoff follows the tuning but
    // not the note.
    for (const auto& [name, filter] : {std::pair{"low", Low}, {"band", Band}, {"high", High}}) {
        if (element.find(name)) {
            tone.filter = filter;
            tone.cutoff = glide(element.get(name), cue.tune);
        }
    }
    return tone;
}

class Performer {
public:
    explicit Performer(const std::vector<Element>& patches) : patches_(patches) {}

    Track& track() { return track_; }

    // Plays the children of a sound or patch, each with its own copy of the cue, so siblings don't
    // affect one another. Times and pans add up on the way down, gains and tunings multiply: a
    // gain of 0.5 inside another 0.5 gives 0.25.
    void playChildren(const Element& parent, const Cue& outer) {
        // A sound starts at depth 0 and each nested patch adds one, so 16 levels of patches pass
        // and the next one throws. This is what ends a patch that plays itself.
        if (outer.depth > deepestNesting) {
            throw std::runtime_error(fmt::format("the patch \"{}\" plays itself", parent.get("id")));
        }
        for (const Element& child : parent.children) {
            Cue cue = outer;
            // A negative "at" counts as 0, so a child does not start before its parent.
            cue.time += std::max(number(child, "at", 0), 0.0);
            cue.gain *= number(child, "gain", 1);
            cue.pan += number(child, "pan", 0);
            cue.tune *= number(child, "tune", 1);
            ++cue.depth;
            if (child.tag == "play") {
                playNotes(child, cue);
            } else {
                track_.add(readTone(child, cue).render(random_), cue.time, cue.gain, cue.pan);
            }
        }
    }

private:
    // Plays a patch once for each note, one step apart. With a step of 0.5, "C4 - . E4" plays C4
    // from 0 for 1 second and E4 from 1.5 for 0.5 seconds.
    void playNotes(const Element& play, const Cue& start) {
        const Element& patch = patchNamed(patches_, play.get("patch"));
        const double step = number(play, "step", start.seconds);
        std::vector<std::string> notes = words(play.get("notes", "x"));
        // Bar lines are removed before counting, as each remaining entry takes up a step.
        std::erase(notes, "|");
        for (size_t index = 0; index < notes.size(); ++index) {
            if (notes[index] == "." || notes[index] == "-") {
                continue;
            }
            Cue cue = start;
            cue.time += step * static_cast<double>(index);
            cue.seconds = step;
            for (size_t next = index + 1; next < notes.size() && notes[next] == "-"; ++next) {
                cue.seconds += step;
            }
            for (const std::string& note : split(notes[index], '+')) {
                // Relative notes start from the pitch that came in, not from the note before, so
                // "0+4+7" is a major chord on that pitch.
                cue.pitch = pitchOf(note, start.pitch);
                playChildren(patch, cue);
            }
        }
    }

    const std::vector<Element>& patches_;
    // The fixed seed gives each performance the same sequence of random numbers. The tones of a
    // sound share it, so their order can matter.
    Random random_{1};
    Track track_;
};

/// Writes out an element and the patches that it plays, so that an edit remakes only the sounds that it touches.
void describe(const Element& element, const std::vector<Element>& patches, std::string& text) {
    text += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        text += fmt::format(" {}={}", name, value);
    }
    for (const Element& child : element.children) {
        describe(child, patches, text);
    }
    text += '>';
    // A patch already in the text as "<patch id=beep<" is not written again, which also ends the
    // walk when such a patch plays itself. The closing "<" keeps "beep" from matching "beep2".
    if (const std::string* id = element.find("patch"); id && !contains(text, "<patch id=" + *id + '<')) {
        describe(patchNamed(patches, *id), patches, text);
    }
}

/// Does some work on a sound, and names the sound if it fails.
auto blaming(const std::filesystem::path& path, const Element& sound, const auto& work) {
    // Only a runtime_error is turned into a FileError; other exceptions pass through unchanged.
    try {
        return work();
    } catch (const std::runtime_error& error) {
        throw FileError(path, fmt::format("line {}: {}: {}", sound.line, sound.get("name"), error.what()));
    }
}

std::vector<Job> soundJobs(const std::filesystem::path& art) {
    // Shared with the jobs, which run after this function has returned.
    const auto patches = std::make_shared<std::vector<Element>>();
    std::vector<std::pair<std::filesystem::path, Element>> sounds;
    for (const auto& path : filesBelow(art, ".sound")) {
        for (const Element root = parseXml(readFile(path), path); const Element& element : root.children) {
            if (element.tag == "patch") {
                // Copied, since the parsed root lives only as long as this loop.
                patches->push_back(element);
            } else {
                sounds.emplace_back(path, element);
            }
        }
    }
    std::vector<Job> jobs;
    for (const auto& entry : sounds) {
        const std::filesystem::path& path = entry.first;
        const Element& sound = entry.second;
        // A sound "click" in "ui/menu.sound" below the art folder becomes "ui/click.mp3"; the name
        // of the sound file itself plays no part.
        const std::string name = path.parent_path().lexically_relative(art) / (sound.get("name") + ".mp3");
        Job& job = jobs.emplace_back(Job{.source = path, .inputs = name});
        // Describing looks up every patch that is played, so a missing one fails here, before any
        // sound is rendered.
        blaming(path, sound, [&] { describe(sound, *patches, job.inputs); });
        // Capturing by value copies the path and the sound, although both are references here, so
        // the job does not depend on `sounds`.
        job.make = [=] {
            return Outputs{{name, blaming(path, sound, [&] { return perform(sound, *patches).mp3(); })}};
        };
    }
    return jobs;
}

} // namespace

Track perform(const Element& sound, const std::vector<Element>& patches) {
    Performer performer(patches);
    performer.playChildren(sound, {});
    Track& track = performer.track();
    track.reverberate(number(sound, "hall", 0));
    if (sound.find("loop")) {
        track.loop(number(sound, "loop", 0));
    }
    // A "level" shifts the target: -6 gives -25.
    track.master(standardLoudness + number(sound, "level", 0));
    // A loop is not trimmed, so this step leaves its length alone.
    if (!sound.find("loop")) {
        track.trim();
    }
    // `track` refers to a member of the local performer, so without the move the whole track would
    // be copied.
    return std::move(track);
}

std::vector<Plan> planSounds(const Library& library) {
    // The files are read when the plan is run, and the library must still exist by then, as it is
    // held by reference.
    return {[&library] { return soundJobs(library.directory()); }};
}

} // namespace torvane::baker

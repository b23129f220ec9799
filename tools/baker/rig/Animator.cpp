/*
 * Turns statements into timed keys. A target such as `arm.x` is split into a name and a property:
 * bone properties go to the animation's bone channels, alpha and tint to its slot channels, and
 * show to its list of shown attachments. Poses write the keys they are given, while waves and
 * bursts are sampled into linear keys. A burst also adds bones and slots to the rig itself. Keys
 * are stored by time, so a later one at the same time replaces the earlier.
 */
#include "baker/rig/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "baker/Expression.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace torvane::baker::rig {
namespace {

constexpr std::array easings = {"linear", "step", "in", "out", "inOut", "back", "bounce"};
constexpr int keysPerWave = 12;
// Six steps make seven keys. The fade-in ends exactly on the second of them, so the peak of alpha
// falls on a key.
constexpr int keysPerParticle = 6;
/// The share of a particle's life that it spends fading in, and the one after which it fades out.
constexpr double fadedIn = 1.0 / keysPerParticle;
constexpr double fadingOut = 0.6;
/// The gap between two keys that are meant as one jump.
constexpr double instant = 0.05;

/// "arm.x" is the property x of arm; a bare name is its rotation.
std::pair<std::string, std::string> splitTarget(const std::string& target) {
    // The last dot counts, because particle names hold one themselves: `spark.7.tint` is the tint
    // of `spark.7`.
    const size_t dot = target.rfind('.');
    if (dot == std::string::npos) {
        return {target, "rotation"};
    }
    return {target.substr(0, dot), target.substr(dot + 1)};
}

bool isSlotProperty(const std::string& property) {
    return property == "alpha" || property == "tint" || property == "show";
}

/// One particle's flight; `at` is how much of its life has passed.
struct Flight {
    double degrees;
    double distance;
    double fall;
    double spin;
    Pair scale;

    // Most of the distance is covered early: at 0.5, three quarters of it are done. The fall grows
    // with the square of time.
    std::map<std::string, double> bone(double at) const {
        const double travelled = distance * (1 - (1 - at) * (1 - at));
        const double radians = degrees * std::numbers::pi / 180;
        const double size = std::lerp(scale.first, scale.second, at);
        return {{"x", travelled * std::cos(radians)},
                {"y", travelled * std::sin(radians) + fall * at * at},
                {"rotation", spin * at},
                {"scaleX", size},
                {"scaleY", size}};
    }

    static double alpha(double at) { return std::min({1.0, at / fadedIn, (1 - at) / (1 - fadingOut)}); }
};

/// Writes a flight as keys. One that outlasts the animation goes on at its start, so that loops close.
void writeFlight(Animation& animation, const std::string& name, const Flight& flight, double start, double life) {
    const auto write = [&](double time, double at) {
        for (const auto& [property, value] : flight.bone(at)) {
            animation.bones[name][property][time] = {value, "linear"};
        }
        animation.slots[name]["alpha"][time] = {Flight::alpha(at), "linear"};
    };
    // How far the flight has come when the animation ends. Start 80 with life 40 gives 0.5, so
    // times 0 and 100 both get the state at half life. At 1 or more the flight fits in, and the
    // seam gets its two invisible ends instead.
    const double atSeam = (wholeAnimation - start) / life;
    write(0, atSeam < 1 ? atSeam : 0);
    write(wholeAnimation, std::min(atSeam, 1.0));
    for (int step = 0; step <= keysPerParticle; ++step) {
        const double at = static_cast<double>(step) / keysPerParticle;
        const double time = start + at * life;
        // Keys past the end wrap round. The step back by `instant` keeps the last key apart from
        // the first: with start 30 and life 100 they fall on 29.95 and 30, where otherwise one
        // would overwrite the other.
        write(time > wholeAnimation ? time - wholeAnimation - instant : time, at);
    }
}

} // namespace

Animator::Animator(Rig& rig, const std::string& animation)
    : rig_(rig), name_(animation), animation_(rig.animations.at(animation)) {}

void Animator::pose(const Statement& statement) {
    const double time = statement.toNumber(statement.word(0));
    const std::string easing = statement.words().size() > 1 ? statement.word(1) : "inOut";
    if (std::ranges::find(easings, easing) == easings.end()) {
        statement.fail(fmt::format("'{}' is not an easing", easing));
    }
    if (time < 0 || time > wholeAnimation) {
        statement.fail("a time lies between 0 and 100");
    }
    for (const Statement::Setting& setting : statement.settings()) {
        if (isSlotProperty(splitTarget(setting.first).second)) {
            setSlotKey(statement, setting, time, easing);
        } else {
            setKey(statement, setting.first, time, {statement.toNumber(setting.second), easing});
        }
    }
}

void Animator::wave(const Statement& statement) {
    const double cycles = statement.number("cycles", 1);
    const double phase = statement.number("phase", 0) / wholeAnimation;
    // Rounded up, so 1.5 cycles make 18 steps and 19 keys. With whole cycles the first and last
    // key agree, and the wave loops without a jump.
    const int keys = static_cast<int>(std::ceil(cycles * keysPerWave));
    for (const auto& [target, value] : statement.settings()) {
        if (target == "cycles" || target == "phase") {
            continue;
        }
        const std::string property = splitTarget(target).second;
        // A scale swings around its natural size unless a middle is given: `scale=0.1` runs from
        // 0.9 to 1.1. Everything else swings around 0, squash included.
        const double rest = property.starts_with("scale") ? 1 : 0;
        const Pair swing = contains(value, ",") ? statement.toPair(value) : Pair{statement.toNumber(value), rest};
        for (int index = 0; index <= keys; ++index) {
            const double at = static_cast<double>(index) / keys;
            // The phase is a share of one wave, not of the animation. With one cycle and a
            // positive swing, phase 25 starts at the lowest point and peaks at time 50.
            const double level = swing.second + swing.first * std::sin(2 * std::numbers::pi * (at * cycles - phase));
            setKey(statement, target, at * wholeAnimation, {level, "linear"});
        }
    }
}

void Animator::event(const Statement& statement) {
    animation_.events.push_back({.time = statement.toNumber(statement.word(0)),
                                 .name = statement.word(1),
                                 .text = statement.words().size() > 2 ? statement.word(2) : ""});
    std::ranges::stable_sort(animation_.events, {}, &Event::time);
}

void Animator::clear(const Statement& statement) {
    // Names are matched exactly, so a group such as `spark*` goes only when written the same way.
    // Unknown names are passed over silently.
    for (const std::string& name : statement.words()) {
        if (name == "events") {
            animation_.events.clear();
        }
        animation_.bones.erase(name);
        animation_.slots.erase(name);
        animation_.shown.erase(name);
    }
}

void Animator::burst(const Statement& statement) {
    statement.allowOnly({"count", "at", "area", "start", "life", "angle", "distance", "fall", "spin", "scale", "tint"});
    const std::string& part = statement.word(0);
    const std::string& emitter = statement.word(1);
    if (!rig_.findBone(emitter)) {
        statement.fail(fmt::format("there is no bone '{}'", emitter));
    }
    const int count = static_cast<int>(statement.number("count", 1));
    const Pair centre = statement.pair("at", {});
    const Pair area = statement.pair("area", {});
    const Pair start = statement.pair("start", {});
    const Pair angle = statement.pair("angle", {0, 360});
    const Pair distance = statement.pair("distance", {});
    // By default even the last particle to start can finish before the animation ends: with
    // `start=0,40` a life is 60.
    const double life = statement.number("life", wholeAnimation - start.second);

    // Seeded from the statement alone. The order of the calls to `random` below decides which
    // number goes where, so moving one changes the look of existing bursts.
    Random random(static_cast<uint64_t>(count) + part.size());
    std::vector<int> turns(count);
    std::ranges::generate(turns, [next = 0]() mutable { return next++; });
    // The moments are shuffled against the sectors, or the particles would set off one after the
    // other around the circle.
    random.shuffle(turns);
    for (int index = 0; index < count; ++index) {
        // Each round adds a bone, so the size gives every particle a number of its own, across
        // several bursts too.
        const std::string name = fmt::format("{}.{}", part, rig_.bones.size());
        // Each particle has a sector and a moment of its own: pure chance would leave clumps.
        const Flight flight{.degrees = std::lerp(angle.first, angle.second, (index + random.fraction()) / count),
                            .distance = std::lerp(distance.first, distance.second, random.fraction()),
                            .fall = statement.number("fall", 0),
                            .spin = statement.number("spin", 0) * (index % 2 == 0 ? 1 : -1),
                            .scale = statement.pair("scale", {1, 1})};
        // The width is cut into strips like the angle: with count 4 and a width of 40, the first
        // particle starts 10 to 20 left of the centre.
        const Placement origin{.x = centre.first + area.first * ((index + random.fraction()) / count - 0.5),
                               .y = centre.second + area.second * (random.fraction() - 0.5),
                               .rotation = statement.hasWord("aimed") ? flight.degrees : 0};
        rig_.bones.push_back({.name = name, .parent = emitter, .placement = origin, .relative = true});
        // With `behind`, each particle goes below all slots so far, earlier particles included.
        // The owner ties it to this animation.
        rig_.slots.insert(statement.hasWord("behind") ? rig_.slots.begin() : rig_.slots.end(),
                          {.name = name,
                           .bone = name,
                           .attachments = {{.name = part, .part = part}},
                           .offset = Placement{},
                           .additive = statement.hasWord("additive"),
                           .owners = {name_}});
        writeFlight(animation_, name, flight, std::lerp(start.first, start.second, 1.0 * turns[index] / count), life);
        if (const auto tint = statement.setting("tint")) {
            // One step key at 0 colours the whole animation. The slot must be in the rig by now,
            // as setSlotKey() looks it up.
            setSlotKey(statement, {name + ".tint", *tint}, 0, "step");
        }
    }
}

void Animator::setKey(const Statement& statement, const std::string& target, double time, const Key& key) {
    const auto [name, property] = splitTarget(target);
    if (property == "alpha") {
        // A name with a star stands for a group and is not looked up, so a group without slots
        // goes unnoticed.
        if (!name.ends_with('*') && !rig_.findSlot(name)) {
            statement.fail(fmt::format("there is no slot '{}'", name));
        }
        animation_.slots[name][property][time] = key;
        return;
    }
    if (!rig_.findBone(name)) {
        statement.fail(fmt::format("there is no bone '{}'", name));
    }
    auto& channels = animation_.bones[name];
    if (property == "scale") {
        channels["scaleX"][time] = channels["scaleY"][time] = key;
    } else if (property == "squash") {
        // Widens by as much as it flattens: 0.2 gives 1.2 across and 0.8 down.
        channels["scaleX"][time] = {1 + key.value, key.easing};
        channels["scaleY"][time] = {1 - key.value, key.easing};
    } else if (std::set<std::string>{"x", "y", "rotation", "scaleX", "scaleY"}.contains(property)) {
        channels[property][time] = key;
    } else {
        statement.fail(fmt::format("a bone has no property '{}'", property));
    }
}

void Animator::setSlotKey(const Statement& statement, const Statement::Setting& setting, double time,
                          const std::string& easing) {
    const auto& [target, value] = setting;
    const auto [name, property] = splitTarget(target);
    if (property == "alpha") {
        setKey(statement, target, time, {statement.toNumber(value), easing});
    } else if (!name.ends_with('*') && !rig_.findSlot(name)) {
        statement.fail(fmt::format("there is no slot '{}'", name));
    } else if (property == "show") {
        animation_.shown[name][time] = value;
    } else {
        const Colour colour = toColour(value);
        animation_.slots[name]["red"][time] = {colour[0] / 255, easing};
        animation_.slots[name]["green"][time] = {colour[1] / 255, easing};
        animation_.slots[name]["blue"][time] = {colour[2] / 255, easing};
    }
}

} // namespace torvane::baker::rig

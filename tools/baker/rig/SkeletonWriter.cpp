/*
 * Turns a Rig into the JSON text of a skeleton. writeSkeleton makes a SkeletonWriter for a single
 * call of write, which walks the slots first and collects the bones that they hang on. The
 * animations come after that, because channels of bones that were not collected are dropped. On
 * the way out, positions are scaled by the costume's size, key times become seconds and numbers
 * are rounded.
 */
#include "baker/rig/SkeletonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "base/Json.h"

namespace torvane::baker::rig {
namespace {

constexpr double precision = 10000;

// Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
double rounded(double value) {
    return std::round(value * precision) / precision;
}

// Leaves out what has its usual value. The test is on the exact value before rounding, so an x of
// 0.00001 is still written, as 0.
void writePlacement(Json& json, const Placement& placement, double size) {
    const auto put = [&](const char* key, double value, double usual) {
        if (value != usual) {
            json[key] = rounded(value);
        }
    };
    put("x", placement.x * size, 0);
    put("y", placement.y * size, 0);
    put("rotation", placement.rotation, 0);
    put("scaleX", placement.scaleX, 1);
    put("scaleY", placement.scaleY, 1);
}

/// Turns one rig into JSON. Bones that carry nothing are left out, as each costs time in every frame.
class SkeletonWriter {
public:
    SkeletonWriter(const Rig& rig, const FrameNamer& frameOf) : rig_(rig), frameOf_(frameOf) {}

    Json write() {
        Json json = {{"slots", Json::array()}, {"animations", Json::object()}};
        // The first bone is written even if no slot hangs on it, so a rig needs at least one bone.
        addBone(rig_.bones.front());
        for (const Slot& slot : rig_.slots) {
            // The slot's bone must exist in the rig, since the pointer is dereferenced at once.
            addBone(*rig_.findBone(slot.bone));
            json["slots"].push_back(writeSlot(slot));
        }
        for (const auto& [name, animation] : rig_.animations) {
            json["animations"][name] = writeAnimation(name, animation);
        }
        json["bones"] = bones_;
        return json;
    }

private:
    // Adds a bone after its ancestors, so that a parent stands before its children in the list.
    // The name is marked before the walk upwards, which makes repeated calls return at once and
    // ends the walk if parents form a ring.
    void addBone(const Bone& bone) {
        if (!usedBones_.insert(bone.name).second) {
            return;
        }
        Json json = {{"name", bone.name}};
        Placement placement = rig_.localPlacement(bone);
        if (const Bone* parent = rig_.findBone(bone.parent)) {
            addBone(*parent);
            json["parent"] = parent->name;
        } else if (rig_.mirrored) {
            // Flipping a bone without a parent mirrors the whole tree below it; flipping a child
            // as well would turn it back.
            placement.scaleX = -placement.scaleX;
        }
        writePlacement(json, placement, rig_.costume.size);
        bones_.push_back(std::move(json));
    }

    Json writeSlot(const Slot& slot) const {
        Json json = {{"name", slot.name}, {"bone", slot.bone}, {"alpha", slot.alpha}, {"additive", slot.additive}};
        // A slot with owners starts empty, as shownBy fills it at time 0 in the animations that
        // own it. A hidden one waits for a key. For the others the first attachment shows, so
        // there must be one.
        if (!slot.hidden && slot.owners.empty()) {
            json["attachment"] = slot.attachments.front().name;
        }
        for (const Attachment& attachment : slot.attachments) {
            Json& entry = json["attachments"][attachment.name];
            entry["frame"] = attachment.part.empty() ? "" : frameOf_(attachment.part, rig_.costumeOf(attachment));
            writePlacement(entry, rig_.localPlacement(slot), rig_.costume.size);
        }
        return json;
    }

    Json writeAnimation(const std::string& name, const Animation& animation) const {
        Json json = {{"duration", animation.seconds}};
        for (const auto& [bone, channels] : withFollowers(animation.bones)) {
            // A channel kept here would refer to a bone that is not in the list.
            if (!usedBones_.contains(bone)) {
                continue;
            }
            for (const auto& [property, channel] : channels) {
                // The rest values match the usual ones in writePlacement. With a costume size of
                // 200, an x key of 0.1 is written as 20.
                const double rest = property.starts_with("scale") ? 1 : 0;
                const double factor = property == "x" || property == "y" ? rig_.costume.size : 1;
                json["bones"][bone][property] = writeChannel(animation, channel, rest, factor);
            }
        }
        for (const Slot& slot : rig_.slots) {
            if (Json channels = writeSlotChannels(name, animation, slot); !channels.empty()) {
                json["slots"][slot.name] = std::move(channels);
            }
        }
        for (const Event& event : animation.events) {
            Json& entry = json["events"].emplace_back(Json::array({seconds(animation, event.time), event.name}));
            if (!event.text.empty()) {
                entry.push_back(event.text);
            }
        }
        return json;
    }

    // Lends a leader's x channel to its follower, unless the follower has its own, which
    // try_emplace leaves alone. Indexing can add bones without channels, but these write nothing,
    // as writeAnimation makes entries per property.
    Channels withFollowers(Channels bones) const {
        for (const auto& [follower, leader] : rig_.leaders) {
            if (bones[leader].contains("x")) {
                bones[follower].try_emplace("x", bones[leader].at("x"));
            }
        }
        return bones;
    }

    Json writeSlotChannels(const std::string& name, const Animation& animation, const Slot& slot) const {
        Json json = Json::object();
        const bool isBlank = std::ranges::all_of(slot.attachments, &std::string::empty, &Attachment::part);
        if (isBlank || (!slot.owners.empty() && !slot.owners.contains(name))) {
            return json;
        }
        for (const auto& [pattern, channels] : animation.slots) {
            const bool named = pattern == slot.name;
            // "arm*" matches "armLeft" by its prefix, and "*" alone matches every slot.
            if (!named && !(pattern.ends_with('*') && slot.name.starts_with(pattern.substr(0, pattern.size() - 1)))) {
                continue;
            }
            for (const auto& [property, channel] : channels) {
                // Keys written for the slot itself win; those for many slots only dim what each starts with.
                const double own = property == "alpha" ? slot.alpha : 1;
                if (named || !json.contains(property)) {
                    // For a slot with alpha 0.8, a key of 0.5 under its own name is written as
                    // 0.5, and under a pattern as 0.4. An exact name replaces what a pattern
                    // wrote; between patterns, the first one visited stays.
                    json[property] = writeChannel(animation, channel, named ? own : 1, named ? 1 : own);
                }
            }
        }
        for (const auto& [time, attachment] : shownBy(animation, slot)) {
            // "none" becomes null, which clears the slot.
            json["attachment"].push_back({seconds(animation, time), attachment == "none" ? Json() : Json(attachment)});
        }
        return json;
    }

    /// What a slot shows when. An attachment that it lacks, such as a mood that was not drawn, changes nothing.
    static std::map<double, std::string> shownBy(const Animation& animation, const Slot& slot) {
        std::map<double, std::string> shown;
        if (const auto keys = animation.shown.find(slot.name); keys != animation.shown.end()) {
            shown = keys->second;
        }
        // Goes before the default below: a key at time 0 for an attachment that the slot lacks
        // would otherwise take the place of the first attachment.
        std::erase_if(shown, [&](const auto& key) {
            return key.second != "none" && std::ranges::count(slot.attachments, key.second, &Attachment::name) == 0;
        });
        if (!slot.owners.empty() && !slot.hidden) {
            shown.try_emplace(0, slot.attachments.front().name);
        }
        return shown;
    }

    /// A channel starts at rest unless it says otherwise, and ends as it started unless the animation holds.
    static Json writeChannel(const Animation& animation, Channel channel, double rest, double factor) {
        channel.try_emplace(0, Key{rest, "inOut"});
        if (!animation.holds) {
            // Relies on the key at 0 that was just ensured. A lone x key of 5 halfway thus becomes
            // 0, 5, 0; a key already at the end is kept.
            channel.try_emplace(wholeAnimation, channel.at(0));
        }
        Json json = Json::array();
        for (const auto& [time, key] : channel) {
            Json& entry = json.emplace_back(Json::array({seconds(animation, time), rounded(key.value * factor)}));
            if (key.easing != "linear") {
                entry.push_back(key.easing);
            }
        }
        return json;
    }

    // Key times count up to wholeAnimation, so half of that in an animation of 0.8 seconds gives
    // 0.4.
    static double seconds(const Animation& animation, double time) {
        return rounded(animation.seconds * time / wholeAnimation);
    }

    const Rig& rig_;
    const FrameNamer& frameOf_;
    // Guards addBone against duplicates and tells writeAnimation which bones exist, so it must be
    // complete before the first animation is written.
    std::set<std::string> usedBones_;
    Json bones_ = Json::array();
};

} // namespace

std::string writeSkeleton(const Rig& rig, std::string_view atlas, const FrameNamer& frameOf) {
    Json json = SkeletonWriter(rig, frameOf).write();
    json["atlas"] = atlas;
    return json.dump();
}

} // namespace torvane::baker::rig

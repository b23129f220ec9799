/*
 * Reads a skeleton's JSON file into vectors and a map, then answers lookups by name and values by
 * time. While loading, a name that refers to a bone, slot or attachment becomes an index into its
 * vector, so what is referred to has to be read first: bones, then slots, then animations. The
 * small readers throw on an unknown name or a wrong type, and load() turns that into a FileError.
 * Afterwards valueAt() relies on the checks made here.
 */
#include "engine/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "base/Files.h"
#include "base/Json.h"

namespace torvane {

namespace {

using Channel = SkeletonData::Channel;

template <class Value, size_t count>
using Names = std::array<std::pair<std::string_view, Value>, count>;

constexpr Names<Channel, 5> boneChannels{{{"x", Channel::X},
                                          {"y", Channel::Y},
                                          {"rotation", Channel::Rotation},
                                          {"scaleX", Channel::ScaleX},
                                          {"scaleY", Channel::ScaleY}}};
constexpr Names<Channel, 5> slotChannels{{{"attachment", Channel::Attachment},
                                          {"red", Channel::Red},
                                          {"green", Channel::Green},
                                          {"blue", Channel::Blue},
                                          {"alpha", Channel::Alpha}}};
constexpr Names<Easing, 7> easings{{{"linear", Easing::Linear},
                                    {"step", Easing::Step},
                                    {"in", Easing::InQuad},
                                    {"out", Easing::OutQuad},
                                    {"inOut", Easing::InOutQuad},
                                    {"back", Easing::OutBack},
                                    {"bounce", Easing::OutBounce}}};

std::invalid_argument unknown(std::string_view name) {
    return std::invalid_argument("unknown name \"" + std::string(name) + "\"");
}

template <class Value, size_t count>
Value lookUp(const Names<Value, count>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name, &std::pair<std::string_view, Value>::first);
    return found != names.end() ? found->second : throw unknown(name);
}

// A linear search; of two entries with the same name the first is found.
template <class Named>
std::optional<int> findIndex(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    const std::optional<int> index = findIndex(list, name);
    return index ? *index : throw unknown(name);
}

/// The index of what a JSON text names; null and "" name nothing.
template <class Named>
int optionalIndexOf(const std::vector<Named>& list, const Json& name) {
    if (name.is_null()) {
        return SkeletonData::none;
    }
    const auto& text = name.get_ref<const std::string&>();
    return text.empty() ? SkeletonData::none : indexOf(list, text);
}

/// A member that may be absent, without the copy that Json::value makes.
const Json& member(const Json& record, const char* name) {
    // Null has no elements to loop over and names nothing in optionalIndexOf(), so callers need no
    // case of their own for an absent member. It is static because a reference to it is returned.
    static const Json absent;
    const auto found = record.find(name);
    return found == record.end() ? absent : *found;
}

// Serves bones and attachments alike; what is absent means no offset, no turn and scale 1.
SkeletonData::Bone readPlacement(const Json& record) {
    return {.position = {record.value("x", 0.0), record.value("y", 0.0)},
            .rotation = record.value("rotation", 0.0),
            .scale = {record.value("scaleX", 1.0), record.value("scaleY", 1.0)}};
}

SkeletonData::Slot readSlot(const Json& record, const SkeletonData& data) {
    SkeletonData::Slot slot{.name = record.at("name").get<std::string>(),
                            .bone = indexOf(data.bones, record.at("bone").get<std::string>()),
                            .color = {record.value("red", 1.0), record.value("green", 1.0), record.value("blue", 1.0),
                                      record.value("alpha", 1.0)},
                            .isAdditive = record.value("additive", false)};
    for (const auto& [name, attachment] : member(record, "attachments").items()) {
        const SkeletonData::Bone place = readPlacement(attachment);
        // Without a "frame" the attachment's own name serves: "hat": {} takes the frame "hat",
        // while "frame": "" stays empty.
        slot.attachments.push_back(
            {name, attachment.value("frame", name), Transform::of(place.position, place.rotation, place.scale)});
    }
    // Looked up in the list that the loop above fills, so it cannot come earlier.
    slot.attachment = optionalIndexOf(slot.attachments, member(record, "attachment"));
    return slot;
}

SkeletonData::Timeline readTimeline(const Json& keys, int target, Channel channel, const SkeletonData& data) {
    SkeletonData::Timeline timeline{target, channel};
    for (const Json& key : keys) {
        const double time = key.at(0).get<double>();
        // An attachment key stores an index as a double: with attachments a and b, "b" becomes 1
        // and null becomes -1. It takes Step, since blending from 0 to 2 would pass through 1,
        // another attachment. Only slotChannels holds this channel, so target is a slot's index
        // here.
        if (channel == Channel::Attachment) {
            timeline.keys.push_back(
                {time, static_cast<double>(optionalIndexOf(data.slots[target].attachments, key.at(1))), Easing::Step});
        } else {
            // Shapes the stretch from this key to the next; valueAt() takes the easing of the
            // earlier key.
            const Easing easing = key.size() > 2 ? lookUp(easings, key[2].get<std::string>()) : Easing::Linear;
            timeline.keys.push_back({time, key.at(1).get<double>(), easing});
        }
    }
    // valueAt() reads the front or back key unchecked and searches by bisection, so it needs at
    // least one key and times in order. Equal times pass: the value jumps there to that of the
    // later key.
    if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &SkeletonData::Key::time)) {
        throw std::invalid_argument("a channel has no keys, or has them out of order");
    }
    return timeline;
}

SkeletonData::Animation readAnimation(const std::string& name, const Json& record, const SkeletonData& data) {
    SkeletonData::Animation animation{name, record.at("duration").get<double>()};
    const auto readTimelines = [&](const char* section, const auto& targets, const auto& channelNames) {
        for (const auto& [target, channels] : member(record, section).items()) {
            for (const auto& [channel, keys] : channels.items()) {
                animation.timelines.push_back(
                    readTimeline(keys, indexOf(targets, target), lookUp(channelNames, channel), data));
            }
        }
    };
    readTimelines("bones", data.bones, boneChannels);
    readTimelines("slots", data.slots, slotChannels);
    for (const Json& event : member(record, "events")) {
        // An event past the end is moved to the end: with a duration of 1.5, one at 2 is stored at
        // 1.5.
        animation.events.push_back({std::min(event.at(0).get<double>(), animation.duration),
                                    event.at(1).get<std::string>(),
                                    event.size() > 2 ? event[2].get<std::string>() : ""});
    }
    // Stable, so events of the same moment, also those just moved to the end, keep the file's
    // order.
    std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
    return animation;
}

} // namespace

SkeletonData SkeletonData::load(const std::filesystem::path& file) {
    const Json record = readJsonFile(file);
    SkeletonData data{file};
    try {
        for (const Json& entry : record.at("bones")) {
            Bone bone = readPlacement(entry);
            bone.name = entry.at("name").get<std::string>();
            // The bone itself is not in the list yet, so a parent must stand earlier in the file.
            // A parent's index is thus lower than the bone's own, which rules out cycles.
            bone.parent = optionalIndexOf(data.bones, member(entry, "parent"));
            data.bones.push_back(std::move(bone));
        }
        for (const Json& entry : member(record, "slots")) {
            data.slots.push_back(readSlot(entry, data));
        }
        for (const auto& [name, entry] : member(record, "animations").items()) {
            data.animations.emplace(name, readAnimation(name, entry, data));
        }
    } catch (const std::exception& error) {
        throw FileError(file, error.what());
    }
    return data;
}

std::optional<int> SkeletonData::Slot::findAttachment(std::string_view attachmentName) const {
    return findIndex(attachments, attachmentName);
}

std::optional<int> SkeletonData::findSlot(std::string_view slotName) const {
    return findIndex(slots, slotName);
}

// The pointer leads into the map, so it is good only while this data and its entry last.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    const auto found = animations.find(animationName);
    return found == animations.end() ? nullptr : &found->second;
}

double SkeletonData::Timeline::valueAt(double time) const {
    // Finds the first key later than `time`. Before the first key the first value holds, and from
    // the last key on the last value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const Key& last = *(next - 1);
    // With linear keys of 10 at 0 s and 30 at 2 s, time 0.5 gives the fraction 0.25 and the value
    // 15. The divisor is never zero, because next is later than `time` and last is not.
    return std::lerp(last.value, next->value, ease(last.easing, (time - last.time) / (next->time - last.time)));
}

} // namespace torvane

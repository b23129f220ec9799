#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace torvane {

struct SkeletonEvent {
    double time = 0;
    std::string name;
    std::string text; ///< Empty when the file gives none.
};

/// A parsed skeleton file (docs/formats.md), shared by every skeleton made from it. Times are seconds.
struct SkeletonData {
    static constexpr int none = -1;

    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Attachment, Red, Green, Blue, Alpha };

    struct Bone {
        std::string name;
        int parent = none;
        Vec2 position;
        double rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Attachment {
        std::string name;
        std::string frame; ///< Empty draws nothing.
        Transform placement;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = none;
        Color color;
        bool isAdditive = false;
        std::vector<Attachment> attachments;

        std::optional<int> findAttachment(std::string_view attachmentName) const;
    };

    struct Key {
        double time = 0;
        double value = 0; ///< On the attachment channel, an index or `none`.
        Easing easing = Easing::Linear;
    };

    struct Timeline {
        int target = 0; ///< A bone or a slot, by the channel.
        Channel channel = Channel::X;
        std::vector<Key> keys;

        double valueAt(double time) const;
    };

    struct Animation {
        std::string name;
        double duration = 0;
        std::vector<Timeline> timelines;
        std::vector<SkeletonEvent> events; ///< In the order of time.
    };

    std::filesystem::path file;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation, std::less<>> animations;

    /// Throws a FileError that names the file and the fault.
    static SkeletonData load(const std::filesystem::path& file);

    std::optional<int> findSlot(std::string_view slotName) const;
    const Animation* findAnimation(std::string_view animationName) const;
};

} // namespace torvane

#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Node.h"
#include "engine/SkeletonData.h"

namespace torvane {

class Resources;

/// The picture of an attachment: a frame of the atlas or a shared loose image. Null when there is none.
const Frame* findAttachmentFrame(Resources& resources, const Atlas& atlas, std::string_view frameName);

/// An animated figure. It moves only when advance() is called, and its pose is worked out only when it is drawn or
/// measured. Children are drawn in front of it. Handlers may set animations or remove the skeleton.
class Skeleton : public Group {
public:
    static constexpr int trackCount = 6;

    /// `scale` multiplies every position and size of the file, leaving xScale and yScale to the caller.
    Skeleton(Engine& engine, const SkeletonData& data, const Atlas& atlas, double scale = 1);

    double timeScale = 1;

    std::function<void(int track)> onStart;
    std::function<void(int track)> onEnd;

    /// At the end of each pass, counted from 1. The finished animation is still the current one during the call.
    std::function<void(int track, int loopCount)> onComplete;
    std::function<void(int track, const SkeletonEvent& event)> onEvent;

    const SkeletonData& data() const { return data_; }
    bool hasAnimation(std::string_view animation) const { return data_.findAnimation(animation) != nullptr; }

    /// Starts from the first frame, without blending. An animation that the file lacks throws a FileError.
    void setAnimation(int track, std::string_view animation, bool loop);
    void clearTrack(int track);

    /// Empty when the track is; a finished one-shot leaves its track, though its last pose stays.
    std::string_view currentAnimation(int track) const;

    /// Chooses what a slot shows while no animation keys it; an empty name shows nothing. False for an unknown slot or
    /// attachment.
    bool setAttachment(std::string_view slot, std::string_view attachment);

    /// The name of what a slot shows now; empty for nothing.
    std::string_view shownAttachment(std::string_view slot) const;

    /// Moves every track on by `seconds` times the time scale and calls the handlers.
    void advance(double seconds);

    std::optional<Box> localBounds() const override;

protected:
    void paint(Canvas& canvas, const Paint& paint) override;
    bool covers(Vec2 point) const override;

private:
    struct Track {
        const SkeletonData::Animation* animation = nullptr;
        double time = 0;
        size_t nextEvent = 0;
        int loops = 0;
        bool isLooping = false;
        bool isFinished = false;
        unsigned serial = 0; ///< Changes with the animation, so that a loop notices what a handler did.
    };

    struct SlotPose {
        int attachment = SkeletonData::none;
        Color color;
        const Frame* frame = nullptr;
        Transform transform;
    };

    void advanceTrack(int index, double seconds);
    const std::vector<SlotPose>& pose() const;
    void placeSlot(SlotPose& pose, const SkeletonData::Slot& slot, int attachment, const Transform& bone) const;
    std::optional<Box> figureBounds() const;

    const SkeletonData& data_;
    const Atlas& atlas_;
    double scale_;
    std::array<Track, trackCount> tracks_;
    std::vector<int> chosenAttachments_;
    mutable std::vector<SlotPose> pose_;
    mutable bool isPoseStale_ = true;
};

} // namespace torvane

/*
 * Plays animations on numbered tracks and draws the resulting figure slot by slot. advance() only
 * moves the tracks' clocks and calls the handlers; whatever changes the figure marks the pose
 * stale, and pose() rebuilds it when painting, bounds or a query next ask for it. A handler may
 * restart a track or end the skeleton in mid-advance, so each track carries a serial number that
 * changes whenever it is set or cleared.
 */
#include "engine/Skeleton.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace torvane {

namespace {

using Channel = SkeletonData::Channel;

/// Frames add up to a hair less than a round number of seconds.
constexpr double tolerance = 1e-6;

/// What the animations add to a bone's set-up pose.
struct BoneOffset {
    Vec2 position;
    double rotation = 0;
    // One, not zero, since scales multiply while positions and rotations add. A bone that no
    // timeline touches thus keeps its set-up pose.
    Vec2 scale{1, 1};
};

Box centred(const Frame& frame) {
    return Box::around({}, frame.size);
}

} // namespace

// Drops everything up to the first slash; without one, find() gives npos, and adding 1 wraps to 0,
// so the name stays whole. Names with the marker below come from image files of their own, the
// others from the atlas. Null when there is no such picture, and the slot is then not drawn.
const Frame* findAttachmentFrame(Resources& resources, const Atlas& atlas, std::string_view frameName) {
    frameName.remove_prefix(frameName.find('/') + 1);
    if (contains(frameName, "commn_")) {
        const std::string file = "spine/commonImages/" + std::string(frameName) + ".png";
        return resources.exists(file) ? &resources.image(file) : nullptr;
    }
    const auto found = atlas.frames.find(frameName);
    return found == atlas.frames.end() ? nullptr : &found->second;
}

Skeleton::Skeleton(Engine& engine, const SkeletonData& data, const Atlas& atlas, double scale)
    : Group(engine), data_(data), atlas_(atlas), scale_(scale), pose_(data.slots.size()) {
    for (const SkeletonData::Slot& slot : data.slots) {
        chosenAttachments_.push_back(slot.attachment);
    }
}

// An unknown name throws before the track is touched. Otherwise the old animation ends first, with
// its onEnd, and then the new one starts from a fresh state.
void Skeleton::setAnimation(int track, std::string_view animation, bool loop) {
    if (!alive()) {
        return;
    }
    const SkeletonData::Animation* const found = data_.findAnimation(animation);
    if (!found) {
        throw FileError(data_.file, "no animation \"" + std::string(animation) + "\"");
    }
    clearTrack(track);
    tracks_[track] = {.animation = found, .isLooping = loop, .serial = tracks_[track].serial + 1};
    isPoseStale_ = true;
    // The onEnd handler called by clearTrack() may have ended the skeleton.
    if (alive()) {
        callIfSet(onStart, track);
    }
}

// The track is emptied before onEnd runs, so the handler already finds it free. One that has
// finished had its onEnd then and gets no second.
void Skeleton::clearTrack(int track) {
    const bool wasPlaying = !currentAnimation(track).empty();
    tracks_[track] = {.serial = tracks_[track].serial + 1};
    isPoseStale_ = true;
    if (wasPlaying) {
        callIfSet(onEnd, track);
    }
}

std::string_view Skeleton::currentAnimation(int track) const {
    // at() throws for a track that does not exist. clearTrack() comes through here before its own
    // unchecked access, and setAnimation() through clearTrack().
    const Track& state = tracks_.at(track);
    return alive() && state.animation && !state.isFinished ? state.animation->name : std::string_view();
}

// An empty name clears the slot. An unknown slot or attachment changes nothing and gives false.
// The choice holds until an attachment timeline reaches its first key.
bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const std::optional<int> slotIndex = data_.findSlot(slot);
    if (!slotIndex) {
        return false;
    }
    const std::optional<int> index =
        attachment.empty() ? SkeletonData::none : data_.slots[*slotIndex].findAttachment(attachment);
    if (index) {
        chosenAttachments_[*slotIndex] = *index;
        isPoseStale_ = true;
    }
    return index.has_value();
}

std::string_view Skeleton::shownAttachment(std::string_view slot) const {
    const std::optional<int> slotIndex = data_.findSlot(slot);
    const int index = slotIndex ? pose()[*slotIndex].attachment : SkeletonData::none;
    return index == SkeletonData::none ? std::string_view() : data_.slots[*slotIndex].attachments[index].name;
}

void Skeleton::advance(double seconds) {
    // Asked again for each track, as a handler of the one before may have ended the skeleton.
    for (int index = 0; index < trackCount && alive(); ++index) {
        if (tracks_[index].animation && !tracks_[index].isFinished) {
            advanceTrack(index, seconds * timeScale);
        }
    }
}

// Plays events and loop ends in order of time, however long the frame. With a looping duration of
// 1 s, going from 0.9 to 1.1 calls the remaining events, then onComplete, and goes on at 0.1 with
// the first events of the next round. An event waits for those listed before it, so they must be
// sorted by time.
void Skeleton::advanceTrack(int index, double seconds) {
    Track& track = tracks_[index];
    const SkeletonData::Animation& animation = *track.animation;
    // The serial is copied now. If a handler sets or clears this track, the numbers differ and the
    // loop stops before it touches the new state.
    const auto isUndisturbed = [&, serial = track.serial] { return alive() && track.serial == serial; };
    track.time += seconds;
    isPoseStale_ = true;
    while (isUndisturbed()) {
        if (track.nextEvent < animation.events.size() &&
            animation.events[track.nextEvent].time <= track.time + tolerance) {
            callIfSet(onEvent, index, animation.events[track.nextEvent++]);
            continue;
        }
        if (track.time + tolerance < animation.duration) {
            return;
        }
        callIfSet(onComplete, index, int(++track.loops));
        if (!isUndisturbed()) {
            return;
        }
        // The onComplete handler may have asked for the pose and so cleared the mark, while the
        // clock is about to wrap.
        isPoseStale_ = true;
        if (!track.isLooping) {
            // Set before onEnd, so the handler sees no current animation. The animation itself
            // stays on the track, and pose() goes on holding its last moment.
            track.isFinished = true;
            return callIfSet(onEnd, index);
        }
        track.nextEvent = 0;
        track.time -= animation.duration;
        if (animation.duration <= tolerance) {
            return; // A still pose passes once a frame.
        }
    }
}

// Starts from the set-up pose and lays the tracks over it in order. Values replace one another and
// are not blended, so where two tracks drive the same channel the higher one wins.
const std::vector<Skeleton::SlotPose>& Skeleton::pose() const {
    if (!std::exchange(isPoseStale_, false)) {
        return pose_;
    }
    std::vector<BoneOffset> offsets(data_.bones.size());
    std::vector<int> attachments = chosenAttachments_;
    for (size_t slot = 0; slot < pose_.size(); ++slot) {
        pose_[slot].color = data_.slots[slot].color;
    }
    for (const Track& track : tracks_) {
        if (!track.animation) {
            continue;
        }
        // A finished track stays at its end. The tolerance lets a key count when the clock is a
        // hair short of it.
        const double time = std::min(track.time, track.animation->duration) + tolerance;
        for (const SkeletonData::Timeline& timeline : track.animation->timelines) {
            const double value = timeline.valueAt(time);
            const int target = timeline.target;
            switch (timeline.channel) {
            // clang-format off
            case Channel::X:        offsets[target].position.x = value; break;
            case Channel::Y:        offsets[target].position.y = value; break;
            case Channel::Rotation: offsets[target].rotation = value; break;
            case Channel::ScaleX:   offsets[target].scale.x = value; break;
            case Channel::ScaleY:   offsets[target].scale.y = value; break;
            case Channel::Red:      pose_[target].color.r = value; break;
            case Channel::Green:    pose_[target].color.g = value; break;
            case Channel::Blue:     pose_[target].color.b = value; break;
            case Channel::Alpha:    pose_[target].color.a = value; break;
            // clang-format on
            case Channel::Attachment:
                // Before the first key the slot keeps what a lower track or setAttachment() gave
                // it.
                attachments[target] = time < timeline.keys.front().time ? attachments[target] : static_cast<int>(value);
            }
        }
    }

    std::vector<Transform> bones;
    bones.reserve(offsets.size());
    for (const SkeletonData::Bone& bone : data_.bones) {
        const BoneOffset& offset = offsets[bones.size()];
        // Parents must come before their children in the data, as only the bones already placed
        // can be looked up. The skeleton's scale enters at the roots and reaches the rest through
        // them.
        const Transform parent =
            bone.parent == SkeletonData::none ? Transform::of({}, 0, {scale_, scale_}) : bones[bone.parent];
        bones.push_back(parent * Transform::of(bone.position + offset.position, bone.rotation + offset.rotation,
                                               {bone.scale.x * offset.scale.x, bone.scale.y * offset.scale.y}));
    }
    for (size_t slot = 0; slot < pose_.size(); ++slot) {
        placeSlot(pose_[slot], data_.slots[slot], attachments[slot], bones[data_.slots[slot].bone]);
    }
    return pose_;
}

void Skeleton::placeSlot(SlotPose& pose, const SkeletonData::Slot& slot, int attachment, const Transform& bone) const {
    const bool isChanged = std::exchange(pose.attachment, attachment) != attachment;
    if (attachment == SkeletonData::none) {
        pose.frame = nullptr;
        return;
    }
    // The picture is looked up by name only when the attachment changes; the transform is renewed
    // at every rebuild.
    if (isChanged) {
        pose.frame = findAttachmentFrame(engine().resources(), atlas_, slot.attachments[attachment].frame);
    }
    pose.transform = bone * slot.attachments[attachment].placement;
}

std::optional<Box> Skeleton::figureBounds() const {
    std::optional<Box> bounds;
    for (const SlotPose& slot : pose()) {
        if (slot.frame && slot.color.a > 0) {
            const Vec2 pixels = slot.frame->source.size();
            // Covers only the pixels left after trimming, placed within the full picture centred
            // on the origin. For a picture 100 wide with 20 pixels kept at offset 10, the centre
            // is 10 + (20 - 100) / 2 = -30.
            const Box box =
                slot.transform.apply(Box::around(slot.frame->offset + (pixels - slot.frame->size) * 0.5, pixels));
            bounds = bounds ? bounds->united(box) : box;
        }
    }
    return bounds;
}

std::optional<Box> Skeleton::localBounds() const {
    const std::optional<Box> figure = figureBounds();
    const std::optional<Box> others = Group::localBounds();
    return figure && others ? figure->united(*others) : figure ? figure : others;
}

// Only the visible figure counts here, as one box round all its slots; children added to the group
// do not.
bool Skeleton::covers(Vec2 point) const {
    const std::optional<Box> figure = figureBounds();
    return figure && figure->contains(point);
}

// Slots are drawn in the order of the data, later ones over earlier ones, and the group's children
// over the whole figure.
void Skeleton::paint(Canvas& canvas, const Paint& paint) {
    const std::vector<SlotPose>& slots = pose();
    for (size_t index = 0; index < slots.size(); ++index) {
        if (const SlotPose& slot = slots[index]; slot.frame && slot.color.a > 0) {
            const Paint own{paint.transform * slot.transform, paint.color * slot.color, paint.desaturation,
                            paint.isAdditive || data_.slots[index].isAdditive};
            canvas.drawFrame(*slot.frame, centred(*slot.frame), own, {.snapsToPixels = false});
        }
    }
    Group::paint(canvas, paint);
}

} // namespace torvane

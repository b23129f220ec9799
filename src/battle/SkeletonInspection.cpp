/*
 * Answers questions about one skeleton and its atlas by writing a line into a shared set of faults
 * for each thing missing. The constructor loads both and tests the attachments' frames; the need
 * methods can then be called in any order. Those about animations go through animation, which
 * reports a missing one and returns null, so the caller just stops.
 */
#include "battle/SkeletonInspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/Resources.h"
#include "engine/Skeleton.h"

namespace torvane::battle {

SkeletonInspection::SkeletonInspection(Resources& resources, SkeletonFaults& faults, std::string_view file,
                                       std::string_view atlas)
    : faults_(faults), file_(file.substr(0, file.find('.'))) {
    try {
        // The atlas is loaded first. If only the skeleton fails, data_ stays null and silences the
        // other questions, while needFrame can still look in the atlas.
        atlas_ = &resources.atlas(atlas);
        data_ = &resources.skeleton(file);
    } catch (const FileError& error) {
        faults_.insert(error.what());
        return;
    }
    for (const SkeletonData::Slot& slot : data_->slots) {
        for (const SkeletonData::Attachment& attachment : slot.attachments) {
            // An attachment that names no frame is passed over.
            if (!attachment.frame.empty() && !findAttachmentFrame(resources, *atlas_, attachment.frame)) {
                needFrame(attachment.frame);
            }
        }
    }
}

void SkeletonInspection::needAnimations(std::string_view names) {
    for (const std::string& name : split(names, ' ')) {
        // "skill1!" becomes "skill1" and must have an event. Without a "!", find gives npos, the
        // whole name is kept, and the events are not looked at.
        const std::string bare = name.substr(0, name.find('!'));
        if (const auto* found = animation(bare); found && bare != name && found->events.empty()) {
            fail(fmt::format("\"{}\" has no event", bare));
        }
    }
}

void SkeletonInspection::needBlow(std::string_view name, double latest, double tail) {
    const SkeletonData::Animation* found = animation(name);
    if (!found) {
        return;
    }
    const auto blow = std::ranges::find(found->events, "attackStart", &SkeletonEvent::name);
    if (std::ranges::count(found->events, "attackStart", &SkeletonEvent::name) != 1) {
        // The blow is read only when the count is exactly one, so the iterator is valid below.
        // With `latest` 0.9, no tail and a length of 1.5 s, the limit is 0.9 s; a blow right on it
        // passes.
        fail(fmt::format("\"{}\" needs exactly one attackStart", name));
    } else if (const double limit = std::min(latest, found->duration - tail); blow->time > limit) {
        fail(fmt::format("\"{}\" strikes at {:.2f} s, later than {:.2f} s", name, blow->time, limit));
    }
}

void SkeletonInspection::needLength(std::string_view name, double shortest, double longest) {
    if (const auto* found = animation(name); found && (found->duration < shortest || found->duration > longest)) {
        fail(fmt::format("\"{}\" lasts {:.2f} s, not {:.2f} to {:.2f} s", name, found->duration, shortest, longest));
    }
}

void SkeletonInspection::needLastEvents(std::string_view name, const std::vector<std::string>& texts,
                                        std::string_view event) {
    const SkeletonData::Animation* found = animation(name);
    if (!found) {
        return;
    }
    // The min keeps last() within the events there are; too few of them fail the size test below.
    const auto last = std::span(found->events).last(std::min(texts.size(), found->events.size()));
    const bool isNamed =
        event.empty() || std::ranges::all_of(last, [&](const auto& each) { return each.name == event; });
    if (last.size() < texts.size() || !isNamed || !std::ranges::equal(last, texts, {}, &SkeletonEvent::text)) {
        fail(fmt::format("the events of \"{}\" must end with {}the texts: {}", name,
                         event.empty() ? "" : fmt::format("{} events with ", event), fmt::join(texts, ", ")));
    }
}

void SkeletonInspection::needEventCount(std::string_view name, size_t count) {
    if (const auto* found = animation(name); found && found->events.size() != count) {
        fail(fmt::format("\"{}\" has {} events, not {}", name, found->events.size(), count));
    }
}

void SkeletonInspection::needPieces(std::span<const Outfits::Piece> pieces) {
    // Without a skeleton the loop runs over an empty span, so an unreadable file is not blamed for
    // each piece.
    for (const auto& [slotName, attachment] : data_ ? pieces : pieces.first(0)) {
        if (const auto slot = data_->findSlot(slotName); !slot || !data_->slots[*slot].findAttachment(attachment)) {
            fail(fmt::format("no slot \"{}\" with the attachment \"{}\"", slotName, attachment));
        }
    }
}

void SkeletonInspection::needFrame(std::string_view frame) {
    if (atlas_ && !atlas_->has(frame)) {
        fail(fmt::format("the atlas {} has no frame \"{}\"", atlas_->name, frame));
    }
}

// Null means either a missing animation, now reported, or an unread skeleton, which the
// constructor has reported already.
const SkeletonData::Animation* SkeletonInspection::animation(std::string_view name) {
    const SkeletonData::Animation* found = data_ ? data_->findAnimation(name) : nullptr;
    if (data_ && !found) {
        fail(fmt::format("no animation \"{}\"", name));
    }
    return found;
}

// Equal lines merge in the set, so asking the same thing twice does no harm.
void SkeletonInspection::fail(std::string_view reason) {
    faults_.insert(fmt::format("{}: {}", file_, reason));
}

} // namespace torvane::battle

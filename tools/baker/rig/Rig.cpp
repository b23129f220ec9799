/*
 * Looks up bones and slots by name and turns their stored placements, which are in drawing
 * coordinates or relative to a parent, into ones local to the parent or bone.
 */
#include "baker/rig/Rig.h"

#include <algorithm>

namespace torvane::baker::rig {
namespace {

/// Where a joint lies in the drawing.
Placement drawnPosition(const Rig& rig, const Bone& bone) {
    // Ends at the first bone that is not relative. A relative bone needs an existing parent.
    const Placement base = bone.relative ? drawnPosition(rig, *rig.findBone(bone.parent)) : Placement{};
    return {.x = base.x + bone.placement.x, .y = base.y + bone.placement.y};
}

} // namespace

// Gives null for an unknown name, which is how a climb from parent to parent ends after the root.
const Bone* Rig::findBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

const Slot* Rig::findSlot(std::string_view slotName) const {
    const auto found = std::ranges::find(slots, slotName, &Slot::name);
    return found == slots.end() ? nullptr : &*found;
}

Placement Rig::localPlacement(const Bone& bone) const {
    Placement local = bone.placement;
    if (const Bone* parent = findBone(bone.parent); parent && !bone.relative) {
        // A parent at 100,50 and a joint drawn at 120,80 give 20,30.
        const Placement base = drawnPosition(*this, *parent);
        local.x -= base.x;
        local.y -= base.y;
    }
    return local;
}

Placement Rig::localPlacement(const Slot& slot) const {
    const Placement joint = drawnPosition(*this, *findBone(slot.bone));
    return slot.offset.value_or(Placement{.x = -joint.x, .y = -joint.y});
}

Costume Rig::costumeOf(const Attachment& attachment) const {
    Costume result = costume;
    for (const auto& [tag, value] : attachment.tags) {
        result.palette[tag] = value;
    }
    return result;
}

} // namespace torvane::baker::rig

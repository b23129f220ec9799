#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace torvane::baker::rig {

/// Times within an animation are percentages of its length, so that it can be retimed as a whole.
inline constexpr double wholeAnimation = 100;

/// A place in the drawing, and how what stands there is turned and stretched.
struct Placement {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

struct Bone {
    std::string name;
    std::string parent;
    Placement placement;
    /// The position is measured from the parent. Otherwise it is where the joint lies in the drawing.
    bool relative = false;
};

/// What decides the look of a drawn part: the values of its variables, and how much it is enlarged.
struct Costume {
    std::map<std::string, std::string> palette;
    double size = 1;

    auto operator<=>(const Costume&) const = default;
};

/// A picture that a slot can show. Without a part it is blank.
struct Attachment {
    std::string name;
    std::string part;
    /// Variables that differ from the costume.
    std::map<std::string, std::string> tags;
};

struct Slot {
    std::string name;
    std::string bone;
    std::vector<Attachment> attachments;
    /// Where the origin of the parts lies, seen from the bone; without it they stay where they were drawn.
    std::optional<Placement> offset;
    double alpha = 1;
    bool hidden = false;
    bool additive = false;
    /// Left out, with its keys, when its part is not drawn.
    bool optional = false;
    /// The animations that own the slot: it shows in those alone.
    std::set<std::string> owners;
};

struct Key {
    double value = 0;
    std::string easing;
};

/// The keys of one number, by time.
using Channel = std::map<double, Key>;
/// Channels by the name of what they move, then by property.
using Channels = std::map<std::string, std::map<std::string, Channel>>;

struct Event {
    double time = 0;
    std::string name;
    std::string text;
};

struct Animation {
    double seconds = 1;
    /// Ends in its last pose rather than returning to its first.
    bool holds = false;
    Channels bones;
    /// A name that ends in "*" stands for all slots that begin so.
    Channels slots;
    /// Attachment names by slot and time; "none" shows nothing.
    std::map<std::string, std::map<double, std::string>> shown;
    std::vector<Event> events;
};

/// One figure as a rig file describes it.
struct Rig {
    std::string name;
    /// False for a figure that only serves as a base for others or as a shape in pictures.
    bool baked = true;
    /// Drawn facing right and baked facing left.
    bool mirrored = false;
    Costume costume;
    std::vector<Bone> bones = {{.name = "root"}};
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
    /// Bones that move sideways with another wherever they have no such keys of their own, as a shadow does.
    std::map<std::string, std::string> leaders;

    const Bone* findBone(std::string_view boneName) const;
    const Slot* findSlot(std::string_view slotName) const;

    /// A bone's set-up pose within its parent, in the units of the drawing.
    Placement localPlacement(const Bone& bone) const;
    /// Where the origin of a slot's parts lies within its bone.
    Placement localPlacement(const Slot& slot) const;
    /// The costume with an attachment's own tags.
    Costume costumeOf(const Attachment& attachment) const;
};

/// A part that the game's code takes from the atlas by name, as it does arrows.
struct NamedFrame {
    std::string name;
    std::string part;
    Costume costume;
    bool mirrored = false;
};

/// All that one rig file describes. Its figures share an atlas.
struct RigSheet {
    std::vector<Rig> rigs;
    std::vector<NamedFrame> frames;
    /// An atlas baked from another source, whose frames stand in for drawn parts.
    std::optional<std::string> borrowedAtlas;
};

} // namespace torvane::baker::rig

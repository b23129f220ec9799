/*
 * Draws rigs without running an animation, as one SVG tree of named shapes. For each slot the
 * chain of bones is climbed and its transforms are joined, which places the part in the set-up
 * pose. The shapes of all files are gathered in one map, so their names share one space, the first
 * taker keeps a name, and the result comes out sorted by it.
 */
#include "baker/rig/Figures.h"

#include <fmt/format.h>

#include "baker/rig/RigFile.h"
#include "base/Files.h"

namespace torvane::baker::rig {
namespace {

std::string transformOf(const Placement& placement) {
    // SVG applies these from right to left: scaled, then turned, then moved to the joint.
    return fmt::format("translate({} {}) rotate({}) scale({} {})", placement.x, placement.y, placement.rotation,
                       placement.scaleX, placement.scaleY);
}

Element useAttachment(const RigFile& file, const Rig& rig, const Attachment& attachment) {
    Element use = file.usePart(attachment.part, rig.costume.size);
    for (const auto& [tag, value] : attachment.tags) {
        use.set(tag, value);
    }
    return use;
}

/// The parts that hang from a bone, with its joint at the origin.
std::vector<Element> assemble(const RigFile& file, const Rig& rig, const std::string& top) {
    std::vector<Element> parts;
    for (const Slot& slot : rig.slots) {
        const Attachment& attachment = slot.attachments.front();
        if (slot.hidden || slot.additive || !slot.owners.empty() || slot.name == "shadow" || attachment.part.empty()) {
            continue;
        }
        std::string transform = transformOf(rig.localPlacement(slot));
        const Bone* bone = rig.findBone(slot.bone);
        // Each parent's transform goes in front, as it acts after the child's. The climb stops
        // before `top`, whose own placement is left out; a part that does not meet `top` ends with
        // no bone and is skipped.
        for (; bone && bone->name != top; bone = rig.findBone(bone->parent)) {
            transform = transformOf(rig.localPlacement(*bone)) + " " + transform;
        }
        if (bone) {
            Element& part = parts.emplace_back(useAttachment(file, rig, attachment));
            part.set("transform", transform);
            if (slot.alpha < 1) {
                part.set("opacity", fmt::format("{}", slot.alpha));
            }
        }
    }
    return parts;
}

void addShapes(const RigFile& file, const Rig& rig, std::map<std::string, Element>& shapes) {
    const auto add = [&](const std::string& suffix, std::vector<Element> parts) {
        Element shape{"shape", paletteAttributes(rig.costume), std::move(parts)};
        shape.set("id", rig.name + "." + suffix);
        shapes.try_emplace(rig.name + "." + suffix, std::move(shape));
    };
    // These come first, so an attachment named `figure` or `head` cannot take their names.
    add("figure", assemble(file, rig, "root"));
    if (rig.findBone("head")) {
        add("head", assemble(file, rig, "head"));
    }
    for (const Slot& slot : rig.slots) {
        for (const Attachment& attachment : slot.attachments) {
            if (slot.owners.empty() && !attachment.part.empty()) {
                add(attachment.name, {useAttachment(file, rig, attachment)});
            }
        }
    }
}

} // namespace

Element figureShapes(const Library& library) {
    std::map<std::string, Element> shapes;
    for (const std::filesystem::path& path : RigFile::findAll(library)) {
        try {
            const RigFile file(library, path);
            for (const Rig& rig : file.sheet().rigs) {
                // With a borrowed atlas, part names are frames in that atlas and not drawings that
                // could be used here.
                if (!file.sheet().borrowedAtlas) {
                    addShapes(file, rig, shapes);
                }
            }
        } catch (const FileError&) {
            // The file's own plan reports the fault, and the other sources are baked all the same.
        }
    }
    Element root{.tag = "svg"};
    for (auto& [id, shape] : shapes) {
        root.children.push_back(std::move(shape));
    }
    return root;
}

} // namespace torvane::baker::rig

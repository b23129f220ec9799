/*
 * Interprets a rig file statement by statement and builds a RigSheet from it. A table of verbs
 * picks the method, and the verbs that write keys are handed to an Animator for each current
 * animation. State carries over between statements: most work on the last figure in the sheet, and
 * keys go into the animations named last. Templates run through the same reader, so they change
 * the same figure as if their lines stood in the file. An error ends the reading.
 */
#include "baker/rig/RigReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "baker/rig/Animator.h"
#include "baker/rig/Statement.h"
#include "base/Strings.h"

namespace torvane::baker::rig {
namespace {

constexpr int deepestTemplate = 16;

/// "name", "name:part" or "name:part+tag+variable:value"; "name:" is blank.
Attachment parseAttachment(const std::string& text) {
    // The first colon ends the name, wherever it stands. `blade:sword+glow+metal:gold` is named
    // blade, shows sword and sets glow to 1 and metal to gold; a tag with a value thus needs a
    // name and a colon before it. Without a colon the part serves as the name too.
    const size_t colon = text.find(':');
    const std::vector<std::string> pieces = split(colon == std::string::npos ? text : text.substr(colon + 1), '+');
    Attachment attachment{colon == std::string::npos ? pieces.front() : text.substr(0, colon), pieces.front()};
    for (const std::string& tag : std::span(pieces).subspan(1)) {
        const std::vector<std::string> halves = split(tag, ':');
        attachment.tags[halves.front()] = halves.size() > 1 ? halves.back() : "1";
    }
    return attachment;
}

Placement parsePlacement(const Statement& statement, Pair position) {
    const Pair scale = statement.pair("scale", {1, 1});
    return {position.first, position.second, statement.number("rotation", 0), scale.first, scale.second};
}

/// Carries out statements one after the other. Most act on the latest figure, some on its latest animation.
class RigReader {
public:
    explicit RigReader(std::filesystem::path templates) : templates_(std::move(templates)) {}

    void run(const std::filesystem::path& file) {
        for (const Statement& statement : parseStatements(file, readFile(file))) {
            // A FileError passes unchanged. Other runtime errors, such as those from helpers that
            // know nothing of the file, become a failure of the statement that caused them.
            try {
                execute(statement);
            } catch (const FileError&) {
                throw;
            } catch (const std::runtime_error& error) {
                statement.fail(error.what());
            }
        }
    }

    RigSheet takeSheet() { return std::move(sheet_); }

private:
    void execute(const Statement& statement);

    void atlas(const Statement& statement);
    void figure(const Statement& statement);
    void use(const Statement& statement);
    void frame(const Statement& statement);

    void size(const Statement& statement) { rig(statement).costume.size = statement.toNumber(statement.word(0)); }
    void mirror(const Statement& statement) { rig(statement).mirrored = !statement.hasWord("off"); }
    void palette(const Statement& statement);
    void dress(const Statement& statement);

    void bone(const Statement& statement);
    void joints(const Statement& statement);
    void pose(const Statement& statement);
    void follow(const Statement& statement);
    void slot(const Statement& statement);
    void sprite(const Statement& statement);
    void order(const Statement& statement);
    void remove(const Statement& statement);

    void animation(const Statement& statement);
    void lengths(const Statement& statement);

    Rig& rig(const Statement& statement);
    Bone& existingBone(const Statement& statement, const std::string& name);
    std::vector<Slot>::iterator existingSlot(const Statement& statement, const std::string& name);
    Animation& existingAnimation(const Statement& statement, const std::string& name);
    void putBone(const Statement& statement, Bone bone);
    void putSlot(const Statement& statement, Slot slot, std::span<const std::string> words);
    void moveSlot(const Statement& statement, const std::string& name);

    std::filesystem::path templates_;
    RigSheet sheet_;
    /// The animations that keys are written into.
    std::set<std::string> animations_;
    int templateDepth_ = 0;
};

void RigReader::execute(const Statement& statement) {
    // Here `pose` changes the set-up pose; the animator's own pose() answers to `at`.
    static const std::map<std::string, void (RigReader::*)(const Statement&)> verbs = {
        {"atlas", &RigReader::atlas},        {"skeleton", &RigReader::figure}, {"figure", &RigReader::figure},
        {"follow", &RigReader::follow},      {"use", &RigReader::use},         {"frame", &RigReader::frame},
        {"size", &RigReader::size},          {"mirror", &RigReader::mirror},   {"palette", &RigReader::palette},
        {"dress", &RigReader::dress},        {"bone", &RigReader::bone},       {"joints", &RigReader::joints},
        {"pose", &RigReader::pose},          {"slot", &RigReader::slot},       {"sprite", &RigReader::sprite},
        {"order", &RigReader::order},        {"remove", &RigReader::remove},   {"lengths", &RigReader::lengths},
        {"animation", &RigReader::animation}};
    static const std::map<std::string, void (Animator::*)(const Statement&)> animatorVerbs = {
        {"at", &Animator::pose},
        {"wave", &Animator::wave},
        {"event", &Animator::event},
        {"clear", &Animator::clear},
        {"burst", &Animator::burst}};

    if (const auto verb = verbs.find(statement.verb()); verb != verbs.end()) {
        (this->*verb->second)(statement);
    } else if (!animatorVerbs.contains(statement.verb())) {
        statement.fail(fmt::format("'{}' is not a statement", statement.verb()));
    } else if (animations_.empty()) {
        statement.fail(fmt::format("'{}' belongs after an 'animation'", statement.verb()));
    } else {
        // Each animation gets the statement separately, so a burst adds particles of its own for
        // every one. The names are known to exist, as animation() fails otherwise and a new figure
        // clears them.
        for (const std::string& name : animations_) {
            Animator animator(rig(statement), name);
            (animator.*animatorVerbs.at(statement.verb()))(statement);
        }
    }
}

void RigReader::atlas(const Statement& statement) {
    sheet_.borrowedAtlas = statement.word(0);
}

void RigReader::figure(const Statement& statement) {
    statement.allowOnly({"from"});
    Rig made;
    if (const auto base = statement.setting("from")) {
        const auto found = std::ranges::find(sheet_.rigs, *base, &Rig::name);
        if (found == sheet_.rigs.end()) {
            statement.fail(fmt::format("there is no figure '{}' above", *base));
        }
        // A full copy with bones, slots and animations, so the statements that follow do not reach
        // the base.
        made = *found;
    }
    made.name = statement.word(0);
    made.baked = statement.verb() == "skeleton";
    sheet_.rigs.push_back(std::move(made));
    animations_.clear();
}

void RigReader::use(const Statement& statement) {
    // Without this limit, a template that uses itself would recurse without end.
    if (++templateDepth_ > deepestTemplate) {
        statement.fail("templates use each other in a circle");
    }
    for (const std::string& name : statement.words()) {
        run(templates_ / (name + ".rig"));
        // Keys after a template need an `animation` of their own, rather than landing in whichever
        // one it ended with.
        animations_.clear();
    }
    --templateDepth_;
}

void RigReader::frame(const Statement& statement) {
    const Attachment picture = parseAttachment(statement.word(0));
    const Rig& owner = rig(statement);
    // A later frame replaces an earlier one of its name, so a file can override its template. The
    // costume is taken as it is now; a `palette` or `size` further down does not change it.
    std::erase_if(sheet_.frames, [&](const NamedFrame& earlier) { return earlier.name == picture.name; });
    sheet_.frames.push_back({picture.name, picture.part, owner.costumeOf(picture), owner.mirrored});
}

void RigReader::palette(const Statement& statement) {
    for (const auto& [name, colour] : statement.settings()) {
        rig(statement).costume.palette[name] = colour;
    }
}

void RigReader::dress(const Statement& statement) {
    for (const std::string& tag : statement.words()) {
        // `-hat` stores 0 rather than removing `hat`, which overrides a base that wears it.
        const bool isOff = tag.starts_with('-');
        rig(statement).costume.palette[tag.substr(isOff ? 1 : 0)] = isOff ? "0" : "1";
    }
}

void RigReader::bone(const Statement& statement) {
    statement.allowOnly({"rotation", "scale"});
    const Placement placement = parsePlacement(statement, statement.toPair(statement.word(2)));
    // `relative` stays false, so the position is the joint's place in the drawing, unlike a
    // sprite's.
    putBone(statement, {statement.word(0), statement.word(1), placement});
}

void RigReader::joints(const Statement& statement) {
    for (const auto& [name, text] : statement.settings()) {
        const Pair position = statement.toPair(text);
        Placement& placement = existingBone(statement, name).placement;
        placement.x = position.first;
        placement.y = position.second;
    }
}

void RigReader::pose(const Statement& statement) {
    for (const auto& [name, degrees] : statement.settings()) {
        existingBone(statement, name).placement.rotation = statement.toNumber(degrees);
    }
}

void RigReader::follow(const Statement& statement) {
    for (const auto& [follower, leader] : statement.settings()) {
        rig(statement).leaders[existingBone(statement, follower).name] = existingBone(statement, leader).name;
    }
}

void RigReader::slot(const Statement& statement) {
    statement.allowOnly({"at", "rotation", "scale", "alpha", "before", "after"});
    Slot made{.name = statement.word(0), .bone = existingBone(statement, statement.word(1)).name};
    // Without any of these the offset stays empty and the parts remain where they were drawn. With
    // only a rotation or a scale, `at` counts as 0,0 and their origin moves onto the joint.
    if (statement.setting("at") || statement.setting("rotation") || statement.setting("scale")) {
        made.offset = parsePlacement(statement, statement.pair("at", {}));
    }
    putSlot(statement, std::move(made), std::span(statement.words()).subspan(2));
}

void RigReader::sprite(const Statement& statement) {
    statement.allowOnly({"rotation", "scale", "alpha", "before", "after"});
    const std::string& name = statement.word(0);
    const Placement placement = parsePlacement(statement, statement.toPair(statement.word(2)));
    // Bone and slot share the name, and the zero offset puts the part's origin on the bone, so
    // keys for the bone move the picture.
    putBone(statement, {.name = name, .parent = statement.word(1), .placement = placement, .relative = true});
    Slot made{.name = name, .bone = name, .offset = Placement{}};
    if (!animations_.empty()) {
        const Slot* earlier = rig(statement).findSlot(name);
        // Stated again under another animation, a sprite keeps the owners it had and gains the
        // current ones. Outside an animation it gets none and is not tied to any.
        made.owners = earlier ? earlier->owners : std::set<std::string>{};
        made.owners.insert(animations_.begin(), animations_.end());
    }
    putSlot(statement, std::move(made), std::span(statement.words()).subspan(3));
}

void RigReader::order(const Statement& statement) {
    statement.allowOnly({"before", "after"});
    std::vector<std::string> names = statement.words();
    if (statement.setting("after")) {
        // Each name is put right beside the neighbour, so the last one moved lies closest to it.
        // `order a b after=x` moves b and then a, which gives x, a, b as written.
        std::ranges::reverse(names);
    }
    for (const std::string& name : names) {
        moveSlot(statement, name);
    }
}

void RigReader::remove(const Statement& statement) {
    for (const std::string& name : statement.words()) {
        rig(statement).slots.erase(existingSlot(statement, name));
    }
}

void RigReader::animation(const Statement& statement) {
    statement.allowOnly({"from"});
    Rig& owner = rig(statement);
    const std::string& name = statement.word(0);
    if (!statement.isRepeat()) {
        // A repeat adds its name instead, so that the keys that follow go into all of them.
        animations_.clear();
    }
    animations_.insert(name);
    // A length has to follow the name directly; another word there, such as `hold`, is no number
    // and counts as none.
    const auto seconds = statement.words().size() > 1 ? parseNumber(statement.word(1)) : std::nullopt;
    const auto base = statement.setting("from");
    // With a base or a length the animation is made anew and replaces one of its name. Otherwise
    // it is reopened for more keys, and must exist.
    if (base || seconds) {
        Animation made = base ? existingAnimation(statement, *base) : Animation{};
        made.seconds = seconds.value_or(made.seconds);
        owner.animations[name] = std::move(made);
        // Slots owned by the old animation alone must go first: erasing the name would leave them
        // without owners, and they would show in every animation. With `run` made from `walk`, a
        // slot of both loses `run` and gets it back through the base.
        std::erase_if(owner.slots, [&](const Slot& slot) { return slot.owners == std::set{name}; });
        for (Slot& slot : owner.slots) {
            slot.owners.erase(name);
            if (base && slot.owners.contains(*base)) {
                slot.owners.insert(name);
            }
        }
    }
    // Adds the flag but does not take it away, so a copy of a holding animation holds too.
    existingAnimation(statement, name).holds |= statement.hasWord("hold");
}

void RigReader::lengths(const Statement& statement) {
    for (const auto& [name, seconds] : statement.settings()) {
        existingAnimation(statement, name).seconds = statement.toNumber(seconds);
    }
}

Rig& RigReader::rig(const Statement& statement) {
    if (sheet_.rigs.empty()) {
        statement.fail(fmt::format("'{}' belongs after a 'skeleton' or a 'figure'", statement.verb()));
    }
    return sheet_.rigs.back();
}

Bone& RigReader::existingBone(const Statement& statement, const std::string& name) {
    std::vector<Bone>& bones = rig(statement).bones;
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) {
        statement.fail(fmt::format("there is no bone '{}'", name));
    }
    return *found;
}

std::vector<Slot>::iterator RigReader::existingSlot(const Statement& statement, const std::string& name) {
    std::vector<Slot>& slots = rig(statement).slots;
    const auto found = std::ranges::find(slots, name, &Slot::name);
    if (found == slots.end()) {
        statement.fail(fmt::format("there is no slot '{}'", name));
    }
    return found;
}

Animation& RigReader::existingAnimation(const Statement& statement, const std::string& name) {
    const auto found = rig(statement).animations.find(name);
    if (found == rig(statement).animations.end()) {
        statement.fail(fmt::format("there is no animation '{}'", name));
    }
    return found->second;
}

void RigReader::putBone(const Statement& statement, Bone bone) {
    Rig& owner = rig(statement);
    // Climbs from the new parent to the root. If `arm` hangs from `body`, hanging `body` from
    // `arm` would close a circle, and later climbs through the parents would not end.
    for (const Bone* above = &existingBone(statement, bone.parent); above; above = owner.findBone(above->parent)) {
        if (above->name == bone.name) {
            statement.fail(fmt::format("the bone '{}' would hang from itself", bone.name));
        }
    }
    if (owner.findBone(bone.name)) {
        existingBone(statement, bone.name) = bone;
    } else {
        owner.bones.push_back(std::move(bone));
    }
}

void RigReader::putSlot(const Statement& statement, Slot slot, std::span<const std::string> words) {
    // These point into `slot`, so the words are read before it is moved away. A flag's name cannot
    // serve as a bare attachment name.
    const std::map<std::string, bool*> flags = {
        {"hidden", &slot.hidden}, {"additive", &slot.additive}, {"optional", &slot.optional}};
    for (const std::string& word : words) {
        if (flags.contains(word)) {
            *flags.at(word) = true;
        } else {
            slot.attachments.push_back(parseAttachment(word));
        }
    }
    if (slot.attachments.empty()) {
        // From here on a slot has at least one attachment, which the callers of front() rely on.
        slot.attachments.push_back({.name = slot.name, .part = slot.name});
    }
    slot.alpha = statement.number("alpha", 1);

    const std::string name = slot.name;
    // A slot of the same name is replaced as a whole but keeps its place in the drawing order.
    if (rig(statement).findSlot(name)) {
        *existingSlot(statement, name) = std::move(slot);
    } else {
        rig(statement).slots.push_back(std::move(slot));
    }
    moveSlot(statement, name);
}

void RigReader::moveSlot(const Statement& statement, const std::string& name) {
    const auto after = statement.setting("after");
    const auto neighbour = after ? after : statement.setting("before");
    if (!neighbour) {
        return;
    }
    std::vector<Slot>& slots = rig(statement).slots;
    const auto place = existingSlot(statement, name);
    Slot moved = std::move(*place);
    slots.erase(place);
    // The neighbour is looked up after erase(), which has shifted the slots behind the gap. A slot
    // cannot be its own neighbour, as it is out of the list by then.
    slots.insert(existingSlot(statement, *neighbour) + (after ? 1 : 0), std::move(moved));
}

} // namespace

RigSheet readRigSheet(const std::filesystem::path& file, const std::filesystem::path& templates) {
    RigReader reader(templates);
    reader.run(file);
    return reader.takeSheet();
}

} // namespace torvane::baker::rig

/*
 * Creates skeletons that advance themselves on each frame and keeps handles to them for commands
 * to the whole group. The parent group holds the skeletons; the list only refers to them, so
 * entries may outlive their skeletons and are swept out before a walk through the list or when it
 * is full. Effects are ordinary skeletons with a completion callback that schedules their removal.
 */
#include "ui/SpineEditor.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Native.h"
#include "engine/Resources.h"

namespace torvane::ui {

namespace {

// Without an atlas name, "hero/hero.json" gives "hero/hero".
std::string atlasOf(const SkeletonSource& source) {
    return source.atlas.empty() ? std::filesystem::path(source.file).replace_extension().string() : source.atlas;
}

} // namespace

SkeletonObject::SkeletonObject(Engine& engine, const SkeletonSource& source)
    : Skeleton(engine, engine.resources().skeleton(source.file), engine.resources().atlas(atlasOf(source)),
               source.scale) {
    engine.onFrame.connect(*this, [this] { skeletonRuntime(); });
}

// The first frame advances by 0, so the starting pose is shown before time moves. Later frames
// advance by a fixed step, whatever time really passed. The first frame counts as the start even
// when paused.
void SkeletonObject::skeletonRuntime() {
    const double seconds = std::exchange(hasStarted_, true) ? 1.0 / Engine::framesPerSecond : 0;
    if (!isPause) {
        advance(seconds);
    }
}

void SkeletonObject::changeItem(std::string_view slot, std::string_view item) {
    // A removed skeleton is left alone. Otherwise the attachment is tried first, and the checks
    // below only find out which name to blame.
    if (!alive() || setAttachment(slot, item)) {
        return;
    }
    std::string message;
    if (slot.empty()) {
        message = "Plese provide a slot name";
    } else if (!data().findSlot(slot)) {
        message = fmt::format("Slot named: {} doesn't exist. Please verity", slot);
        log::error("{} is not a valid Slot name", slot);
    } else {
        message = fmt::format("Attachment named: {} doesn't exist. Please verify", item);
        log::error("{} is not a valid attachment name", item);
    }
    engine().native().showAlert({.title = "SpineHelper", .message = message});
}

SkeletonObject& SpineEditor::init(Group& parent, const SkeletonSource& source, Vec2 position) {
    // Sweeping only when the vector is full keeps creation cheap and stops dead handles from
    // making it grow: at capacity 8 with 5 removed, 3 remain and no new memory is needed.
    if (skeletons_.size() == skeletons_.capacity()) {
        forgetRemoved();
    }
    auto& skeleton = parent.addAt<SkeletonObject>(position, source);
    skeletons_.emplace_back(skeleton);
    return skeleton;
}

SkeletonObject& SpineEditor::createEffect(Group& parent, const SkeletonSource& source, std::string_view animation,
                                          Vec2 position, EffectOptions options) {
    constexpr double removalDelayMs = 10;
    SkeletonObject& effect = init(parent, source, position);
    effect.setAnimation(0, animation, options.loop);
    // With loops at 3, the first two passes return here and the third goes on to the removal. A
    // single play goes there directly.
    effect.onComplete = [&effect, options = std::move(options)](int /*track*/, int loopCount) {
        if (options.loop) {
            if (loopCount != options.loops) {
                return;
            }
            // Hidden at once, because a looping animation would otherwise begin another pass
            // during the delay before removal.
            effect.isVisible = false;
        }
        // The removal waits for a timer, so the effect is not removed from inside its own
        // callback. onDone runs first, while the effect still exists.
        effect.engine().timers().after(effect, removalDelayMs, [&effect, onDone = options.onDone] {
            callIfSet(onDone);
            effect.remove();
        });
    };
    return effect;
}

void SpineEditor::preloadJsonFile(std::string_view file) {
    // Only the skeleton file is fetched; its atlas is not.
    engine_.resources().skeleton(file);
}

void SpineEditor::clearJsonData() {
    // The list is emptied before the first removal, so a skeleton created while this runs goes
    // into the new list. Parsed files are not touched.
    for (Handle<SkeletonObject>& skeleton : std::exchange(skeletons_, {})) {
        skeleton.remove();
    }
}

void SpineEditor::slowAllAnimations(double factor) {
    forEach([factor](SkeletonObject& skeleton) { skeleton.timeScale = factor; });
}

void SpineEditor::pauseAllAnimations() {
    forEach([](SkeletonObject& skeleton) { skeleton.isPause = true; });
}

void SpineEditor::resumeAllAnimations() {
    forEach([](SkeletonObject& skeleton) { skeleton.isPause = false; });
}

void SpineEditor::forgetRemoved() {
    std::erase_if(skeletons_, [](const Handle<SkeletonObject>& skeleton) { return !skeleton; });
}

// The sweep makes each handle valid to dereference. The action must not create skeletons through
// this object, since growing the list would break the loop.
void SpineEditor::forEach(const std::function<void(SkeletonObject&)>& action) {
    forgetRemoved();
    for (const Handle<SkeletonObject>& skeleton : skeletons_) {
        action(*skeleton);
    }
}

} // namespace torvane::ui

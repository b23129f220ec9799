#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Skeleton.h"

namespace torvane::ui {

/// A skeleton file with the atlas of its pictures; extensions may be left out.
struct SkeletonSource {
    std::string file;
    std::string atlas; ///< Empty: the atlas of the file's own name.
    double scale = 1;
};

/// A skeleton that moves by itself every frame until it is removed. SpineEditor makes them.
class SkeletonObject final : public Skeleton {
public:
    SkeletonObject(Engine& engine, const SkeletonSource& source);

    /// Holds it still; it goes on without a jump.
    bool isPause = false;

    /// Shows an attachment in a slot, or with an empty name nothing. An unknown name changes nothing and raises an
    /// alert.
    void changeItem(std::string_view slot, std::string_view item = {});

private:
    void skeletonRuntime();

    bool hasStarted_ = false;
};

struct EffectOptions {
    bool loop = false;
    int loops = 0; ///< Passes of a looping effect; with 0 its owner must remove it.
    std::function<void()> onDone;
};

/// Makes the game's animated figures and keeps a list of them, so that a battle can pause or slow them all at once.
class SpineEditor {
public:
    explicit SpineEditor(Engine& engine) : engine_(engine) {}

    SkeletonObject& init(Group& parent, const SkeletonSource& source, Vec2 position = {});

    /// A skeleton that plays one animation on track 0 and then removes itself, unless its onComplete is replaced.
    SkeletonObject& createEffect(Group& parent, const SkeletonSource& source, std::string_view animation,
                                 Vec2 position = {}, EffectOptions options = {});

    /// Parses the file now, so that making its first skeleton does not.
    void preloadJsonFile(std::string_view file);

    /// Removes every skeleton.
    void clearJsonData();

    /// These reach the skeletons that exist now. The factor replaces each one's time scale.
    void slowAllAnimations(double factor);
    void pauseAllAnimations();
    void resumeAllAnimations();

private:
    void forgetRemoved();
    void forEach(const std::function<void(SkeletonObject&)>& action);

    Engine& engine_;
    std::vector<Handle<SkeletonObject>> skeletons_;
};

} // namespace torvane::ui

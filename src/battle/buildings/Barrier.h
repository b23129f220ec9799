#pragma once

#include <array>

#include "battle/AttackObject.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {

/// A spiked fence across the lanes, which hurts and hurls back the enemies that touch it.
class Barrier final : public Role {
public:
    struct Design {
        catalog::Side side;
        int level;
        std::string skeleton; ///< In spine/towers.
    };

    Barrier(Engine& engine, Battle& battle, const Design& design, double x);

    void playAction(Action action) override;

private:
    void onHurt(const Hit&) override { playAction(Action::Hurted); }
    void onPieceComplete(int track);

    /// Each piece has animations of its own: "stand3" at the back to "stand1" in front.
    void playNumbered(std::string_view animation, bool loop);

    std::array<ui::SkeletonObject*, 3> pieces_{};
    Handle<AttackObject> attackObj_;
};

} // namespace torvane::battle

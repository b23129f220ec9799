#pragma once

namespace torvane::battle {

/// What a role is doing: its `state`. The skills are named after their animations, not after their buttons.
enum class Action {
    Stand,
    Run,
    RunBack,
    Attack,
    Dash,
    Defend,
    Beated,  ///< Knocked back.
    Beated2, ///< Knocked back heavily.
    Stun,
    ShowPose,
    Cheer,
    Lose,
    Execute,
    Die,
    Skill, ///< A boss's.
    Skill1,
    Skill2,
    Skill3,
    Hurted, ///< A building that was hit.
    Dying,  ///< A tower that is about to fall.
};

} // namespace torvane::battle

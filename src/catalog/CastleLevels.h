#pragma once

#include <array>
#include <vector>

namespace torvane::protocol {
struct CastleEntry;
}

namespace torvane::catalog {

/// The castle skills that act in battle, by the number that the server gives them.
enum class CastleSkill {
    StartingFood = 1,
    MagicRate = 3,
    MagicCap = 4,
    FoodRate = 5,
    FoodCap = 6,
    Walls = 9,
    Tower = 10,
    Ship = 13,
};

inline constexpr int castleSkillCount = 13;
inline constexpr int maxCastleLevel = 50;

/// The levels of one player's castle skills. Each is 1 until it is set.
class CastleLevels {
public:
    explicit CastleLevels(int level = 1);

    /// From a `castleBaseList`: by position, but the tower by its `type`.
    explicit CastleLevels(const std::vector<protocol::CastleEntry>& castleBaseList);

    int operator[](CastleSkill skill) const;

    /// Holds the level to 1..50, and ignores a skill that does not exist.
    void set(CastleSkill skill, int level);

private:
    std::array<int, castleSkillCount> levels_{};
};

} // namespace torvane::catalog

#pragma once

#include <string>

#include "baker/rig/Rig.h"
#include "baker/rig/Statement.h"

namespace torvane::baker::rig {

/// Carries out the statements that write keys into one animation of a rig.
class Animator {
public:
    Animator(Rig& rig, const std::string& animation);

    /// `at TIME [EASING] target=value...`
    void pose(const Statement& statement);
    /// `wave target=amplitude[,middle]... [cycles=] [phase=]`
    void wave(const Statement& statement);
    /// `event TIME NAME [TEXT]`
    void event(const Statement& statement);
    /// `clear NAME...`: forgets the keys of bones and slots, or the `events`.
    void clear(const Statement& statement);
    /// `burst PART BONE ...`: particles, each with a bone and a slot of its own.
    void burst(const Statement& statement);

private:
    void setKey(const Statement& statement, const std::string& target, double time, const Key& key);
    void setSlotKey(const Statement& statement, const Statement::Setting& setting, double time,
                    const std::string& easing);

    Rig& rig_;
    std::string name_;
    Animation& animation_;
};

} // namespace torvane::baker::rig

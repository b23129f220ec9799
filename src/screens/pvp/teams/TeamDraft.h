#pragma once

#include <optional>
#include <vector>

#include "protocol/Progress.h"
#include "protocol/Team.h"

namespace torvane {

namespace catalog {
struct Catalog;
}

/// The squads of a PvP team while they are edited, all under the same limits. Squads and places count from 0.
class TeamDraft {
public:
    using Soldiers = std::vector<protocol::TeamSoldier>;

    struct Limits {
        int squads = 1;
        int places = 0;
        int food = 0;
    };

    enum class Refusal { NoPlace, NoFood };

    TeamDraft(const catalog::Catalog& catalog, Limits limits);

    /// Takes stored soldiers as they are, even beyond the limits. A squad that the draft lacks is left out.
    void load(const std::vector<protocol::Squad>& teamList);

    const Limits& limits() const { return limits_; }
    const Soldiers& squad(int index) const { return squads_.at(index); }
    int food(int squad) const;
    /// Of all squads, at the levels that the player's soldiers have now.
    int power(const protocol::Progress& progress) const;
    std::vector<protocol::Squad> teamList() const;

    std::optional<Refusal> add(int squad, const protocol::SoldierProgress& soldier);
    void remove(int squad, int place);
    /// Refills a squad with as many as fit of the unlocked soldiers who give the most power for their food.
    void fill(int squad, const protocol::Progress& progress);

private:
    const catalog::Catalog& catalog_;
    Limits limits_;
    std::vector<Soldiers> squads_;
};

} // namespace torvane

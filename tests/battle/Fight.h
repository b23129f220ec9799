#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dev/skirmish/Skirmish.h"
#include "engine/Native.h"

namespace torvane::battle {

using catalog::Side;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// How far a measured time may be off: a timer, then the frame in which a unit notices.
inline constexpr double twoFrames = 2 * Engine::frameMs + 1;

/// A target that never acts, never falls and is never moved, and that writes down what hits it.
class Dummy final : public Unit {
public:
    Dummy(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double startX)
        : Unit(engine, battle, record, startX, dev::Skirmish::wholeField) {
        playAction(Action::Stand);
    }

    std::vector<double> damage;
    std::vector<double> times;
    std::vector<Hit> hits;

private:
    void act() override {}
    void onHurt(const Hit& hit) override {
        damage.push_back(maxHp() - std::exchange(hp, maxHp()));
        times.push_back(battle().timeMs());
        hits.push_back(hit);
    }
};

/// A skirmish with the props that the tests share.
struct Field : dev::Skirmish {
    using Skirmish::Skirmish;

    Dummy& dummy(Side side, double x) {
        catalog::UnitRecord record =
            side == Side::Player ? *catalog.soldierList.find("soldier1") : *catalog.monsterList.find("monster1");
        record.hp = 1e6;
        record.lineRange = {3, 3};
        return battle.lane(3).add<Dummy>(battle, record, x);
    }

    std::vector<Dummy*> crowd(Side side, double firstX, double spacing, int count) {
        std::vector<Dummy*> dummies;
        for (int index = 0; index < count; ++index) {
            dummies.push_back(&dummy(side, firstX + spacing * index));
        }
        return dummies;
    }

    long timesShown(const std::string& what) const {
        return std::ranges::count(shown, ui.language.find(what).value_or(what));
    }
};

struct Fight : testing::Test, Field {};

/// The unit without its critical hits.
template <class Kind>
Kind& plain(Kind& unit) {
    unit.info.critPro = 0;
    return unit;
}

inline void slay(Role& role, bool isMagic = false) {
    role.damaged({.amount = 1e7, .isMagic = isMagic});
}

/// The damage of every hit that any of them took.
inline std::vector<double> damageTo(const std::vector<Dummy*>& dummies) {
    std::vector<double> all;
    for (const Dummy* dummy : dummies) {
        all.insert(all.end(), dummy->damage.begin(), dummy->damage.end());
    }
    return all;
}

inline double velocityOf(const Unit& unit) {
    return std::round(unit.body->velocity().x);
}

/// How many attack objects are on the field, seen or unseen.
inline int attackObjects(const Group& group) {
    int count = dynamic_cast<const AttackObject*>(&group) ? 1 : 0;
    for (const Node* child : group.children()) {
        if (const auto* inner = dynamic_cast<const Group*>(child)) {
            count += attackObjects(*inner);
        }
    }
    return count;
}

/// The first attack object found on the field; null when there is none.
inline const AttackObject* firstAttackObject(const Group& group) {
    if (const auto* object = dynamic_cast<const AttackObject*>(&group)) {
        return object;
    }
    for (const Node* child : group.children()) {
        const auto* inner = dynamic_cast<const Group*>(child);
        if (const AttackObject* found = inner ? firstAttackObject(*inner) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace torvane::battle

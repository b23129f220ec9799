/*
 * Measures what a crowded battle costs: the processor time of a game step with 60 and with 200
 * units, and how much our drawing adds to the renderer's own work. Both stage the same kind of
 * endless fight first and keep that outside the timing. Google Benchmark times the steps and
 * passes them to a reporter that files them as figures, while the drawing is timed by hand.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "dev/commands/Commands.h"
#include "dev/skirmish/Skirmish.h"
#include "engine/Canvas.h"

namespace torvane::dev {

namespace {

constexpr std::array soldiers{"soldier1",  "soldier2", "soldier7",  "soldier3",
                              "soldier15", "soldier9", "soldier14", "soldier11"};
constexpr std::array monsters{"monster1", "monster3",  "monster8",  "monster17",
                              "monster6", "monster12", "monster33", "monster13"};
constexpr double frontLine = 1200;
constexpr double unfailingHp = 1e6;
constexpr double warmUpMs = 5000;
constexpr int measuredFrames = 900;
constexpr int drawnFrames = 30;

/// Two armies locked in a fight in which nobody falls, so that every frame has the full number of units.
void stageFight(Skirmish& skirmish, int64_t unitCount) {
    std::vector<battle::Unit*> units;
    // Adds the units in pairs, one on each side, so an odd count loses one. With 60 units the last
    // pair has index 29 and depth 245, and stands at 955 and 1445.
    for (int64_t index = 0; index < unitCount / 2; ++index) {
        const double depth = 100.0 + 5.0 * static_cast<double>(index);
        units.push_back(&skirmish.soldier(soldiers[index % soldiers.size()], frontLine - depth));
        units.push_back(&skirmish.enemy(monsters[index % monsters.size()], frontLine + depth));
    }
    // The list is captured by copy because the handler outlives this function.
    skirmish.battle.onFrame.connect(skirmish.battle, [units] {
        for (battle::Unit* unit : units) {
            unit->hp = unfailingHp;
        }
    });
    skirmish.run(warmUpMs);
}

/// Our drawing of a frame, over the renderer's alone for the same triangles.
double drawRatio() {
    Skirmish skirmish;
    stageFight(skirmish, 60);
    // Shifts the battle so that the front line is in the middle of the view.
    skirmish.battle.x = skirmish.engine.centre().x - frontLine;
    Canvas& canvas = skirmish.engine.canvas();
    std::clock_t whole = 0;
    std::clock_t bare = 0;
    // One drawing ahead of the timing keeps the cost of first use out of the ratio.
    canvas.render(skirmish.engine.root());
    for (int frame = 0; frame < drawnFrames; ++frame) {
        skirmish.engine.step();
        const std::clock_t start = std::clock();
        canvas.render(skirmish.engine.root());
        const std::clock_t middle = std::clock();
        canvas.submit();
        // Processor time summed over all frames, since a single one may be short beside the
        // clock's resolution. A ratio of 1 would mean that our part costs nothing, 2 that it costs
        // as much as the renderer's.
        whole += middle - start;
        bare += std::clock() - middle;
    }
    return static_cast<double>(whole) / static_cast<double>(bare);
}

void battleFrame(benchmark::State& state) {
    Skirmish skirmish;
    stageFight(skirmish, state.range());
    for ([[maybe_unused]] auto frame : state) {
        skirmish.engine.step();
    }
}

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(Figures& figures) : figures_(figures) {}

    // Returning false would stop the run.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The function name is the bare registered one, without the argument and iteration
            // count that the full name carries. The time is per iteration, here one step, in the
            // registered unit.
            figures_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

private:
    Figures& figures_;
};

} // namespace

void benchBattle(Figures& figures) {
    for (const auto& [name, units] : {std::pair("battle60_ms", 60), std::pair("battle200_ms", 200)}) {
        // Registration is global and must come before the run below, whose pattern picks these
        // names by their start.
        benchmark::RegisterBenchmark(name, battleFrame)
            ->Arg(units)
            ->Iterations(measuredFrames)
            ->Unit(benchmark::kMillisecond);
    }
    FigureReporter reporter(figures);
    benchmark::RunSpecifiedBenchmarks(&reporter, "^battle");
    figures["draw_ratio"] = drawRatio();
}

} // namespace torvane::dev

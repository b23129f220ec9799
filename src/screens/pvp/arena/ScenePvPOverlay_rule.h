#pragma once

#include "shell/RulesOverlay.h"
#include "shell/params/PvpParams.h"

namespace torvane {

/// The rules of the arena, the expedition or the mines.
class ScenePvPOverlay_rule final : public RulesOverlay {
public:
    ScenePvPOverlay_rule(App& app, PvpMode mode) : RulesOverlay(app, textKeyOf(mode)) {}

private:
    static std::string textKeyOf(PvpMode mode) {
        switch (mode) {
        case PvpMode::Expedition:
            return "ruleContent_Expedition";
        case PvpMode::Mine:
            return "ruleContent_Mine";
        default:
            return "ruleContent";
        }
    }
};

} // namespace torvane

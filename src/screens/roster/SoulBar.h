#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Node.h"
#include "shell/params/RosterParams.h"

namespace torvane {

class App;
namespace ui {
class Button;
}

/// The soul gems of a hero, a soldier or a piece against what its next advancement needs. Its "+" opens the overlay
/// that tells where to get more, and so does its advance button while the gems are too few.
class SoulBar final : public Group {
public:
    struct State {
        SoulSubject subject;
        int held = 0;
        /// None at the top soul level.
        std::optional<int> needed;
        /// A locked unit collects gems, but cannot spend them.
        bool canAdvance = true;
        std::string_view captionKey = "soul_btn";
        int tips = 0;
    };

    /// `advance` is given the gems that will be left. The bar is hidden until it has something to show.
    SoulBar(Engine& engine, App& app, std::function<void(int gemsLeft)> advance);

    void show(const State& state);
    ui::Button& advanceButton() const;

private:
    void openOverlay(std::string_view titleKey) const;

    App& app_;
    State state_;
};

} // namespace torvane

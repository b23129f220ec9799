/*
 * Draws the soul gems held against those needed, and lets the player spend them or learn where to
 * find more. Each show stores its state, and the click handlers, set once in the constructor, read
 * that state when clicked. The overlay to open is picked by the kind of subject.
 */
#include "screens/roster/SoulBar.h"

#include "shell/Screen.h"
#include "ui/ProgressBar.h"

namespace torvane {

namespace {

constexpr double glowScale = 0.85;

/// In the order of SoulSubject's alternatives.
constexpr const char* overlayNames[] = {"SceneSoldier_advanced", "SceneHero_advanced", "SceneItems_advanced"};

} // namespace

SoulBar::SoulBar(Engine& engine, App& app, std::function<void(int)> advance) : Group(engine), app_(app) {
    name = "soulBar";
    isVisible = false;
    app.ui.layouts.buildInto(*this, "Soul_obj");
    app.ui.onClick(get<ui::Button>("btn_add"), [this] { openOverlay("soul_title"); });
    app.ui.onClick(advanceButton(), [this, advance = std::move(advance)] {
        // With 12 gems held and 10 needed, advance gets 2; with 8 held, the overlay opens instead.
        if (state_.needed && state_.held >= *state_.needed) {
            advance(state_.held - *state_.needed);
        } else {
            openOverlay("soul_enough");
        }
    });
}

void SoulBar::show(const State& state) {
    state_ = state;
    isVisible = true;
    // At the top soul level nothing is needed, and a total of 1 lets the bar be drawn full as 1 of
    // 1.
    const int total = state.needed.value_or(1);
    auto& bar = get<Group>("bar");
    bar.removeChildren();
    // The fill is capped but the label is not: 25 gems of 20 fill the bar and read "25/20".
    bar.add<ui::ProgressBar>("images/bg1.png", "images/bg2.png", total,
                             state.needed ? std::min(state.held, total) : total);
    get<ui::Label>("label").setText(state.needed ? fmt::format("{}/{}", state.held, total)
                                                 : app_.language["soul_isMax"]);
    get("btn_add").isVisible = state.needed.has_value();

    ui::Button& button = advanceButton();
    // The button stays visible while the gems are too few, since it then leads to the overlay.
    button.isVisible = state.needed && state.canAdvance;
    button.setText(app_.language[state.captionKey]);
    app_.tips.refreshOnce(button, state.tips);
    auto& glow = get<Group>("glow");
    glow.isVisible = button.isVisible;
    icons::createSoulEffect(app_, state.held, total, glow, false, glowScale);
}

ui::Button& SoulBar::advanceButton() const {
    return get<ui::Button>("btn_advanced");
}

void SoulBar::openOverlay(std::string_view titleKey) const {
    app_.scenes.showOverlay(overlayNames[state_.subject.index()], SoulParams{state_.subject, std::string(titleKey)});
}

} // namespace torvane

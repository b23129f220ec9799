/*
 * Builds a priced button from a table of the HUD's layout and switches it between dim and shining.
 * The shine's handle is itself the ready state, so no separate flag can disagree with it. Presses
 * reach onPress in either state, and the owner decides what they do.
 */
#include "screens/battle/CostButton.h"

#include "battle/Effects.h"
#include "engine/Image.h"
#include "ui/Context.h"

namespace torvane {

namespace {

const Color dimmed = Color::hex(0x808080);
constexpr double shineScale = 1.1;

} // namespace

CostButton::CostButton(Engine& engine, ui::Context& ui, Look look, int price)
    : Group(engine), cost(price), ui_(ui), look_(std::move(look)) {
    ui.layouts.buildInto(*this, "gameUI", look_.table);
    get<ui::Label>("costNum").setText(cost);
    auto& image = get<Image>("image");
    image.setFrame(ui.atlas(battle::gameUiAtlas).frame(look_.frame));
    image.tint = dimmed;
    // The picture alone listens, as the shine reaches over the next button.
    image.onTouch = [this](const Touch& touch) { return touch.phase == TouchPhase::Began && onPress(); };
}

void CostButton::setReady(bool ready) {
    // Keeps the pulse from starting over when the state is merely confirmed.
    if (ready == isReady()) {
        return;
    }
    get("image").tint = ready ? Color() : dimmed;
    shine_.remove();
    if (ready) {
        shine_ = add<Image>(ui_.atlas(battle::gameUiAtlas), look_.shineFrame);
        shine_->name = "shine";
        shine_->toBack();
        ui_.special.shine(*shine_, shineScale, 1);
    }
}

} // namespace torvane

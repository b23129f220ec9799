/*
 * Lets the player type or roll a name and sends it to the server. `name_` is what gets saved; both
 * the random button and the text field write it through `setName`, which keeps the label in step.
 * The field exists just while the player edits, and the label is hidden for that time.
 */
#include "screens/account/ScenePlayerRename.h"

#include "engine/TextField.h"
#include "screens/account/RandomName.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr size_t longestNameBytes = 18;
constexpr double focusDelayMs = 100;

} // namespace

void ScenePlayerRename::createUI() {
    button("btn_ok").onRelease = [this] { save(); };
    onClick("btn_randomName", [this] { setName(randomName(app.language.get(), app.engine.random())); });
    onTouchBegan(node("change"), [this] { openField(); });
    setName(general().name);
}

void ScenePlayerRename::setName(std::string name) {
    name_ = std::move(name);
    label("change.label1").setText(name_);
}

void ScenePlayerRename::openField() {
    // A second touch on the box must not lay another field over the first.
    if (field_) {
        return;
    }
    const Node& box = node("change");
    ui::Label& shown = label("change.label1");
    // The field lies in the box's own frame and takes the place of its label, so the name stays where it was.
    auto& field = mainGroup().addAt<TextField>(
        box.position(),
        TextFieldOptions{
            .size = {box.width(), box.height()}, .style = shown.style, .hasBackground = false, .isCentred = true});
    field.name = "field";
    field.setText(name_);
    shown.isVisible = false;
    // Each edit phase copies the text, so `save` sends what was typed even if the edit has not
    // ended. Submitting or leaving the field brings the label back.
    field.onEdit = [this, &field, &shown](EditPhase phase) {
        setName(field.text());
        if (phase == EditPhase::Submitted || phase == EditPhase::Ended) {
            shown.isVisible = true;
            field.remove();
        }
    };
    app.engine.timers().after(field, focusDelayMs, [&field] { field.focus(); });
    field_ = field;
}

void ScenePlayerRename::save() {
    // The limit counts bytes, not characters: in UTF-8, 18 bytes hold 18 Latin letters but six
    // common Chinese characters.
    if (name_.size() > longestNameBytes) {
        showPopup_S(text("name_limit"));
        return;
    }
    app.music.playSoundEffect("common_click");
    app.api.users.updateAccountGeneral({.name = name_}).send(*this, [this] { close(); });
}

} // namespace torvane

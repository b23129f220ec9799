/*
 * Connects a touch on a box, a text field, a label and a button through an editor group placed
 * beside the box. A touch opens the field, each edit is copied to the editor and the label, and
 * the button closes the field and passes the value on. The value lives in the editor, so it
 * outlasts the field and is there when the box is opened again.
 */
#include "ui/TapToEdit.h"

#include "engine/Engine.h"
#include "engine/TextField.h"
#include "ui/Button.h"
#include "ui/Context.h"

namespace torvane::ui {

namespace {

/// Holds one box's value and, while it is open, its field.
class Editor final : public Group {
public:
    Editor(Engine& engine, Label& label) : Group(engine), label_(label) {}

    const std::string& value() const { return value_; }

    void open(const Node& box) {
        constexpr double focusDelayMs = 100;
        // One field at a time: further touches on the box while it is open do nothing.
        if (field_) {
            return;
        }
        toFront();
        // The box's own transform takes its bounds into its parent's coordinates, which the editor
        // shares as an unmoved child of the same parent.
        const Box area = box.transform().apply(box.localBounds().value_or(Box()));
        auto& field = addAt<TextField>(area.centre(), TextFieldOptions{.size = area.size()});
        field.name = "field";
        field.setText(value_);
        field.onEdit = [this, &field](EditPhase phase) { edit(field.text(), phase); };
        // The timer belongs to the field, so a field closed within the delay is not focused
        // afterwards.
        engine().timers().after(field, focusDelayMs, [&field] { field.focus(); });
        field_ = field;
    }

    void close() { field_.remove(); }

private:
    void edit(const std::string& text, EditPhase phase) {
        // Copied before close(), which removes the field that the text came from; the label is
        // then set from the copy.
        value_ = text;
        if (phase == EditPhase::Submitted || phase == EditPhase::Ended) {
            close();
        }
        if (label_) {
            label_->setText(value_);
        }
    }

    Handle<Label> label_;
    Handle<TextField> field_;
    std::string value_;
};

} // namespace

// The box must already have a parent. The value starts empty, whatever the label shows, so a click
// before any typing hands over an empty string.
void initText(Context& context, Node& box, Label& label, Button& okButton,
              std::function<void(const std::string&)> onDone) {
    auto& editor = box.parent()->add<Editor>(label);
    editor.name = "editor";
    // The handle lets a touch after the editor's removal pass without effect.
    box.onTouch = [&box, editor = Handle(editor)](const Touch& touch) {
        if (editor && touch.phase == TouchPhase::Began) {
            editor->open(box);
        }
        return false;
    };
    // whileAlive guards the plain reference to the editor, since the button may outlive it.
    context.onClick(okButton, editor.whileAlive([&editor, onDone = std::move(onDone)] {
        editor.close();
        callIfSet(onDone, editor.value());
    }));
}

} // namespace torvane::ui

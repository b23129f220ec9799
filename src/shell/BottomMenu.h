#pragma once

#include <string_view>
#include <vector>

#include "shell/Action.h"

namespace torvane {

class App;

/// The strip along the bottom edge that folds out of its toggle and leads to the roster screens and the task board.
class BottomMenu final : public Group {
public:
    BottomMenu(Engine& engine, App& app);

    void slideOpen();
    void closeAtOnce();

    /// Takes the labels from the current language.
    void relabel();
    void setRedTips();
    void registerWithTutorial();

private:
    /// While the entries are out, sliding included.
    bool isOpen() const;
    void toggle();
    void slideShut();
    /// The toggle's "!" follows the toggle and the red dots, never a change of scene or an overlay.
    void showBadge(bool isShut);
    /// Points the toggle's arrow, and stops the entries where they are.
    void pointArrow(bool isOpen);
    void slide(Node& node, double toX);
    void stretchStrip(double width, Action onDone);
    void leadTo(std::string_view scene);

    App& app_;
    std::vector<double> openPositions_;
    bool hasRedDot_ = false;
};

} // namespace torvane

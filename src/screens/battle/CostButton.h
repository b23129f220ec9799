#pragma once

#include <functional>

#include "engine/Node.h"

namespace torvane {

namespace ui {
class Context;
}

/// A soldier's or a skill's button with its price: dim until it is ready, then bright before a pulsing shine.
class CostButton final : public Group {
public:
    struct Look {
        std::string table; ///< Of the HUD's layout.
        std::string frame;
        std::string shineFrame;
    };

    CostButton(Engine& engine, ui::Context& ui, Look look, int cost);

    const int cost;
    /// Called as a touch begins. False lets the touch through to the battlefield.
    std::function<bool()> onPress;

    bool isReady() const { return static_cast<bool>(shine_); }
    void setReady(bool isReady);

private:
    ui::Context& ui_;
    Look look_;
    Handle<Node> shine_;
};

} // namespace torvane

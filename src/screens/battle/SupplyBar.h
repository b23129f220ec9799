#pragma once

#include "engine/Node.h"
#include "engine/Signal.h"

namespace torvane {

namespace ui {
class Context;
class ProgressBar;
} // namespace ui

/// The counter of food or of magic: it grows by itself up to its cap, and shows as a bar and a figure.
class SupplyBar {
public:
    struct Options {
        std::string supply;  ///< The start of the names of the panel's nodes: "food" for `foodNum`.
        std::string picture; ///< The fill, in Scenes/UI_images/mask.
        int start = 0;
        int cap = 0;
        int periodMs = 0;
        bool fillsFromRight = false;
    };

    /// The bar goes behind the panel's other nodes, at its origin.
    SupplyBar(ui::Context& ui, Group& panel, Options options);
    SupplyBar(const SupplyBar&) = delete;
    SupplyBar& operator=(const SupplyBar&) = delete;

    Signal<> onChange;

    int value() const { return value_; }
    int cap() const { return options_.cap; }
    /// What goes beyond the cap is lost.
    void change(int amount);
    void flashIcon();

private:
    void showFigure();

    ui::Context& ui_;
    Group& panel_;
    Options options_;
    int value_;
    ui::ProgressBar& bar_;
};

} // namespace torvane

#pragma once

#include <optional>
#include <string>

#include "engine/Scheduler.h"
#include "engine/Text.h"

namespace torvane::ui {

/// A text that also shows numbers, with thousands separators, and remembers them. Every text of a layout is one.
class Label final : public Text {
public:
    using Text::Text;

    void setText(std::string text);
    void setText(double number);

    /// The number last given; none when it was a text.
    std::optional<double> number() const { return number_; }

private:
    friend class Special;

    std::optional<double> number_;
    Timer count_;
};

} // namespace torvane::ui

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace torvane::ui {

/// The frames `<prefix>0` to `<prefix>9` of an atlas.
struct DigitImages {
    std::string_view atlas;
    std::string_view prefix;
};

/// The digits of ranks.
inline constexpr DigitImages NUMBERIMAGES{"Scenes/UI_images/PvPPrepareUI", "nums_"};

struct DigitOptions {
    DigitImages image = NUMBERIMAGES;
    double space = 30; ///< Between the centres of neighbouring digits.
    double scale = 1;
    /// The leading digit stands one space right of the origin; otherwise the units digit stands on it.
    bool left = false;
};

/// A whole number drawn with digit pictures.
class DigitBoard final : public Group {
public:
    explicit DigitBoard(Engine& engine, const DigitOptions& options = {});

    /// A fraction is cut off, and a negative number shows as 0.
    void showNumber(double number);
    std::optional<double> getNumber() const { return number_; }

private:
    DigitOptions options_;
    std::vector<Frame> frames_;
    std::vector<Handle<Image>> digits_;
    std::optional<double> number_;
};

} // namespace torvane::ui

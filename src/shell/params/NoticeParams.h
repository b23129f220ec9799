#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/Kinds.h"

namespace torvane {

/// SceneOverlay_all.
struct NoticeParams {
    ui::OVERLAYSTRING type = ui::OVERLAYSTRING::COUNT;
    /// The amount that the text names.
    std::optional<int> num;
    /// MONSTER: the soldier to show.
    std::string icon;
    /// Runs 300 ms after OK, even if the scene has changed by then: wrap a screen's action in its whileAlive().
    std::function<void()> success;
};

} // namespace torvane

#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace torvane {

namespace ui {
class Context;
}

/// Presents a new kind of monster between two banners, over the paused battle, until the player touches the screen.
class MonsterIntro final : public Group {
public:
    MonsterIntro(Engine& engine, ui::Context& ui, const std::string& monster, std::function<void()> onClose);

private:
    void slideBanners(double distance, double ms, std::function<void()> onArrival = {});
    void close();

    std::function<void()> onClose_;
    Node* monster_;
    bool canClose_ = false;
};

} // namespace torvane

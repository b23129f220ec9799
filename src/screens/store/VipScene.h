#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// What the two VIP screens share: the bright hall, and the header with the way to the next level.
class VipScene : public OriginalScene {
protected:
    using OriginalScene::OriginalScene;

    static std::string levelName(int level) { return "VIP" + std::to_string(level); }

    /// Builds the header anew in the layout's group "top".
    void refreshHeader();

private:
    void createBackground() override;
};

} // namespace torvane

#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

class TextField;

/// The box in which the player types a new name or rolls one.
class ScenePlayerRename final : public OriginalOverlayNew {
public:
    explicit ScenePlayerRename(App& app) : OriginalOverlayNew(app, "player_headUI_changeName") {}

private:
    void createUI() override;
    void setName(std::string name);
    void openField();
    void save();

    std::string name_;
    Handle<TextField> field_;
};

} // namespace torvane

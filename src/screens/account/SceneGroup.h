#pragma once

#include "protocol/Account.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// The list of server groups. Choosing one returns to the start screen.
class SceneGroup final : public OriginalSceneNew {
public:
    explicit SceneGroup(App& app) : OriginalSceneNew(app, "GroupUI") {}

private:
    void createUI() override;
    void list(const std::vector<protocol::ServerGroup>& groups);
    void addRow(Group& rows, int number, const protocol::ServerGroup& group);
    std::string rowText(int number, const protocol::ServerGroup& group) const;
    void choose(const protocol::ServerGroup& group);
};

} // namespace torvane

#pragma once

#include <cstdint>
#include <string>

namespace torvane {

/// SceneLogin.
struct LoginParams {
    /// False at start-up, when a channel build logs in by itself; otherwise the screen waits for the player.
    bool showUser = true;
};

/// SceneUserLogin.
struct UserLoginParams {
    /// The typed account is made instead of logged in.
    bool registers = false;
};

/// SceneChangeGroup: the server group that its start button loads.
struct ChangeGroupParams {
    int64_t groupId = 0;
    std::string groupName;
};

} // namespace torvane

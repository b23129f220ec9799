/*
 * Passes each request to the native bridge where the build has one. Without it, the listener of a
 * logout or an exit runs before the call returns, so it must not be empty.
 */
#include "services/ChannelLogin.h"

namespace torvane {

void ChannelLogin::login(ChannelLoginListener listener, const std::optional<ChannelKeys>& keys) {
    if (bridge_) {
        bridge_->channelLogin(std::move(listener), keys);
    }
}

void ChannelLogin::logout(std::function<void()> listener) {
    if (bridge_) {
        bridge_->channelLogout(std::move(listener));
    } else {
        listener();
    }
}

void ChannelLogin::exitApp(std::function<void(const std::string&)> listener) {
    if (bridge_) {
        bridge_->channelExitApp(std::move(listener));
    } else {
        listener({});
    }
}

} // namespace torvane

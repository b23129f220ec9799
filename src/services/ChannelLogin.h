#pragma once

#include "services/NativeBridges.h"
#include "services/RuntimeEnvironment.h"

namespace torvane {

/// Logging in, logging out and leaving through a China store's own account system. Builds without one never answer a
/// login, and answer the other two at once.
class ChannelLogin {
public:
    ChannelLogin(const RuntimeEnvironment& re, GoogleCall& googleCall)
        : bridge_(re.isChannelBuild() ? &googleCall : nullptr) {}

    void login(ChannelLoginListener listener, const std::optional<ChannelKeys>& keys = {});
    void logout(std::function<void()> listener);

    /// The result "success" lets the game quit.
    void exitApp(std::function<void(const std::string& result)> listener);

private:
    GoogleCall* bridge_;
};

} // namespace torvane

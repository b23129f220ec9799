#pragma once

#include <optional>
#include <string>

#include "client/Request.h"
#include "protocol/Progress.h"
#include "shell/params/RewardBag.h"

namespace torvane {

class App;

namespace catalog {
struct Gift;
}

/// What a redeem code that was paid for gives by itself.
struct PaidCode {
    int diamonds = 0;
    std::optional<SoulGems> soul;
};

/// A gift of the reward tables as the reward box shows it.
RewardBag bagOf(const catalog::Gift& gift);

/// Makes a request for a purchase store its answer and show what the server has granted: a box for each VIP level
/// gained, the first of them with the first-purchase bonus and the code's own rewards. The general record is held back
/// until the last box closes, and then `onStored` runs. When `screen` has gone, everything is stored unseen.
Request<protocol::ProgressUpdate> withGiftChain(App& app, Request<protocol::ProgressUpdate> request,
                                                const Owner& screen, std::optional<PaidCode> code = {},
                                                std::function<void()> onStored = {});

/// How a screen follows a paid code. Each runs only while the screen lives.
struct PaidCodeHooks {
    std::function<void()> onCredited;
    std::function<void(std::string_view errorCode)> onFailure;
    /// The new general record has reached the mirror.
    std::function<void()> onStored;
};

/// Hands a typed code to the redeem service, under the loading indicator. An error becomes an alert, a free gift a
/// reward box that claims it, and a paid one a purchase with its gift chain.
void redeemCode(App& app, const Owner& screen, const std::string& code, PaidCodeHooks hooks = {});

} // namespace torvane

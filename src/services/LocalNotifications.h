#pragma once

#include <functional>
#include <optional>

#include "engine/Owner.h"
#include "services/DesktopNotifier.h"

namespace torvane {

class CallLog;
class Engine;
struct ServerData;

/// Tells a player who has put the game away when the action points are full again. Coming back withdraws the
/// notification. A game without a window only records its calls.
class LocalNotifications final : public Owner {
public:
    LocalNotifications(Engine& engine, CallLog& calls, const ServerData& serverData, std::function<int()> maxAP,
                       std::string text);

private:
    void schedule();
    void cancel();

    Engine& engine_;
    CallLog& calls_;
    const ServerData& serverData_;
    std::function<int()> maxAP_;
    std::string text_;
    std::optional<DesktopNotifier> pending_;
};

} // namespace torvane

#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace torvane {

/// One notification for the desktop's notification service, if there is such a service. It waits on a thread of its
/// own, as a suspended game takes no steps. Destroying it cancels the notification, or takes it off the screen.
class DesktopNotifier {
public:
    DesktopNotifier(std::chrono::seconds delay, std::string text);

private:
    std::jthread thread_;
};

} // namespace torvane

/*
 * Follows the engine's system events: a suspend schedules one desktop notification for the time
 * the missing action points need to refill, and a resume withdraws it.
 */
#include "services/LocalNotifications.h"

#include "catalog/GameData.h"
#include "client/ServerData.h"
#include "engine/Engine.h"
#include "services/CallLog.h"

namespace torvane {

LocalNotifications::LocalNotifications(Engine& engine, CallLog& calls, const ServerData& serverData,
                                       std::function<int()> maxAP, std::string text)
    : engine_(engine), calls_(calls), serverData_(serverData), maxAP_(std::move(maxAP)), text_(std::move(text)) {
    engine.onSystem.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Suspend) {
            schedule();
        } else if (event == SystemEvent::Resume) {
            cancel();
        }
    });
}

void LocalNotifications::schedule() {
    const int missing = maxAP_() - serverData_.general.actions;
    // Nothing is recorded or shown before the server data is loaded, or when the points are at or
    // above the maximum.
    if (!serverData_.isLoaded || missing <= 0) {
        return;
    }
    const std::chrono::seconds delay(missing * catalog::apInterval);
    calls_.record("notification.schedule", {std::to_string(delay.count()), text_});
    if (engine_.hasWindow()) {
        // Emplacing destroys a notifier still held from an earlier suspend, so at most one is
        // pending.
        pending_.emplace(delay, text_);
    }
}

void LocalNotifications::cancel() {
    calls_.record("notification.cancel");
    pending_.reset();
}

} // namespace torvane

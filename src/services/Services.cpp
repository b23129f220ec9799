/*
 * Builds the services in the order of their declaration, so that members can refer to those built
 * before them.
 */
#include "services/Services.h"

#include "engine/Engine.h"
#include "services/EarlierPayments.h"

namespace torvane {

Services::Services(Engine& engine, const Settings& settings)
    : params(settings.services),
      re(settings),
      payments(engine.documentsDirectory().empty() ? "" : engine.documentsDirectory() / "unfinishedPayments.json"),
      standIns(engine.plainTimers(), payments,
               engine.documentsDirectory().empty() ? "" : engine.documentsDirectory() / "storeHeldPayments.json"),
      iAds({re, plugins, amazonCall, servicePlugins.mediationAds, engine.size()}, params) {
    // Without a documents directory both payment files have empty paths and there is nothing to
    // take over.
    if (!engine.documentsDirectory().empty()) {
        takeOverEarlierPayments(payments, engine.documentsDirectory());
    }
}

} // namespace torvane

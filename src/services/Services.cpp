#include "services/Services.h"

#include "engine/Engine.h"

namespace torvane {

Services::Services(Engine& engine, const Settings& settings)
    : params(settings.services),
      re(settings),
      payments(engine.documentsDirectory().empty() ? "" : engine.documentsDirectory() / "unfinishedPayments.json"),
      standIns(engine.plainTimers(), payments),
      iAds({re, plugins, amazonCall, servicePlugins.mediationAds, engine.size()}, params) {}

} // namespace torvane

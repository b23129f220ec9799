#include "services/Services.h"

#include "engine/Engine.h"

namespace torvane {

Services::Services(Engine& engine, const Settings& settings)
    : params(settings.services),
      re(settings),
      standIns(engine.plainTimers()),
      iAds({re, plugins, amazonCall, servicePlugins.mediationAds, engine.size()}, params) {}

} // namespace torvane

#include "shell/BackKey.h"

#include "engine/Engine.h"
#include "services/RuntimeEnvironment.h"
#include "shell/App.h"
#include "shell/NotSystemPoP.h"
#include "ui/Language.h"

namespace torvane {

BackKey::BackKey(App& app) : app_(app) {
    app.engine.onBackKey.connect(*this, [this] { offerExit(); });
}

void BackKey::offerExit() {
    const auto leave = [this] { app_.engine.requestExit(); };
    if (app_.environment.isChannelBuild()) {
        CHANNELEXIT
    } else {
        app_.popups.newMessage({.text = app_.language["existmsg"], .onOk = leave, .hasCancel = true});
    }
}

} // namespace torvane

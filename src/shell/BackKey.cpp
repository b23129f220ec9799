#include "shell/BackKey.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "shell/App.h"
#include "shell/NotSystemPoP.h"
#include "ui/Language.h"

namespace torvane {

BackKey::BackKey(App& app) : app_(app) {
    app.engine.onBackKey.connect(*this, [this] { offerExit(); });
}

void BackKey::offerExit() {
    // A device's sheet takes the back key for itself: the prompt would open unseen beneath it and wait there.
    if (app_.popups.isSheetOpen()) {
        return;
    }
    const auto leave = [this] { app_.engine.requestExit(); };
    if (app_.re.isChannelBuild()) {
        app_.services.channelLogin.exitApp(whileAlive([leave](const std::string& result) {
            if (result == "success") {
                leave();
            }
        }));
    } else {
        app_.popups.newMessage({.text = app_.language["existmsg"], .onOk = leave, .hasCancel = true});
    }
}

} // namespace torvane

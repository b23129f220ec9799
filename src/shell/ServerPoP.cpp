/*
 * Passes what the requests want shown on to the app: messages and retries become popups, while
 * loading, downloading and language lookups go to the app's own services.
 */
#include "shell/ServerPoP.h"

#include "shell/App.h"
#include "shell/LoadingIndicator.h"
#include "shell/NotSystemPoP.h"
#include "shell/SceneWrapper.h"
#include "shell/params/AccountParams.h"
#include "ui/Language.h"

namespace torvane {

void ServerPoP::showPopup_ExpiredToken(const std::string& text) {
    // Nothing changes until the player confirms; only then does the login screen open, with
    // showUser set.
    app_.popups.newMessage(
        {.text = text, .onOk = [this] { app_.scenes.gotoScene("SceneLogin", LoginParams{.showUser = true}); }});
}

void ServerPoP::showPopup_M(const std::string& text, Action onOk, bool hasOneButton) {
    // The flag is turned round: one button means no cancel.
    app_.popups.newMessage({.text = text, .onOk = std::move(onOk), .hasCancel = !hasOneButton});
}

void ServerPoP::showPopup_retry(Action retry) {
    app_.popups.newRetry(smallPopup, std::move(retry));
}

void ServerPoP::showLoading() {
    app_.loading.show();
}

void ServerPoP::hideLoading() {
    app_.loading.hide();
}

void ServerPoP::download() {
    app_.download();
}

std::optional<std::string> ServerPoP::languageText(std::string_view key) const {
    return app_.language.find(key);
}

} // namespace torvane

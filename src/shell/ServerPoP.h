#pragma once

#include "client/PopupHost.h"

namespace torvane {

class App;

/// Stands in for a screen towards the requests: it shows the failures of those that have none.
class ServerPoP final : public PopupHost, public RequestUi {
public:
    explicit ServerPoP(App& app) : app_(app) {}

    void showPopup_ExpiredToken(const std::string& text) override;
    void showPopup_M(const std::string& text, Action onOk, bool hasOneButton) override;
    void showPopup_retry(Action retry) override;

private:
    void showLoading() override;
    void hideLoading() override;
    void download() override;
    std::optional<std::string> languageText(std::string_view key) const override;
    PopupHost& serverPoP() override { return *this; }

    App& app_;
};

} // namespace torvane

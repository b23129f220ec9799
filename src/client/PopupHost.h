#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// What the reply checks report a failure to: a screen, or the host that stands in where there is none.
class PopupHost {
public:
    using Action = std::function<void()>;

    /// One button, which leads to the login scene.
    virtual void showPopup_ExpiredToken(const std::string& text) = 0;

    /// OK runs `onOk`, which may be empty; the Cancel of a popup with two buttons only closes.
    virtual void showPopup_M(const std::string& text, Action onOk, bool hasOneButton) = 0;

    virtual void showPopup_retry(Action retry) = 0;

    /// The offer to buy action points. Only screens make it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a screen keeps the action.
    virtual void showBuyActionPop(int /*price*/, const std::string& /*countText*/, Action /*buy*/) {}

    /// A screen with text fields hides them before an error popup, and shows them again when its OK is pressed.
    virtual void setVisiable(bool /*areFieldsShown*/) {}
    virtual void popListerner() {}

protected:
    ~PopupHost() = default;
};

/// What requests need of the interface apart from their screen.
class RequestUi {
public:
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;

    /// Opens the game's page in the store.
    virtual void download() = 0;

    /// Nothing when the language table lacks the key.
    virtual std::optional<std::string> languageText(std::string_view key) const = 0;

    /// The host of requests that have no screen, or whose screen has gone.
    virtual PopupHost& serverPoP() = 0;

protected:
    ~RequestUi() = default;
};

} // namespace torvane

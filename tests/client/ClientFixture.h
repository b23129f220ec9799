/*
 * Runs the client without a server or a screen. HeldHttp keeps each request and its listener until
 * the test answers; the listener then carries the client on, and the popups it asks for gather as
 * text in a FakeScreen. ClientTest ties these together and is itself the RequestUi that Api talks
 * to. Its members are built in the order of their declaration and later ones take earlier ones, so
 * that order must stay.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "base/Files.h"
#include "client/Api.h"
#include "client/LocalSave.h"
#include "engine/Engine.h"

namespace torvane {

/// Keeps requests until a test answers them.
class HeldHttp final : public Http {
public:
    // Keeps answered requests as well, so it can be longer than pending().
    std::vector<HttpRequest> sent;

    void send(HttpRequest request, Listener listener) override {
        sent.push_back(std::move(request));
        listeners_.push_back(std::move(listener));
    }
    void poll() override {}
    size_t pending() const override { return listeners_.size(); }

    /// Each answers the oldest open request.
    void answer(const HttpResponse& response) {
        // at(0) throws if no request is open. The listener is copied and removed before it runs,
        // because it may send the next request and so change the queue.
        const Listener listener = listeners_.at(0);
        listeners_.pop_front();
        listener(response);
    }
    void succeed(std::optional<std::string> content) { answer({.body = protocol::Envelope::success(content).text()}); }
    // A failure of the connection, with no envelope, as opposed to an answer from a server.
    void fail() { answer({.isError = true}); }

private:
    std::deque<Listener> listeners_;
};

/// Writes down what it is asked to show.
class FakeScreen final : public Owner, public PopupHost {
public:
    // Grows with each call and is never cleared here, so a test sees the order of events too.
    std::string shown;
    // Belongs to the latest popup that offered one; an expired token leaves it untouched.
    Action action;

    void close() { retire(); }

    void showPopup_ExpiredToken(const std::string& text) override { shown += "expired:" + text; }
    void showPopup_M(const std::string& text, Action onOk, bool hasOneButton) override {
        shown += (hasOneButton ? "message:" : "choice:") + text;
        action = onOk;
    }
    void showPopup_retry(Action retry) override {
        shown += "retry";
        action = retry;
    }
    void showBuyActionPop(int price, const std::string& countText, Action buy) override {
        shown += "offer:" + std::to_string(price) + " " + countText;
        action = buy;
    }
    void setVisiable(bool) override { shown += "hide "; }
    void popListerner() override { shown += " fields"; }
};

/// A client of player 7 in group 2, with no server behind it.
class ClientTest : public testing::Test, public RequestUi {
protected:
    ClientTest() {
        // The space, the & and the + have a meaning in a form-encoded request, so a missing escape
        // changes what is sent.
        game.account = {.userId = 7,
                        .accountType = protocol::AccountType::Named,
                        .userName = "a b&c",
                        .password = "d1",
                        .token = "t+k",
                        .groupId = 2};
        data.general = {.playerId = 7, .groupId = 2};
    }

    void showLoading() override { isLoading = true; }
    void hideLoading() override { isLoading = false; }
    void download() override { screen.shown += " store"; }
    PopupHost& serverPoP() override { return fallback; }
    std::optional<std::string> languageText(std::string_view key) const override {
        return key.starts_with("Err_") || key == "network_error" ? std::optional("<" + std::string(key) + ">")
                                                                 : std::nullopt;
    }

    // The clock counts in milliseconds.
    ManualClock clock{DateTime{2026, 3, 31, 4, 59, 0}.toSeconds() * 1000};
    std::shared_ptr<HeldHttp> http = std::make_shared<HeldHttp>();
    Engine engine{{.clock = &clock, .http = http}};
    LocalSave game{engine};
    ServerData data;
    std::string channelCode = "01";
    Api api{*http, *this, game, data, {"login", 9080}, channelCode};
    FakeScreen screen;
    FakeScreen fallback;
    bool isLoading = false;
};

} // namespace torvane

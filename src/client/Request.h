#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "client/PopupHost.h"
#include "engine/Http.h"
#include "engine/Owner.h"
#include "protocol/General.h"

namespace torvane {

class ServerLink;

/// How a failure reaches the player.
enum class ReplyCheck {
    /// A popup; a network failure leads back to the login scene.
    Plain,
    /// A popup; a network failure offers to send the request again.
    Retry,
    /// Not at all.
    Silent,
};

/// Whom a request is for. Callbacks run only while that owner lives; one that is a PopupHost also shows the failures.
class Requester {
public:
    /// Nobody in particular: callbacks always run.
    Requester() = default;

    template <std::derived_from<Owner> T>
    Requester(T& owner) : watch_(owner.watch()) {
        if constexpr (std::derived_from<T, PopupHost>) {
            host_ = &owner;
        }
    }

    bool alive() const { return !watch_ || watch_->alive(); }
    PopupHost* host() const { return alive() ? host_ : nullptr; }

private:
    std::optional<Watch> watch_;
    PopupHost* host_ = nullptr;
};

/// A request under way with all that is to happen at its end, whatever the type of its reply.
struct Exchange {
    using Delivery = std::function<void()>;

    HttpRequest http;
    ReplyCheck check = ReplyCheck::Plain;
    bool showsIndicator = true;
    Requester requester;

    /// Of two chained requests: makes the second from the content of the first. Throws ProtocolError.
    std::function<HttpRequest(std::string_view content)> followUp;

    /// Reads and stores the content, and returns the call that tells the requester. Throws ProtocolError.
    std::function<Delivery(std::string_view content)> accept;

    std::function<void(std::string_view errorCode)> onFailure;
    std::function<void(const protocol::PurchaseOffer&)> buyActions;

    void sendThrough(ServerLink& link) const;
};

/// A request that is ready to go. Its address and body are fixed, so a retry sends the very same again.
///
///     app.api.team.getTeamByType(TeamType::Team).withRetry().send(*this, [this] { drawTeam(); });
///
/// The loading indicator shows while it is out. A good reply always goes into the mirror first; the callback follows
/// if its owner still lives.
template <class Reply>
class [[nodiscard]] Request {
public:
    /// Takes a reply into the mirror. It may refuse the reply by throwing ProtocolError before it changes anything.
    using Store = std::function<void(const Reply&)>;

    Request(ServerLink& link, Exchange exchange, Store store)
        : link_(&link), exchange_(std::move(exchange)), store_(std::move(store)) {}

    Request withRetry() && {
        exchange_.check = ReplyCheck::Retry;
        return std::move(*this);
    }

    /// For the background: no indicator, and failures pass unseen.
    Request silently() && {
        exchange_.check = ReplyCheck::Silent;
        return std::move(*this).withoutIndicator();
    }

    Request withoutIndicator() && {
        exchange_.showsIndicator = false;
        return std::move(*this);
    }

    /// Runs after each failed attempt while the owner lives. The code is empty when the server gave none.
    Request onFailure(std::function<void(std::string_view errorCode)> action) && {
        exchange_.onFailure = std::move(action);
        return std::move(*this);
    }

    /// More that a good reply does to the game's state, even when the screen has gone: it must not use the screen.
    Request alsoStoring(Store more) && {
        store_ = [first = std::move(store_), more = std::move(more)](const Reply& reply) {
            callIfSet(first, reply);
            more(reply);
        };
        return std::move(*this);
    }

    /// Leaves the mirror alone, for a caller that holds part of the reply back and stores it itself.
    Request withoutStoring() && {
        store_ = {};
        return std::move(*this);
    }

    void send(Requester requester, std::function<void(const Reply&)> onReply) && {
        exchange_.requester = std::move(requester);
        exchange_.accept = [store = std::move(store_), onReply = std::move(onReply)](std::string_view content) {
            Reply reply = protocol::fromText<Reply>(content);
            callIfSet(store, reply);
            return Exchange::Delivery([onReply, reply = std::move(reply)] { callIfSet(onReply, reply); });
        };
        exchange_.sendThrough(*link_);
    }

    void send(Requester requester = {}, std::function<void()> onReply = {}) && {
        std::move(*this).send(std::move(requester),
                              [onReply = std::move(onReply)](const Reply&) { callIfSet(onReply); });
    }

private:
    ServerLink* link_;
    Exchange exchange_;
    Store store_;
};

} // namespace torvane

#pragma once

#include "client/ServerData.h"
#include "client/ServerLink.h"

namespace torvane {

/// The base of the request modules of the game server, one for each of its areas. They take the player's id, token and
/// group from the account themselves, and each request knows where in the mirror its reply goes.
class ApiModule {
public:
    ApiModule(ServerLink& link, std::string_view area) : link_(link), area_(area) {}

protected:
    Exchange get(UrlPath path, UrlQuery query = {}) const;
    Exchange post(UrlPath path, UrlQuery query = {}, std::string body = {}) const;

    /// A request whose reply is for the caller alone.
    template <class Reply>
    Request<Reply> asking(Exchange exchange) const {
        return {link_, std::move(exchange), {}};
    }

    /// One whose reply goes to ServerData::store().
    template <class Reply>
    Request<Reply> storing(Exchange exchange) const {
        return storing<Reply>(std::move(exchange), [](ServerData& data, const Reply& reply) { data.store(reply); });
    }

    /// One whose reply goes to `store(mirror, reply)`.
    template <class Reply, class Store>
    Request<Reply> storing(Exchange exchange, Store store) const {
        return {link_, std::move(exchange), [&data = mirror(), store](const Reply& reply) { store(data, reply); }};
    }

    /// One whose reply replaces a member of the mirror.
    template <class Reply, class Member>
    Request<Reply> replacing(Member member, Exchange exchange) const {
        return storing<Reply>(std::move(exchange),
                              [member](ServerData& data, const Reply& reply) { data.*member = reply; });
    }

    /// The body with the player's two ids filled in.
    template <class Body>
    Body withIds(Body body) const {
        body.groupId = groupId();
        body.playerId = playerId();
        return body;
    }

    ServerLink& link() const { return link_; }
    ServerData& mirror() const { return link_.serverData; }
    protocol::Id playerId() const;
    protocol::Id groupId() const;

private:
    ServerLink& link_;
    std::string_view area_;
};

} // namespace torvane

#include <algorithm>

#include "server/Gifts.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

/// A mail that is gone was claimed by an earlier try, whose answer this one makes up for.
protocol::General claimMail(Visit& visit) {
    Player& player = visit.player;
    const auto mail = std::ranges::find(player.mail, visit.request.number("id"), &protocol::Mail::id);
    if (mail != player.mail.end() && mail->messageType) {
        creditMail(player, *mail);
        player.mail.erase(mail);
    }
    return player.general;
}

} // namespace

void addMailRoutes(Router& router) {
    router.get("message", [](Visit& visit) { return visit.player.mail; });
    router.post("message", claimMail);
}

} // namespace torvane::server

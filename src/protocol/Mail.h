#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

enum class MailType { ArenaReward = 1, MineReward, MineAttacked, InviteReward, PurchaseReward, PurchaseNotice };

struct MailReward : Record {
    int coin = 0;
    int diamond = 0;
    int pvpCoin = 0;
    /// A mine reward: who was beaten off.
    std::optional<std::string> name;
    /// A purchase reward: the diamonds bought that earned it.
    int count = 0;

    void fields(Fields& field);
};

struct Mail : Record {
    Id id = 0;
    /// Absent from a system message, which is never claimed and stays in the list.
    std::optional<MailType> messageType;
    std::string showDate;
    /// The text of a system message.
    std::string content;
    /// The robber of a mine, or the text of a purchase notice with its placeholder words.
    std::string messageContent;
    MailReward messageReward;

    void fields(Fields& field);
};

using MailList = std::vector<Mail>;

} // namespace torvane::protocol

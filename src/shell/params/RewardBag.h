#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/ItemId.h"
#include "protocol/Expedition.h"
#include "protocol/GameResult.h"

namespace torvane {

struct SoulGems {
    std::string soul;
    int count = 1;
};

struct OpenedChest {
    protocol::ChestReward data;
    bool isElite = false;
};

/// box_rewards: what the player has just received, and what closing the box is to finish.
struct RewardBag {
    std::optional<int> coin;
    std::optional<int> diamond;
    std::optional<int> actions;
    int pvpcoin = 0;
    /// One gem of this soul id.
    std::optional<std::string> soul;
    /// The number of a hero who was unlocked.
    std::optional<int> hero;
    std::vector<SoulGems> soulExpedition;
    std::vector<catalog::ItemId> items;
    /// The VIP level just reached.
    std::optional<int> vipNum;

    /// Shown after this one.
    std::shared_ptr<const RewardBag> nextBag;

    /// A chest of the campaign or the expedition, which the close confirms to the server.
    std::variant<std::monostate, OpenedChest, protocol::ExpeditionReward> save;

    /// The close claims the coins, the diamonds and the first of `soulExpedition` as a redeemed code.
    bool tabjob = false;

    /// Held back until the box closes, or until a scene change cuts its chain.
    std::optional<protocol::General> general;
    /// Runs when a close has stored `general`: wrap a screen's action in its whileAlive().
    std::function<void()> finishFunction;
};

} // namespace torvane

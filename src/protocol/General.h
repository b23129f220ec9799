#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

inline constexpr int castleSkillCount = 13;

/// One castle skill. A list of them is in the order of `type`, 1 to 13.
struct CastleEntry : Record {
    int type = 0;
    int level = 1;

    void fields(Fields& field);
};

/// The gift bag of one VIP level.
struct VipBag : Record {
    int level = 0;
    /// 0 until the bag has been taken.
    int gain = 0;

    void fields(Fields& field);
};

/// The guides that the server has marked as due.
struct OpenGuides : Record {
    bool elite = false;
    bool s1 = false;

    void fields(Fields& field);
};

/// What the day's next purchase of coins or action points costs, and how many are left: "2/5".
struct PurchaseOffer {
    int price = 0;
    std::string countText;
};

/// The diamonds for the day's purchase at this position, from 1.
int purchasePrice(int position);

/// The player's currencies, levels and counters. The server always sends it whole.
struct General : Record {
    Id playerId = 0;
    /// The number that the player is shown.
    Id id = 0;
    Id groupId = 0;
    std::string name;
    /// The avatar's frame name; "1" or empty stand for the first.
    std::string profile;
    int level = 1;
    /// Gained within the current level.
    int experience = 0;
    /// True in the answer to the request that raised the level, until a screen has shown that.
    bool upgrade = false;

    int coins = 0;
    int diamonds = 0;
    int pvpCoins = 0;

    int actions = 0;
    int maxAction = 0;
    /// The server's time of the last regeneration step, in milliseconds.
    int64_t apRecoverTimePoint = 0;
    /// A count is the purchases left today, a total the position of the next one, from 1.
    int buyActionsCount = 0;
    int buyActionstTotal = 1;
    int buyCoinsCount = 0;
    int buyCoinsTotal = 1;

    /// The VIP level, 0 to 9.
    int isVip = 0;
    int buyDiamondCount = 0;
    /// True until the first purchase.
    bool firstPurchase = false;
    int monthCardCount = 0;
    std::vector<VipBag> bagList;

    std::vector<CastleEntry> castleBaseList;
    int soldierLimit = 1;

    int pvpCount = 0;
    int buyPvpCount = 0;
    int towerCount = 0;
    int bossCount = 0;
    /// Not empty while the challenge has news for the menu.
    std::string towerNew;
    std::string bossNew;
    int sweepCount = 0;
    int resetEliteCount = 0;

    /// 0 until today's sign-in is done.
    int signedToday = 0;
    int signDay = 0;
    int sevenDay = 0;
    /// 0 until today's seven-day bonus is taken.
    int sevenSigned = 0;

    /// -1 stands for none.
    int mineralsCoins = 0;
    int mineralsDiamond = 0;
    int mineralCount = 0;
    bool expeditionFight = false;

    bool isHelp = false;
    int helpStep = 0;
    OpenGuides openGuideModel;

    /// The client version that the server expects.
    std::optional<int> version;

    /// The level of castle skill `type`, 1 to 13; 1 when the list lacks it.
    int castleLevel(int type) const;

    PurchaseOffer actionOffer() const;
    PurchaseOffer coinOffer() const;

    void fields(Fields& field);
};

/// The body of the general update: only what is set travels.
struct GeneralChange : Record {
    std::optional<Id> groupId;
    std::optional<Id> playerId;

    /// Added to the record; negative spends.
    std::optional<int> coins;
    std::optional<int> diamonds;
    std::optional<int> pvpCoins;
    std::optional<int> actions;
    std::optional<int> pvpCount;
    std::optional<int> towerCount;
    std::optional<int> bossCount;
    std::optional<int> buyActionsCount;
    std::optional<int> buyActionstTotal;
    std::optional<int> buyCoinsCount;
    std::optional<int> buyCoinsTotal;

    /// New values.
    std::optional<std::string> profile;
    std::optional<std::string> name;
    std::optional<int> soldierLimit;
    std::optional<std::vector<CastleEntry>> castleBaseList;
    std::optional<bool> isHelp;
    std::optional<int> helpStep;
    std::optional<int64_t> apRecoverTimePoint;

    /// The mine's earnings are collected; they come along as `coins` and `diamonds`.
    bool resetMineral = false;
    /// 1 marks a purchase of coins.
    std::optional<int> purchase;

    void fields(Fields& field);
};

/// What rides on a hero, soldier or team record: the whole general record, told by its `level`, or a change to it.
struct AccountGeneral {
    std::optional<General> whole;
    std::optional<GeneralChange> change;

    void transfer(Wire& wire);
};

/// The answer to the action-point check.
struct ActionCheck : Record {
    static constexpr std::string_view tooFewActions = "Action_1";

    std::string actionCode;
    std::optional<General> general;

    void fields(Fields& field);
};

} // namespace torvane::protocol

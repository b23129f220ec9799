/*
 * Builds the requests of the "users" area and pairs them with the way their answers enter the
 * mirror. Most name only the type of the answer, while the full load, the red dots and the action
 * check bring a store function from the top of the file. Player and group come from the current
 * state when a request is made, so a request should be made afresh after a login or a change of
 * group.
 */
#include "client/ServerUserApiUtil.h"

#include "client/LocalSave.h"

namespace torvane {

using namespace protocol;

namespace {

void storeFullLoad(ServerData& data, const FullLoad& load) {
    // Checked before anything is touched, so a load without a general leaves the mirror as it was.
    if (!load.general) {
        throw ProtocolError("the account has no general record");
    }
    // A change of group counts as a change of player: the same id moving from group 1 to group 2
    // also empties the mirror. The first load skips this, having no earlier player to compare
    // with.
    if (data.isLoaded &&
        (data.general.playerId != load.general->playerId || data.general.groupId != load.general->groupId)) {
        // An expired login does not empty the mirror, and the teams and shops in it are the last player's.
        data = {
            .session = data.session, .announcement = data.announcement, .channelAccessCode = data.channelAccessCode};
    }
    // Unlike other answers, this one also replaces the lists that it lacks.
    data.store(*load.general);
    // Emptied first because store(ProgressUpdate) leaves alone what an update lacks; without this,
    // an account with no heroes would keep those of the load before.
    data.heroes.clear();
    data.soldiers = {};
    data.map.clear();
    data.eliteMap.clear();
    data.store(EquipmentList());
    // Stores the general a second time and then the lists that are present, the equipment again
    // after the general it is converted with.
    data.store(load);
    if (load.systemAnnouncement) {
        data.systemAnnouncement = *load.systemAnnouncement;
    }
    // Set last, so that an exception from a store above does not mark a half-filled mirror as
    // loaded.
    data.isLoaded = true;
}

void storeTips(ServerData& data, const TipsData& tips) {
    data.tipsdata = tips;
    // Appended, not replaced, so news still waiting in the queue is kept and stays ahead of the
    // new.
    data.userAnnouncement.insert(data.userAnnouncement.end(), tips.userAnnouncement.begin(),
                                 tips.userAnnouncement.end());
}

void storeActionCheck(ServerData& data, const ActionCheck& check) {
    if (check.general) {
        data.store(*check.general);
    }
}

} // namespace

// `groupid` here and `groupId` in the sign-in requests are separate spellings, and joinQuery()
// sends a key exactly as written.
Request<FullLoad> ServerUserApiUtil::getServerData() const {
    return storing<FullLoad>(get({"all"}, {{"groupid", groupId()},
                                           {"open", false},
                                           {"reset", false},
                                           {"yindao", true},
                                           {"test", 0},
                                           {"channelCode", link().channelCode},
                                           {"name", link().game.account.userName}}),
                             storeFullLoad);
}

Request<General> ServerUserApiUtil::getAccountGeneral() const {
    return storing<General>(get({}, {{"groupid", groupId()}}));
}

Request<General> ServerUserApiUtil::updateAccountGeneral(GeneralChange change) const {
    return storing<General>(post({}, {}, toText(withIds(std::move(change)))));
}

// Whatever was changed locally in the mirror's record goes along, since the body is made from it
// at the time of the call.
Request<General> ServerUserApiUtil::updateAccountGeneral() const {
    return storing<General>(post({}, {}, toText(mirror().general)));
}

Request<TipsData> ServerUserApiUtil::getRedData() const {
    return storing<TipsData>(get({"changes"}, {{"groupid", groupId()}}), storeTips).silently();
}

// Setting `buyActions` makes ServerLink look at the action code before the answer is stored, so an
// answer of too few points never reaches storeActionCheck().
Request<ActionCheck> ServerUserApiUtil::checkAction(int cost, int toRemove,
                                                    std::function<void(const PurchaseOffer&)> buy) const {
    Exchange exchange = get({"check"}, {{"groupid", groupId()}, {"actions", cost}, {"removeAction", toRemove}});
    // The wrapper is set even when `buy` is empty: the offer still appears, and accepting it then
    // does nothing here.
    exchange.buyActions = [buy = std::move(buy)](const PurchaseOffer& offer) { callIfSet(buy, offer); };
    return storing<ActionCheck>(std::move(exchange), storeActionCheck).withRetry();
}

Request<SignMonth> ServerUserApiUtil::getSignData() const {
    return replacing<SignMonth>(&ServerData::signMonth, get({"signdata"}));
}

Request<ProgressUpdate> ServerUserApiUtil::signDialy() const {
    return storing<ProgressUpdate>(post({"sign"}, {{"groupId", groupId()}}));
}

Request<ProgressUpdate> ServerUserApiUtil::signSeven() const {
    return storing<ProgressUpdate>(post({"sevensign"}, {{"groupId", groupId()}}));
}

Request<General> ServerUserApiUtil::updateAccountCount(int type) const {
    return storing<General>(post({"count"}, {{"type", type}, {"groupId", groupId()}}));
}

Request<ProgressUpdate> ServerUserApiUtil::redeemUpdate(const Redemption& gift) const {
    return storing<ProgressUpdate>(post({"redeem"}, {{"groupid", groupId()}}, toText(gift)));
}

// An empty `soul` is still sent. For 50 diamonds in group 7 and an amount of 0, the query reads
// diamonds=50&groupId=7&soul=&amount=0.
Request<ProgressUpdate> ServerUserApiUtil::otherPurchase(int diamonds, const std::string& soul, int amount) const {
    return storing<ProgressUpdate>(
        post({"otherPurchase"}, {{"diamonds", diamonds}, {"groupId", groupId()}, {"soul", soul}, {"amount", amount}}));
}

Request<ProgressUpdate> ServerUserApiUtil::purchase(const PurchaseOrder& order) const {
    constexpr int purchaseTimeoutMs = 30'000;
    Exchange exchange = post({"purchase"}, {}, toText(order));
    // Replaces the 13 seconds of restRequest(), leaving the crediting more time before it counts
    // as a transport failure.
    exchange.http.timeoutMs = purchaseTimeoutMs;
    return storing<ProgressUpdate>(std::move(exchange));
}

Request<ProgressUpdate> ServerUserApiUtil::openLuckyBag(int vipLevel) const {
    return storing<ProgressUpdate>(post({"openbags"}, {{"groupId", groupId()}, {"level", vipLevel}}));
}

Request<General> ServerUserApiUtil::openguide(std::string_view key, int value) const {
    return storing<General>(post({"openguide"}, {{"groupId", groupId()}, {"key", key}, {"value", value}}));
}

} // namespace torvane

/*
 * Credits shop purchases to the local mirror at once and sends them to the server later as one
 * batch. sell() opens or extends the pending batch and marks the slot sold; sendPending() builds
 * the request from the mirror as it then stands, and the stored answer leads to confirm(), which
 * closes the batch. The treasure and PvP shops each have a till of their own, held by the App.
 */
#include "screens/rewards/ShopTill.h"

#include "base/Digest.h"
#include "catalog/Inventory.h"
#include "client/Api.h"
#include "services/Analytics.h"
#include "shell/App.h"
#include "shell/Tips.h"

namespace torvane {

namespace {

struct Tills {
    explicit Tills(App& app) : treasure(app, ShopKind::Treasure), pvp(app, ShopKind::Pvp) {}

    ShopTill treasure;
    ShopTill pvp;
};

} // namespace

ShopTill& ShopTill::of(App& app, ShopKind kind) {
    Tills& tills = app.keep<Tills>();
    return kind == ShopKind::Pvp ? tills.pvp : tills.treasure;
}

const ServerTreasureShopApiUtil& ShopTill::api() const {
    return kind_ == ShopKind::Pvp ? app_.api.pvpShop : app_.api.treasureShop;
}

// A batch from an earlier session counts as none: sendPending() ignores it and the next sell()
// replaces it.
bool ShopTill::hasPending() const {
    return pending_ && pending_->session == app_.serverData.session;
}

void ShopTill::sell(size_t slot, const ShopGoods& goods) {
    const catalog::DroppedItem item =
        goods.isWholePiece() ? catalog::DroppedItem{catalog::DropCate::Equipment, goods.subject, 1}
                             : catalog::DroppedItem{catalog::DropCate::Soul, goods.imageName(), goods.soulGem};
    const catalog::Credited credited = catalog::creditItems(app_.serverData, {item});
    if (!hasPending()) {
        // The request id is made once for a batch, so sending it again before it is confirmed
        // carries the same id.
        pending_ = {.session = app_.serverData.session, .requestId = requestUUID()};
    }
    pending_->heroes |= credited.heroes;
    pending_->soldiers |= credited.soldiers;
    pending_->equipment |= credited.equipment || kind_ == ShopKind::Pvp;
    // Only a whole piece decides this, so gems sold in the same batch leave the answer as it was.
    if (goods.isWholePiece()) {
        pending_->isNewPiece = credited.newPieces > 0;
    }
    // The stock must be loaded by now, and at() throws for a slot it does not have.
    api().stock()->treasureItems.at(slot).status = protocol::ShopEntry::sold;
    report(goods, credited.newPieces > 0);
}

void ShopTill::report(const ShopGoods& goods, bool isNewPiece) const {
    if (kind_ == ShopKind::Pvp) {
        app_.flurry.addWithName("Buy_PVP_items", goods.imageName());
    } else {
        // A piece that creditItems() did not count as new is reported under its soul id instead of
        // its own.
        const bool cameAsGems = goods.piece && !isNewPiece;
        app_.flurry.addWithName("Btn_Market", cameAsGems ? goods.piece->soulId() : goods.subject);
    }
}

void ShopTill::sendPending(Requester screen, std::function<void()> onConfirmed) {
    if (!hasPending() || !api().stock()) {
        return;
    }
    const ServerData& mirror = app_.serverData;
    protocol::ShopPurchase purchase{*api().stock(), mirror.general};
    if (pending_->equipment) {
        purchase.equipmentList = mirror.equipment.changedSlots();
        for (protocol::EquipmentSlot& slot : *purchase.equipmentList) {
            slot.unlock = kind_ == ShopKind::Treasure && pending_->isNewPiece;
        }
    }
    if (pending_->soldiers) {
        purchase.updatedSoldier = mirror.soldiers;
    }
    if (pending_->heroes) {
        purchase.updatedHero = mirror.changedHeroes();
    }
    api()
        .updateTreasureShop(purchase, pending_->requestId)
        .withRetry()
        .alsoStoring([this](const protocol::ShopStock&) { confirm(); })
        .send(std::move(screen), std::move(onConfirmed));
}

void ShopTill::confirm() {
    pending_.reset();
    for (protocol::EquipmentSlot& slot : app_.serverData.equipment.slots) {
        slot.needSave = false;
    }
    if (kind_ == ShopKind::Treasure) {
        app_.tips.resetHeroTable();
        app_.tips.resetSoldierTable();
        app_.tips.resetEquipmentTable();
    }
}

} // namespace torvane

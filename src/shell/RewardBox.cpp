/*
 * Shows a bag of rewards as a row of icons and settles the bag when it is dismissed. createUI()
 * fills the row, didShow() lays a cover that catches the dismissing touch, and dismiss() schedules
 * the next bag of the chain before it finishes this one by a save request, a redemption or storing
 * the held record. When the chain is cut short, storeHeldRecord() writes the records that the
 * remaining bags hold.
 */
#include "shell/RewardBox.h"

#include "catalog/UnitId.h"
#include "client/Api.h"
#include "shell/Icons.h"
#include "shell/NewHero.h"
#include "shell/SceneWrapper.h"
#include "ui/GridView.h"
#include "ui/Placement.h"
#include "ui/Toolkit.h"

namespace torvane {

namespace {

constexpr Vec2 rowCentre{15, 100};
constexpr Vec2 rowSpacing{157, 0};
constexpr double heroIconScale = 0.85;
constexpr double redeemFrameShare = 0.4;
constexpr double nextBoxDelayMs = 300;

protocol::Redemption redemptionOf(const RewardBag& bag) {
    protocol::Redemption gift;
    gift.diamonds = bag.diamond;
    gift.coins = bag.coin;
    // The gift has room for one type and count, so only the first entry is taken.
    if (!bag.soulExpedition.empty()) {
        gift.type = bag.soulExpedition.front().soul;
        gift.count = bag.soulExpedition.front().count;
    }
    return gift;
}

/// For a chain that will not be seen to its end. After a logout the record is no longer the mirror's.
void storeHeldRecord(ServerData& data, int session, const RewardBag& first) {
    // Goes in chain order, so a later bag's record is written after an earlier one's. The session
    // is compared again before each bag, and bags without a record are passed over.
    for (const RewardBag* bag = &first; bag && session == data.session; bag = bag->nextBag.get()) {
        if (bag->general) {
            data.store(*bag->general);
        }
    }
}

} // namespace

// The session is noted now, so that a record stored later can be checked against the login it came
// from.
RewardBox::RewardBox(App& app, RewardBag bag)
    : OriginalOverlayNew(app, "box_rewardsUI"), bag_(std::move(bag)), session_(app.serverData.session) {}

void RewardBox::createUI() {
    if (bag_.tabjob) {
        auto& frame = node<ui::GridView>("grp.kuang");
        frame.setSize({frame.width() * redeemFrameShare, frame.height()});
    }
    if (bag_.vipNum) {
        showVipStep(*bag_.vipNum);
    }
    Group& row = group("grp").add();
    row.name = "rewards";
    addRewards(row);
    const int count = static_cast<int>(row.numChildren());
    // Positions are given only after all icons have been added, because the spread depends on
    // their final number.
    for (int index = 0; index < count; ++index) {
        row.childAt(index).setPosition(ui::hypodispersionW(index, count, rowSpacing, rowCentre));
    }
}

void RewardBox::didShow() {
    // Over the top bar too: leaving through it would forfeit a gift that is only claimed as the box closes.
    cover_ = ui::addScreenCover(app.layers.bar);
    cover_->swallowTouches();
    cover_->onTouch = [this](const Touch& touch) {
        // Only the first touch that ends dismisses the box. Later ones are still swallowed, so a
        // box waiting for its request cannot send it twice.
        if (touch.phase == TouchPhase::Ended && !std::exchange(isDismissed_, true)) {
            dismiss();
        }
        return true;
    };
}

void RewardBox::showVipStep(int level) {
    Group& box = group("grp");
    box.get("label").isVisible = false;
    // Shows the step up from the level before: for level 3, badge 2, the arrow and badge 3.
    icons::createVipBadge(app, box, level - 1).setPosition({-27, -5});
    box.addAt<Image>({13, -2}, "images/greenArrow.png");
    icons::createVipBadge(app, box, level).setPosition({53, -5});
}

void RewardBox::addRewards(Group& row) {
    // The loop below tests only whether an amount is set, so a set amount of 0 would get an icon;
    // pvpcoin is therefore turned into an unset one unless it is above zero.
    const std::pair<const char*, std::optional<int>> amounts[] = {
        {"coins", bag_.coin},
        {"diamond", bag_.diamond},
        {"actions", bag_.actions},
        {"pvpcoins", bag_.pvpcoin > 0 ? std::optional(bag_.pvpcoin) : std::nullopt}};
    for (const auto& [currency, amount] : amounts) {
        if (amount) {
            icons::createCoins(app, row, currency, *amount).name = currency;
        }
    }
    if (bag_.soul) {
        icons::createSoul(app, row, *bag_.soul, 1).name = *bag_.soul;
    }
    if (bag_.hero) {
        icons::createAvatarItemWithoutData(app, row, catalog::heroName(*bag_.hero)).setScale(heroIconScale);
        presentHero(*bag_.hero);
    }
    for (const auto& [soul, count] : bag_.soulExpedition) {
        icons::createSoul(app, row, soul, count).name = soul;
    }
    for (const catalog::ItemId& item : bag_.items) {
        icons::createItems(app, row, item).name = item.text();
    }
}

void RewardBox::presentHero(int heroType) {
    // The presentation has a heading of its own, and the box's would show through its veil.
    app.engine.onFrame.connect(*this, [this, presentation = Handle(effectHero(app, heroType))] {
        // The handle turns null when the presentation has gone, so the heading comes back by
        // itself on the next frame.
        node("grp.heading").isVisible = !presentation;
    });
}

void RewardBox::dismiss() {
    if (bag_.nextBag) {
        showNextLater();
    }
    // The first case that fits wins: a bag with something to save sends only that, even if tabjob
    // is set. finishFunction runs only in the last case, and only if the bag holds a record.
    if (const auto* chest = std::get_if<OpenedChest>(&bag_.save)) {
        closeAfter(app.api.chapters(chest->isElite).saveopenBox(chest->data).withoutIndicator());
    } else if (const auto* spoils = std::get_if<protocol::ExpeditionReward>(&bag_.save)) {
        closeAfter(app.api.expeditionMap.saveopenBox(*spoils).withoutIndicator());
    } else if (bag_.tabjob) {
        closeAfter(app.api.users.redeemUpdate(redemptionOf(bag_)));
    } else {
        if (bag_.general) {
            app.serverData.store(*bag_.general);
            callIfSet(bag_.finishFunction);
        }
        close();
    }
}

void RewardBox::closeAfter(Request<protocol::ProgressUpdate> request) {
    // Failure closes the box as well. isDismissed_ is already set and the cover still swallows
    // touches, so a box left open could not be dismissed again.
    std::move(request).onFailure([this](std::string_view) { close(); }).send(*this, [this] { close(); });
}

void RewardBox::showNextLater() {
    // A plain timer, so that it is still there to store the record when a scene change ends the chain.
    const Handle<Scene> scene = app.engine.scenes().scene();
    // The lambda captures the next bag, the name and the session by value and does not use this
    // box, which may be gone when the delay ends.
    app.engine.plainTimers().after(app.engine.stage(), nextBoxDelayMs,
                                   [&app = app, scene, name = sceneName(), next = bag_.nextBag, session = session_] {
                                       // The next box opens only if the same scene still lives and
                                       // no overlay of this name is up; otherwise the records of
                                       // the next bag and those after it are stored unseen.
                                       if (scene && app.scenes.overlayName() != name) {
                                           app.scenes.showOverlay(name, *next);
                                       } else {
                                           storeHeldRecord(app.serverData, session, *next);
                                       }
                                   });
}

void RewardBox::destroyUI() {
    // The cover hangs in the bar's layer and not in this overlay's view, so it has to be removed
    // by hand.
    cover_.remove();
    // Without a dismissal no timer was started for the rest of the chain, so the records are
    // stored here, beginning with this bag's own. After one, dismiss() and the timer have taken
    // over that duty.
    if (!isDismissed_) {
        storeHeldRecord(app.serverData, session_, bag_);
    }
}

} // namespace torvane

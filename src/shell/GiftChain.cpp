/*
 * Turns the answer to a purchase into a chain of reward boxes, and sends redeem codes down the
 * right path. `withGiftChain` replaces the request's own storing with `receive`, which stores all
 * but the general record, compares the old record with the new one and then either stores the new
 * one at once or hands it to the last box. A paid code becomes a purchase request that goes
 * through the same chain. The old record must stay in `ServerData` until the boxes are worked out,
 * because the VIP levels gained are the difference between the two.
 */
#include "shell/GiftChain.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "catalog/Catalog.h"
#include "client/Api.h"
#include "client/ServerData.h"
#include "engine/Engine.h"
#include "engine/Native.h"
#include "services/Services.h"
#include "shell/App.h"
#include "shell/LoadingIndicator.h"
#include "shell/SceneWrapper.h"
#include "ui/Language.h"

namespace torvane {

namespace {

using protocol::General;
using protocol::ProgressUpdate;

/// The level reached is added to it.
constexpr int vipNewsType = 20;

// Zero and negative amounts become unset, which a reward bag tells apart from an amount.
std::optional<int> ifAny(int amount) {
    return amount > 0 ? std::optional(amount) : std::nullopt;
}

void addFirstPurchaseBonus(RewardBag& bag, const catalog::Gift& bonus) {
    // The bag may already hold a VIP gift, so the coins add up: 500 from the level and 1000 from
    // the bonus make 1500.
    bag.coin = bag.coin.value_or(0) + bonus.coins;
    bag.pvpcoin += bonus.pvpCoins;
    bag.hero = bonus.hero;
    bag.actions = bonus.actions;
}

/// In the order of showing; none when the purchase gave nothing but its diamonds.
std::vector<RewardBag> bagsOf(const catalog::RewardCatalog& rewards, int levelBefore, const General& after,
                              const std::optional<PaidCode>& code) {
    std::vector<RewardBag> bags;
    // Going from level 3 to 5 gives bags for 4 and 5. The cap keeps the lookup inside the table
    // when the server reports a higher level than it has.
    for (int level = levelBefore + 1; level <= std::min(after.isVip, catalog::maxVipLevel); ++level) {
        bags.push_back(bagOf(rewards.vipLevels.at(level).gift));
        bags.back().vipNum = level;
    }
    // Without a new level the bonus or the code still needs a bag, since both are written into the
    // first one below.
    if (bags.empty() && (after.firstPurchase || code)) {
        bags.emplace_back();
    }
    if (after.firstPurchase) {
        addFirstPurchaseBonus(bags.front(), rewards.firstPurchase);
    }
    if (code) {
        bags.front().diamond = code->diamonds;
        if (code->soul) {
            bags.front().soulExpedition = {*code->soul};
        }
    }
    return bags;
}

void receive(App& app, ProgressUpdate answer, bool isShown, const std::optional<PaidCode>& code,
             const std::function<void()>& onStored) {
    // Checked before anything is stored, so a bad answer leaves the data as it was. A player id of
    // 0 counts as missing.
    if (!answer.general || answer.general->playerId == 0) {
        throw protocol::ProtocolError("the general record is missing");
    }
    ServerData& data = app.serverData;
    // Taken out of the answer, so that storing the rest leaves the old general record in place for
    // the comparisons below.
    General general = *std::exchange(answer.general, {});
    data.store(answer);
    if (general.isVip > data.general.isVip) {
        // The type carries the level: VIP 5 is announced as 20 + 5 = 25.
        data.announceFirst({.announcementType = vipNewsType + general.isVip,
                            .content = fmt::format("#player#{}#become#VIP{}", data.general.name, general.isVip)});
    }
    std::vector<RewardBag> bags = bagsOf(app.catalog.rewards, data.general.isVip, general, code);
    // Cleared once the bags have been made from it, so the record that gets stored no longer
    // announces a first purchase.
    general.firstPurchase = false;
    // With nothing to show, or no screen to show it on, there is no box to wait for.
    if (bags.empty() || !isShown) {
        data.store(general);
        callIfSet(onStored);
        return;
    }
    // Only the last bag carries the record and the callback, so neither takes effect before the
    // whole chain has been seen.
    bags.back().general = std::move(general);
    bags.back().finishFunction = onStored;
    // Linked from the back, because each bag is moved into the one before it and must already hold
    // its own successors. Of three bags, the third goes into the second, then the second into the
    // first.
    for (size_t index = bags.size() - 1; index > 0; --index) {
        bags[index - 1].nextBag = std::make_shared<const RewardBag>(std::move(bags[index]));
    }
    app.scenes.showOverlay("box_rewards", std::move(bags.front()));
}

std::optional<SoulGems> soulOf(const Gift& gift) {
    // A gem's id needs both its stone and its hero; with either missing, the gift has no gems.
    if (gift.stoneType.empty() || gift.heroType.empty()) {
        return {};
    }
    return SoulGems{catalog::soulIdOf(gift.stoneType + gift.heroType), gift.amount};
}

void showFreeGift(App& app, const Gift& gift) {
    RewardBag bag{.coin = ifAny(gift.coinsAmount), .diamond = ifAny(gift.diamondsAmount), .tabjob = true};
    if (const auto soul = soulOf(gift)) {
        bag.soulExpedition = {*soul};
    }
    app.scenes.showOverlay("box_rewards", std::move(bag));
}

void creditPaidCode(App& app, const Owner& screen, const Gift& gift, const PaidCodeHooks& hooks) {
    // Kept beside the request, because the first box shows the code's own rewards as well as what
    // the server's answer grants.
    const PaidCode code{gift.diamondsAmount, soulOf(gift)};
    withGiftChain(app, app.api.users.otherPurchase(code.diamonds, code.soul ? code.soul->soul : "", gift.amount),
                  screen, code, hooks.onStored)
        .onFailure(hooks.onFailure)
        .send(screen, hooks.onCredited);
}

} // namespace

RewardBag bagOf(const catalog::Gift& gift) {
    RewardBag bag{.coin = ifAny(gift.coins),
                  .diamond = ifAny(gift.diamonds),
                  .actions = ifAny(gift.actions),
                  .pvpcoin = gift.pvpCoins,
                  .hero = ifAny(gift.hero)};
    // The name's ending tells gems from pieces. A name that is neither adds nothing to the bag.
    if (gift.item.ends_with("_soul")) {
        bag.soulExpedition = {{gift.item, gift.count}};
    } else if (const auto piece = catalog::ItemId::parse(gift.item)) {
        bag.items = {*piece};
    }
    return bag;
}

Request<ProgressUpdate> withGiftChain(App& app, Request<ProgressUpdate> request, const Owner& screen,
                                      std::optional<PaidCode> code, std::function<void()> onStored) {
    // The usual storing is switched off because it would replace the old general record before
    // `receive` has compared it.
    return std::move(request).withoutStoring().alsoStoring(
        [&app, watch = screen.watch(), code = std::move(code),
         onStored = std::move(onStored)](const ProgressUpdate& answer) {
            // The screen is checked twice: now, to decide whether boxes are shown, and again when
            // the record is stored, since the player may leave while a box is open.
            receive(app, answer, watch.alive(), code, [watch, onStored] {
                if (watch.alive()) {
                    callIfSet(onStored);
                }
            });
        });
}

void redeemCode(App& app, const Owner& screen, const std::string& code, PaidCodeHooks hooks) {
    // The simulator has no redeem service, and would leave the indicator up.
    if (app.re.isSimulator) {
        return;
    }
    app.loading.show();
    const auto onResult = [&app, &screen, hooks = std::move(hooks)](const Gift& gift) {
        app.loading.hide();
        // An error comes before everything else, and a free code before its diamonds, so a free
        // gift never turns into a purchase request.
        if (!gift.error.empty()) {
            // The error code is also the key of its text; a code without one shows "Error!".
            app.engine.native().showAlert(
                {.title = "Error", .message = app.language.find(gift.error).value_or("Error!")});
        } else if (contains(toLower(gift.reference), "free")) {
            showFreeGift(app, gift);
        } else if (gift.diamondsAmount > 0) {
            creditPaidCode(app, screen, gift, hooks);
        }
    };
    app.services.servicePlugins.push.redeemCode(screen.whileAlive(onResult), code);
}

} // namespace torvane

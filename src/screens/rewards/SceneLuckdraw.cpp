/*
 * Runs the lucky draw: four buttons sell single and tenfold draws for coins or diamonds, and each
 * currency has a free draw that returns after a countdown. A press takes the free draw if one is
 * on offer and otherwise goes through payment; both end in draw, which sends the request. The
 * answer opens the result overlay and restarts the countdown of a used offer. A draw without an
 * answer is remembered with its request id, so that pressing again repeats it instead of buying
 * another.
 */
#include "screens/rewards/SceneLuckdraw.h"

#include "base/Digest.h"
#include "client/TimeControl.h"
#include "screens/rewards/DrawKind.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

using protocol::DrawType;

namespace {

constexpr double countdownStepMs = 1000;
constexpr std::string_view coinCountdownLine = "left.describe.label";
constexpr std::string_view coinCountLine = "left.describe.label1";
constexpr std::string_view diamondCountdownLine = "right.describe.label";

} // namespace

void SceneLuckdraw::createUI() {
    for (const DrawType type : {DrawType::CoinOnce, DrawType::CoinTen, DrawType::DiamondOnce, DrawType::DiamondTen}) {
        ui::Button& drawButton = button(kindOf(type).button);
        drawButton.setText(kindOf(type).price);
        drawButton.onRelease = [this, type] { press(type); };
    }
    auto& witch = app.ui.spineEditor.init(mainGroup(), {"spine/luckDraw/monv"}, ui::canvasSize * 0.5);
    witch.name = "monv";
    witch.setAnimation(0, "loop", true);

    app.api.awardShop.getAwardShop().withRetry().send(*this, [this](const protocol::DrawState& state) {
        startCountdowns(state);
        // Only now is it known whether there is a free draw to point at.
        app.help.addBtn(button(kindOf(DrawType::DiamondOnce).button), "diamond");
        app.help.init();
    });
}

void SceneLuckdraw::setMonv(bool isShown) {
    node("monv").isVisible = isShown;
    app.help.init();
}

// Both countdowns must exist before the first call of showCountdowns, which reads them. That call
// fills the lines at once instead of a second later.
void SceneLuckdraw::startCountdowns(const protocol::DrawState& state) {
    coin_.countdown.emplace(app.timeControl, state.coinTime, catalog::freeCoinDrawInterval, [this] {
        showFreeCoinDraws();
        setOnOffer(coin_, true);
    });
    diamond_.countdown.emplace(app.timeControl, state.diamondTime, catalog::freeDiamondDrawInterval,
                               [this] { setOnOffer(diamond_, true); });
    app.engine.timers().every(*this, countdownStepMs, [this] { showCountdowns(); });
    showCountdowns();
}

void SceneLuckdraw::showCountdowns() {
    // Without a current time nothing can be counted down, so the lines wait for a later tick.
    if (!app.timeControl.getCurrentDateTime()) {
        return;
    }
    // While coin draws are left the time to the next is shown. When none is left the countdown
    // line is hidden and the count put up, which happens once, as the line is then no longer
    // visible.
    if (app.serverData.awardshop && app.serverData.awardshop->coinCount > 0) {
        showCountdown(coin_, coinCountdownLine, "#M:#S");
    } else if (node(coinCountdownLine).isVisible) {
        node(coinCountdownLine).isVisible = false;
        showFreeCoinDraws();
    }
    showCountdown(diamond_, diamondCountdownLine, "#H:#M:#S");
}

void SceneLuckdraw::showCountdown(FreeDraw& free, std::string_view line, std::string_view pattern) {
    // A draw on offer has no time left to show, so its line is left as it is.
    if (!free.isOnOffer) {
        label(line).setText(free.countdown->getRemainingRefreshTime(text("luckdraw_limit", pattern)).value_or(""));
    }
}

void SceneLuckdraw::showFreeCoinDraws() {
    ui::Label& line = label(coinCountLine);
    line.setText(text("luckdraw_limitedFree", app.serverData.awardshop.value_or(protocol::DrawState()).coinCount));
    line.isVisible = true;
}

void SceneLuckdraw::setOnOffer(FreeDraw& free, bool isOnOffer) {
    free.isOnOffer = isOnOffer;
    const DrawKind& kind = kindOf(free.type);
    if (isOnOffer) {
        button(kind.button).setText(text("luckdraw_free"));
    } else {
        button(kind.button).setText(kind.price);
    }
}

// Single and tenfold draws of a currency look at the same offer, so the type is compared as well.
// Null means that this draw has to be paid for.
SceneLuckdraw::FreeDraw* SceneLuckdraw::offerOf(DrawType type) {
    FreeDraw& free = kindOf(type).isDiamond ? diamond_ : coin_;
    return free.type == type && free.isOnOffer ? &free : nullptr;
}

void SceneLuckdraw::press(DrawType type) {
    if (offerOf(type)) {
        app.flurry.add(fmt::format("{}_free", kindOf(type).event));
        draw(type, true, true);
    } else {
        payAndDraw(type);
    }
}

void SceneLuckdraw::payAndDraw(DrawType type) {
    // A paid draw of this type that is still unanswered has been charged already, so it is sent
    // again without a second payment.
    if (unanswered_ && unanswered_->type == type && !unanswered_->isFree) {
        return overlayupdateAward(type, true);
    }
    // Coins are passed as a positive price and diamonds as a negative one: a single coin draw pays
    // 10000, a single diamond draw -100.
    app.gameData.pay(*this, kindOf(type).payment(), [this, type] { overlayupdateAward(type, true); });
}

// Takes no payment itself, so a caller must have settled that beforehand.
void SceneLuckdraw::overlayupdateAward(DrawType type, bool offersVideo) {
    app.flurry.add(kindOf(type).event);
    draw(type, false, offersVideo);
}

void SceneLuckdraw::draw(DrawType type, bool isFree, bool offersVideo) {
    // The id is kept when both the type and the way of paying match the unanswered draw. Anything
    // else gets a new id and takes its place.
    if (!unanswered_ || unanswered_->type != type || unanswered_->isFree != isFree) {
        unanswered_ = {type, isFree, requestUUID()};
    }
    const auto showResult = [this, type, offersVideo](const protocol::DrawReply& reply) {
        // Forgotten as soon as the answer is in; otherwise the next press would repeat this draw
        // without paying.
        unanswered_.reset();
        useOffer(type);
        app.scenes.showOverlay("SceneLuckdraw_overlay",
                               DrawResult{type, reply.data, offersVideo && type == DrawType::CoinOnce});
        app.tips.resetHeroTable();
        app.tips.resetSoldierTable();
        app.tips.resetEquipmentTable();
    };
    app.api.awardShop.updateAwardShop(type, isFree, unanswered_->requestId).withRetry().send(*this, showResult);
}

/// After a paid draw the server's time stamp is the old one, and so the offer is back at once.
void SceneLuckdraw::useOffer(DrawType type) {
    FreeDraw* free = offerOf(type);
    if (!free) {
        return;
    }
    // Must come before showCountdowns below, which skips a draw still on offer and would leave its
    // line without the new time.
    setOnOffer(*free, false);
    if (free == &coin_) {
        // The new countdown starts from the stamp in the mirror, not from the moment of the press.
        coin_.countdown->setNowTimer(app.serverData.awardshop->coinTime);
        node(coinCountLine).isVisible = false;
    } else {
        diamond_.countdown->setNowTimer(app.serverData.awardshop->diamondTime);
    }
    showCountdowns();
}

} // namespace torvane

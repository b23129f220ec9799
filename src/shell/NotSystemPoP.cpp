/*
 * Builds popups from named layout tables, then fills in their texts and wires their buttons. Most
 * of them go through openOver(), which admits one at a time: `modal_` remembers it, and the
 * callers get null and must skip their set-up while it is open. openAboveAll() and the toasts of
 * newInfo() stand outside this rule, with handles of their own.
 */
#include "shell/NotSystemPoP.h"

#include <fmt/format.h>

#include "services/Advertising.h"
#include "shell/App.h"
#include "shell/Payments.h"
#include "ui/Context.h"
#include "ui/GridView.h"
#include "ui/TapToEdit.h"

namespace torvane {

namespace {

constexpr std::string_view popupLayout = "Popups";
constexpr std::string_view veil = "images/gray2.png";

/// Fits the board, the text and the buttons of a message or retry popup to a size.
void arrange(Popup& popup, Vec2 size) {
    constexpr double textShare = 0.75;
    constexpr double rim = 16;
    constexpr double buttonsAboveEdge = 58;

    popup.get<ui::GridView>("board").setSize(size);
    auto& text = popup.get<ui::Label>("text");
    text.style.wrapWidth = size.x * textShare;
    // Takes y as the middle of the text and lets it grow up to 16 points below the board's top.
    // For a height of 300 and y = -40 that is 2 * (150 - 16 - 40) = 188, from -134 to 54.
    text.style.maxHeight = 2 * (size.y / 2 - rim + text.y);

    auto& ok = popup.get("okBtn");
    ok.y = size.y / 2 - buttonsAboveEdge;
    // With a second button the two sit a quarter of the width to either side, at -100 and 100 on a
    // board 400 wide. A lone one keeps the x of its layout.
    if (Node* cancel = popup.find("cancelBtn")) {
        ok.x = -size.x / 4;
        cancel->setPosition({size.x / 4, ok.y});
    }
}

/// Shows a text and wraps the board around it.
void frameText(Group& group, const std::string& text, Vec2 margins) {
    // The reverse of arrange(): here the board follows the text, so the text must be set before it
    // is measured. A label of 200 x 30 with margins of 50 gives a board of 250 x 80.
    auto& label = group.get<ui::Label>("text");
    label.setText(text);
    group.get<ui::GridView>("board").setSize(Vec2(label.width(), label.height()) + margins);
}

} // namespace

// A popup that is already closing no longer counts, so the next one can open while it is still
// going away.
Popup* NotSystemPoP::getIsDisplay() const {
    return modal_ && !modal_->isClosing() ? modal_.get() : nullptr;
}

Popup* NotSystemPoP::open(std::string_view layout, std::string_view table) {
    return openOver(app_.layers.modal, veil, layout, table);
}

Popup& NotSystemPoP::openAboveAll(std::string_view layout, std::string_view table) {
    // Goes to the root rather than the modal layer and does not ask getIsDisplay(), so it opens
    // even over a popup, and always returns one.
    Popup& sheet = build(app_.engine.root(), veil, layout, table);
    sheet_ = sheet;
    return sheet;
}

Popup* NotSystemPoP::openOver(Group& parent, std::string_view backdropFile, std::string_view layout,
                              std::string_view table) {
    if (getIsDisplay()) {
        return nullptr;
    }
    Popup& popup = build(parent, backdropFile, layout, table);
    modal_ = popup;
    return &popup;
}

Popup& NotSystemPoP::build(Group& parent, std::string_view backdropFile, std::string_view layout,
                           std::string_view table) {
    // The centre is converted into the parent's coordinates, so the popup lands mid-screen
    // wherever the parent itself stands.
    auto& popup = parent.addAt<Popup>(parent.contentToLocal(app_.engine.centre()), app_.ui, backdropFile);
    app_.ui.layouts.buildInto(popup, layout, table);
    return popup;
}

Popup* NotSystemPoP::newMessage(const PopupMessage& message) {
    // The table decides whether a "cancelBtn" exists; arrange() looks for it, and closeOn() below
    // must name it only when it is there.
    Popup* popup = open(popupLayout, message.hasCancel ? "question" : "message");
    if (popup) {
        auto& text = popup->get<ui::Label>("text");
        text.setText(message.text);
        text.style.size += message.sizeDelta;
        arrange(*popup, message.size);
        popup->closeOn("okBtn", message.onOk);
        if (message.hasCancel) {
            popup->closeOn("cancelBtn");
        }
        popup->onHide = message.onHide;
    }
    return popup;
}

Popup* NotSystemPoP::newRetry(Vec2 size, Action retry) {
    Popup* popup = openOver(app_.layers.modal, "images/retry_frame.png", popupLayout, "retry");
    if (popup) {
        arrange(*popup, size);
        popup->closeOn("okBtn", std::move(retry));
    }
    return popup;
}

// The common part of both purchase boards. The caller still has to fill in "offer.price" and
// "offer.gain", and only when the result is not null.
Popup* NotSystemPoP::openBuyBoard(std::string_view table, const std::string& countText, Action use) {
    constexpr double gapAfterTitle = 12;
    Popup* popup = open(popupLayout, table);
    if (popup) {
        const Node& title = popup->get("title");
        auto& count = popup->get<ui::Label>("count");
        count.setText(fmt::format("( {} {} )", app_.language["dianjinshouCishu"], countText));
        // Placed by the measured title, whose width changes with the language: a title at x = -100
        // and 90 wide puts the count at 2.
        count.x = title.x + title.width() + gapAfterTitle;
        popup->closeOn("offer.use", std::move(use));
        popup->closeOn("offer.close");
        popup->closeOn("offer.more_apps", [this] { app_.iAds.interstitials.moregames(); });
        popup->get("offer.more_apps").isVisible = !app_.re.isChina;
    }
    return popup;
}

Popup* NotSystemPoP::newBuyCoinPop(int price, const std::string& countText, Action use) {
    Popup* popup = openBuyBoard("buyCoins", countText, std::move(use));
    if (popup) {
        popup->get<ui::Label>("offer.price").setText(price);
        // Coins grow with the price, whereas newBuyActionPop() shows the same gain at any price.
        popup->get<ui::Label>("offer.gain").setText(price * coinsPerDiamondOffered);
    }
    return popup;
}

Popup* NotSystemPoP::newBuyActionPop(int price, const std::string& countText, Action use) {
    Popup* popup = openBuyBoard("buyActions", countText, std::move(use));
    if (popup) {
        popup->get<ui::Label>("offer.price").setText(std::to_string(price));
        popup->get<ui::Label>("offer.gain").setText(actionsOffered);
    }
    return popup;
}

Popup* NotSystemPoP::newBuyEliteNum(const std::string& text, Action onOk) {
    Popup* popup = open(popupLayout, "buyEliteTries");
    if (popup) {
        popup->get<ui::Label>("text").setText(text);
        popup->closeOn("okBtn", std::move(onOk));
        popup->closeOn("close");
    }
    return popup;
}

Popup* NotSystemPoP::newCodePop(std::function<void(const std::string&)> use) {
    Popup* popup = open(popupLayout, "redeemCode");
    if (popup) {
        ui::initText(app_.ui, popup->get("frame"), popup->get<ui::Label>("code"), popup->get<ui::Button>("use"),
                     [popup, use = std::move(use)](const std::string& code) {
                         // The popup can still be there while it closes; the check keeps a second
                         // submission in that time from using the code again.
                         if (!popup->isClosing()) {
                             callIfSet(use, code);
                             popup->hide();
                         }
                     });
        popup->closeOn("cancelBtn");
    }
    return popup;
}

Popup* NotSystemPoP::newSweepNotEnough(Group& parent, const std::string& text, Action onOk) {
    constexpr Vec2 margins{150, 200};
    constexpr double buttonsAboveEdge = 50;
    Popup* popup = openOver(parent, veil, popupLayout, "sweep");
    if (popup) {
        Node& backdrop = popup->get("grayBg");
        backdrop.isVisible = false;
        // Unseen, the backdrop still has to catch the touches meant for what lies behind the
        // popup.
        backdrop.isHitTestable = true;
        frameText(*popup, text, margins);
        // Has to follow frameText(), which sets the board's height from the text. A text 40 high
        // makes a board of 240, with both buttons at y = 70.
        popup->get("okBtn").y = popup->get("cancelBtn").y = popup->get("board").height() / 2 - buttonsAboveEdge;
        popup->closeOn("okBtn", std::move(onOk));
        popup->closeOn("cancelBtn");
    }
    return popup;
}

void NotSystemPoP::newInfo(Group& parent, const std::string& text) {
    constexpr Vec2 margins{50, 50};
    constexpr double fadeMs = 3000;
    constexpr double lastAlpha = 0.1;

    // A new toast replaces the last one at once instead of overlapping its fade.
    toast_.remove();
    Group& toast = app_.ui.layouts.build(parent, popupLayout, "toast");
    toast.name = "toast";
    toast.setPosition(parent.contentToLocal(app_.engine.centre()));
    frameText(toast, text, margins);
    // The toast starts to fade as soon as it appears and is removed after three seconds, at a
    // tenth of full opacity.
    app_.engine.timers().tween(toast, {.time = fadeMs, .alpha = lastAlpha, .onComplete = [&toast] { toast.remove(); }});
    toast_ = toast;
}

} // namespace torvane

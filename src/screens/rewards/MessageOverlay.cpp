/*
 * Shows one mail and settles it when the button is pressed. A mail without a type is plain text
 * from the server, and its button just closes the overlay. For any other, the type picks the text
 * and whether amounts are listed, and the button reports the mail's id to the server before
 * closing.
 */
#include "screens/rewards/MessageOverlay.h"

#include "base/Strings.h"
#include "shell/Screen.h"
#include "shell/ServerText.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

using protocol::MailType;

constexpr double columnWidth = 110;

/// The words of a purchase notice with their language keys. A word comes before those that it contains.
constexpr std::pair<std::string_view, std::string_view> placeholderWords[] = {
    {"DIAMONDS", "diamond"}, {"PVPCOINS", "pvpcoins"}, {"COINS", "coins"},     {"ACTIONS", "actions"},
    {"VIPBAGS", "vip_bgs"},  {"VIP", "vip_level"},     {"GET", "purchase_get"}};

/// In two passes, as a translation may itself contain one of the words: "VIP gifts".
std::string translateNotice(std::string notice, const ui::Language& language) {
    // Each word first becomes its number in brackets, and the translations go in afterwards. "GET
    // 60 DIAMONDS" turns into "[6] 60 [0]", since DIAMONDS is entry 0 of the table and GET entry
    // 6.
    std::vector<std::string> translations;
    for (const auto& [word, key] : placeholderWords) {
        notice = replaceAll(notice, word, fmt::format("[{}]", translations.size()));
        translations.push_back(language[key]);
    }
    return ui::fillPlaceholders(notice, translations);
}

} // namespace

void MessageOverlay::createUI() {
    label("letter.message").setText(message());
    ui::Button& ok = button("letter.btn_ok");
    if (!mail_.messageType) {
        onClick(ok, [this] { close(); }).setText(text("xinxiang_close"));
        return;
    }
    onClick(ok, [this] { claim(); });
    // These two bring nothing to list, so the reward panel is not filled, but the press still
    // claims them.
    if (mail_.messageType == MailType::MineAttacked || mail_.messageType == MailType::PurchaseNotice) {
        ok.setText(text("affirm"));
    } else {
        showReward(*mail_.messageType);
    }
}

std::string MessageOverlay::message() const {
    if (!mail_.messageType) {
        return serverText(app.language, mail_.content);
    }
    switch (*mail_.messageType) {
    case MailType::ArenaReward:
        return text("xinxiang_pvpreward");
    case MailType::MineReward:
        return text("mineral_reward1") + mail_.messageReward.name.value_or(text("player")) + text("mineral_reward2");
    case MailType::MineAttacked:
        return text("mineral_attack_notice1") + mail_.messageContent + text("mineral_attack_notice2");
    case MailType::InviteReward:
        return text("event_4");
    case MailType::PurchaseReward:
        return replaceAll(text("event_5"), "&", std::to_string(mail_.messageReward.count));
    case MailType::PurchaseNotice:
        return translateNotice(mail_.messageContent, app.language);
    }
    // Reached by a type that has no case above; the letter then stays empty.
    return {};
}

void MessageOverlay::showReward(MailType type) {
    Group& panel = group("letter.reward");
    panel.isVisible = true;
    const protocol::MailReward& reward = mail_.messageReward;
    std::vector<std::pair<std::string, int>> amounts;
    // A mine reward lists PvP coins alone, an arena reward diamonds, coins and PvP coins, and the
    // others diamonds and coins.
    if (type != MailType::MineReward) {
        amounts = {{"diamond", reward.diamond}, {"coins", reward.coin}};
    }
    if (type == MailType::ArenaReward || type == MailType::MineReward) {
        amounts.emplace_back("pvpcoins", reward.pvpCoin);
    }
    // Compares by the order of the enum, so a new type placed outside this range gets its icons
    // without figures.
    const bool isKnownType = type >= MailType::ArenaReward && type <= MailType::PurchaseNotice;
    const int count = std::ssize(amounts);
    // The currency serves three times: as the column's name, as its picture and, in the list
    // above, as the label of its amount.
    for (int index = 0; const auto& [currency, amount] : amounts) {
        Group& column = build(panel, "column", ui::hypodispersionW(index++, count, {columnWidth, 0}));
        column.name = currency;
        ui::changePic(column.get("icon"), atlas(), currency);
        if (isKnownType) {
            column.get<ui::Label>("amount").setText(amount);
        }
    }
}

void MessageOverlay::claim() {
    const auto leave = [this] {
        // A retry may be answered while the overlay is still fading out.
        if (app.engine.scenes().overlay() == this) {
            close();
        }
    };
    // A failure closes the overlay just as success does, so the player is not held here by a lost
    // connection.
    app.api.message.updatedMessage(mail_.id)
        .withRetry()
        .onFailure([leave](std::string_view) { leave(); })
        .send(*this, leave);
}

} // namespace torvane

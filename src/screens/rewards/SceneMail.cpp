/*
 * Fetches the player's messages and lists them as rows, each of which opens its message in an
 * overlay. A tap notes whether the message has a type, and the next refreshScene uses up that note
 * to decide whether to fetch again. The rows are always rebuilt as a whole from the latest answer.
 */
#include "screens/rewards/SceneMail.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

using protocol::MailType;

constexpr double rowHeight = 100;

/// The language keys of a row.
struct Heading {
    std::optional<MailType> type;
    std::string_view title;
    std::string_view sender;
};

// The first entry has no type and so matches mail that carries none. A type that is not in the
// table leaves the row with the texts of its layout.
constexpr Heading headings[] = {
    {std::nullopt, "system_msg", "system_from"},
    {MailType::ArenaReward, "pvp_msg", "pvp_from"},
    {MailType::MineReward, "mineral_msg", "mineral_from"},
    {MailType::MineAttacked, "mineral_attack_msg", "mineral_from"},
    {MailType::InviteReward, "invite_event_reward", "invite_event_from"},
    {MailType::PurchaseReward, "purchase_event_title", "purchase_event_from"},
    {MailType::PurchaseNotice, "purchase_message_title", "purchase_event_from"},
};

} // namespace

void SceneMail::createUI() {
    onClick("btn_close", [this] { app.scenes.previous(); });
    list_ = &ui::newScrollView(node("panel.list"));
    ui::newVerticalScrollBar(node("panel.thumb"), node("panel.track"), *list_);
    fetch();
}

void SceneMail::refreshScene() {
    // The flag is cleared as it is read, so one opened message causes at most one new fetch.
    if (std::exchange(wasClaim_, false)) {
        fetch();
    }
}

void SceneMail::fetch() {
    // A failed fetch looks like an empty mailbox: the old rows go and the empty panel appears.
    app.api.message.getAllMessage()
        .onFailure([this](std::string_view) { showMails({}); })
        .send(*this, [this](const protocol::MailList& mails) { showMails(mails); });
}

void SceneMail::showMails(const protocol::MailList& mails) {
    list_->content().removeChildren();
    for (size_t index = 0; index < mails.size(); ++index) {
        // Rows are placed by their centres: the first at 50, the second at 150.
        addRow(mails[index], (index + 0.5) * rowHeight);
    }
    // Asks for the position the list already has, so a new fetch does not send the player back to
    // the top.
    list_->scrollTo(list_->contentPosition());
    node("panel.empty").isVisible = mails.empty();
}

void SceneMail::addRow(const protocol::Mail& mail, double y) {
    Group& row = app.ui.layouts.build(list_->content(), "MailItem");
    row.name = "row";
    row.setPosition({list_->width() / 2, y});
    if (const auto heading = std::ranges::find(headings, mail.messageType, &Heading::type);
        heading != std::end(headings)) {
        row.get<ui::Label>("title").setText(text(heading->title));
        row.get<ui::Label>("sender").setText(text(heading->sender));
    }
    row.get<ui::Label>("date").setText(mail.showDate);
    const protocol::MailReward& reward = mail.messageReward;
    row.get("parcel").isVisible = reward.coin + reward.diamond + reward.pvpCoin > 0;
    // The mail is copied, because the tap comes long after the answer that held the list has been
    // handled.
    onTap(row, [this, mail] {
        wasClaim_ = mail.messageType.has_value();
        app.scenes.showOverlay("MessageOverlay", mail);
    });
}

} // namespace torvane

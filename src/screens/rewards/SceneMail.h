#pragma once

#include "protocol/Mail.h"
#include "shell/OriginalScene.h"

namespace torvane {

class ScrollView;

/// The mailbox: a row for each message that the server holds.
class SceneMail final : public OriginalSceneNew {
public:
    explicit SceneMail(App& app) : OriginalSceneNew(app, "MailUI") {}

    void refreshScene() override;

private:
    void createUI() override;
    void fetch();
    void showMails(const protocol::MailList& mails);
    void addRow(const protocol::Mail& mail, double y);

    ScrollView* list_ = nullptr;
    /// The message that was opened last is one that closing claims.
    bool wasClaim_ = false;
};

} // namespace torvane

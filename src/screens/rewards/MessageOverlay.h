#pragma once

#include "protocol/Mail.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// One message, with what it brings. Its button claims any message but the system's.
class MessageOverlay final : public OriginalOverlayNew {
public:
    MessageOverlay(App& app, protocol::Mail mail) : OriginalOverlayNew(app, "MailDetailUI"), mail_(std::move(mail)) {}

private:
    void createUI() override;
    std::string message() const;
    void showReward(protocol::MailType type);
    void claim();

    protocol::Mail mail_;
};

} // namespace torvane

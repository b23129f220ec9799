#pragma once

#include "client/Countdown.h"
#include "protocol/Draw.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// The witch's two chests, drawn once or ten times for coins or diamonds, and now and then for free.
class SceneLuckdraw final : public OriginalSceneNew {
public:
    explicit SceneLuckdraw(App& app) : OriginalSceneNew(app, "LuckdrawUI") {}

    void payAndDraw(protocol::DrawType type);

    /// A draw that has been paid for, or earned with a video.
    void overlayupdateAward(protocol::DrawType type, bool offersVideo);

    /// Shows or hides the witch.
    void setMonv(bool isShown);

private:
    /// One chest's free single draw.
    struct FreeDraw {
        protocol::DrawType type;
        std::optional<DailyTimeNext> countdown;
        bool isOnOffer = false;
    };

    void createUI() override;
    void startCountdowns(const protocol::DrawState& state);
    void showCountdowns();
    void showCountdown(FreeDraw& free, std::string_view line, std::string_view pattern);
    void showFreeCoinDraws();
    void setOnOffer(FreeDraw& free, bool isOnOffer);
    FreeDraw* offerOf(protocol::DrawType type);
    void press(protocol::DrawType type);
    void draw(protocol::DrawType type, bool isFree, bool offersVideo);
    void useOffer(protocol::DrawType type);

    FreeDraw coin_{protocol::DrawType::CoinOnce};
    FreeDraw diamond_{protocol::DrawType::DiamondOnce};
    /// A draw that was sent and whose answer could not be used. Pressing its button again sends it again under its id,
    /// without paying again, so that it is paid and granted once.
    struct Unanswered {
        protocol::DrawType type;
        bool isFree = false;
        std::string requestId;
    };
    std::optional<Unanswered> unanswered_;
};

} // namespace torvane

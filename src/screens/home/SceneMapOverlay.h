#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/HomeParams.h"

namespace torvane {

namespace catalog {
struct LevelRecord;
}
struct SweepOrder;

/// The briefing of a campaign or challenge level: its missions, monsters, drops and cost, and the ways to fight or to
/// sweep it.
class SceneMapOverlay final : public OriginalOverlayNew {
public:
    SceneMapOverlay(App& app, LevelParams level) : OriginalOverlayNew(app, "MapOverlayUI"), level_(level) {}

private:
    void createUI() override;

    std::string title() const;
    void showRecord(const catalog::LevelRecord& record);
    void wireButtons();
    /// Writes the tickets, the tries and the cost.
    void refreshUI();
    void askToSweep(int count);
    void payForSweep(const SweepOrder& order);
    void offerTries();

    const protocol::Section* section() const;
    int triesLeft() const;

    LevelParams level_;
};

} // namespace torvane

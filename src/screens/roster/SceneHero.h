#pragma once

#include <optional>

#include "shell/OriginalScene.h"

namespace torvane {

/// The hero list: a card for each hero, on which a locked one is unlocked and an unlocked one leads to its page.
class SceneHero final : public OriginalSceneNew {
public:
    explicit SceneHero(App& app) : OriginalSceneNew(app, "HeroUI") {}

    void showPopup_retry(Action retry) override;

private:
    void createUI() override;
    void addCard(int heroType);
    void fillCards();
    int unlockPrice(int heroType) const;
    void choose(int heroType);
    void unlock(const protocol::HeroProgress& hero);
    void sendUnlock();

    Handle<Group> cards_;
    /// The record of the last unlock request.
    std::optional<protocol::HeroProgress> unlocking_;
};

} // namespace torvane

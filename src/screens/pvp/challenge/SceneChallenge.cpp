/*
 * Builds a scrolling row of level cards, one for each opening level of the mode, and opens the map
 * overlay for a card that the player may enter. The two scenes differ only in the Mode they pass:
 * the world, the opening levels, the title and the account's counter of attempts. That counter is
 * held as a pointer to a member, so the label and the check on a tap both read the account at that
 * moment.
 */
#include "screens/pvp/challenge/SceneChallenge.h"

#include "catalog/GameData.h"
#include "shell/Screen.h"
#include "shell/params/HomeParams.h"

namespace torvane {

namespace {

/// By how much the view of the cards is smaller than their panel.
constexpr Vec2 viewMargin{30, 50};
constexpr double endPadding = 20;
constexpr double cardGap = 10;
/// The cards hang below the middle, clear of the header.
constexpr double cardDrop = 50;

} // namespace

SceneChallenge::SceneChallenge(App& app)
    : ChallengeBoard(app, {.world = catalog::towerPushWorld,
                           .openingLevels = {5, 15, 30, 35, 40, 45},
                           .attemptsLeft = &protocol::General::towerCount,
                           .titleKey = "challengeTitle"}) {}

SceneBossChallenge::SceneBossChallenge(App& app)
    : ChallengeBoard(app, {.world = catalog::bossRushWorld,
                           .openingLevels = {5, 10, 15, 20, 30, 40},
                           .attemptsLeft = &protocol::General::bossCount,
                           .titleKey = "bossTitle"}) {}

void ChallengeBoard::createUI() {
    const Node& panel = node("option.itembg");
    const Vec2 size = Vec2{panel.width(), panel.height()} - viewMargin;
    auto& cards = group("option").add<ScrollView>(ScrollOptions{
        .size = size, .horizontal = true, .vertical = false, .bounce = false, .rightPadding = endPadding});
    for (int level = 1; level <= std::ssize(mode_.openingLevels); ++level) {
        Group& card = build(cards.content(), "card");
        card.name = fmt::format("card{}", level);
        // One card and one gap apart, starting half a step in: cards 100 wide stand at 55, 165 and
        // 275.
        card.setPosition({(card.width() + cardGap) * (level - 0.5), size.y / 2 + cardDrop});
        setUpCard(card, level);
    }
    label("option.titleText").setText(text(mode_.titleKey));
    label("option.actions").setText(fmt::format("- {}", catalog::costMapActions));
    refreshScene();
}

void ChallengeBoard::refreshScene() {
    label("option.limitNum").setText(general().*mode_.attemptsLeft);
}

void ChallengeBoard::setUpCard(Group& card, int level) {
    const std::string key = fmt::format("challenge_{}", level);
    card.get<Image>("picture").setFrame(atlas().frame(key));
    card.get<ui::Label>("name").setText(text(key));

    const int openingLevel = mode_.openingLevels[level - 1];
    // Decided once, while the card is built, and refreshScene does not revisit it. A player
    // exactly at the opening level gets the card open; a locked card has no tap handler at all.
    if (general().level < openingLevel) {
        card.get("lock").isVisible = true;
        card.get<ui::Label>("lock.levelRequire").setText(text("levelRequire", openingLevel));
    } else {
        onTap(card, [this, level] { choose(level); });
    }
}

void ChallengeBoard::choose(int level) {
    // Only tests the attempts and does not spend one.
    if (general().*mode_.attemptsLeft > 0) {
        app.scenes.showOverlay("SceneMapOverlay", LevelParams{{mode_.world, level}});
    } else {
        showPopup_M(text("no_Count"));
    }
}

} // namespace torvane

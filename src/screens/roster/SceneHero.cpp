/*
 * Builds a sideways scrolling strip with a card for each hero type and some greyed cards after
 * them, then fills the cards from the hero records, fetching these first if there are none. A tap
 * looks up the record at that moment: level 0 leads to a payment and an unlock request, a higher
 * level to the detail scene. The paid request stays in unlocking_ until its reply, so a retry
 * sends it again without a second payment.
 */
#include "screens/roster/SceneHero.h"

#include "catalog/UnitId.h"
#include "shell/Screen.h"
#include "shell/params/MenuLoadingParams.h"
#include "shell/params/RosterParams.h"

namespace torvane {

namespace {

constexpr int comingSoonCards = 2;
constexpr double firstCardX = 200;
constexpr double cardSpacing = 300;
constexpr double endMargin = 50;
/// Below the middle of the screen, to keep clear of the top bar.
constexpr double cardDrop = 6;

// An amount of 0 brings the full colour back, so fillCards() can undo the grey once a hero is
// unlocked.
void dim(const Group& face, double amount) {
    for (const char* part : {"portrait", "hongtiao_jgg", "anniutiao_jgg"}) {
        face.get(part).desaturation = amount;
    }
}

} // namespace

void SceneHero::createUI() {
    const Vec2 size = app.engine.size();
    auto& list = view().addAt<ScrollView>(
        app.engine.centre(),
        ScrollOptions{.size = size, .horizontal = true, .vertical = false, .rightPadding = endMargin});
    cards_ = group("cards");
    list.content().insert(*cards_);
    cards_->setPosition({firstCardX, size.y / 2 + cardDrop});
    for (int heroType = 1; heroType <= protocol::heroCount; ++heroType) {
        addCard(heroType);
    }
    for (int card = 0; card < comingSoonCards; ++card) {
        Group& soon = build(*cards_, "comingSoon", {cards_->numChildren() * cardSpacing, 0});
        dim(soon.get<Group>("hero"), ui::lockedGrey);
    }
    if (app.serverData.heroes.empty()) {
        app.api.hero.getHeroInfo().withRetry().send(*this, [this] { fillCards(); });
    } else {
        fillCards();
    }
}

void SceneHero::addCard(int heroType) {
    // The place follows from the cards already in the group: with two there, the third goes to x
    // 600 in the group, which is 800 in the list.
    Group& card = build(*cards_, "card", {cards_->numChildren() * cardSpacing, 0});
    card.name = catalog::heroName(heroType);
    card.get<ui::Label>("hero.name").setText(text(card.name));
    auto& portrait = card.get<Image>("hero.portrait");
    portrait.setFrame(atlas().frame(card.name));
    const Action action = [this, heroType] { choose(heroType); };
    onTap(portrait, action);
    app.help.addBtn(onClick(card.get<ui::Button>("unlock.btn_up"), action), card.name);
}

void SceneHero::fillCards() {
    for (const protocol::HeroProgress& hero : app.serverData.heroes) {
        // Cards are found by the name that addCard() gave them; a record without a card is
        // skipped.
        if (const auto* card = cards_->find<Group>(catalog::heroName(hero.heroType))) {
            const bool isLocked = hero.level == 0;
            card->get("unlock").isVisible = !isLocked;
            card->get("lock").isVisible = isLocked;
            dim(card->get<Group>("hero"), isLocked ? ui::lockedGrey : 0);
            // The sign is dropped for the label only: unlock() hands payCheck() the price as the
            // catalog gives it.
            card->get<ui::Label>("lock.price").setText(std::abs(unlockPrice(hero.heroType)));
            card->get<ui::Label>("unlock.levelNum").setText(hero.level);
            app.tips.refreshOnce(card->get<Group>("unlock.btn_up"), app.tips.hero[card->name].tips());
        }
    }
}

int SceneHero::unlockPrice(int heroType) const {
    return app.catalog.heroList.getUpgradePrice(catalog::heroName(heroType), catalog::HeroUpgrade::Level, 0).value();
}

void SceneHero::choose(int heroType) {
    const protocol::HeroProgress* hero = app.serverData.hero(heroType);
    // The cards can be tapped before getHeroInfo() has answered, when there is no record to act
    // on.
    if (!hero) {
        return;
    }
    if (hero->level == 0) {
        unlock(*hero);
    } else {
        app.scenes.gotoScene("SceneMenuLoading", MenuLoadingParams{"SceneHeroDetail", HeroDetailParams{heroType}});
    }
}

void SceneHero::unlock(const protocol::HeroProgress& hero) {
    auto cost = app.gameData.payCheck(unlockPrice(hero.heroType));
    if (!cost) {
        return;
    }
    app.music.playSoundEffect("unlock");
    app.flurry.addWithName("UnlockHero", hero.heroType);
    cost->groupId = general().groupId;
    cost->playerId = general().playerId;
    // The changes go into a copy, so the record in serverData still has level 0 at this point.
    unlocking_ = hero;
    unlocking_->level = 1;
    unlocking_->isUnlock = true;
    unlocking_->accountGeneral = {.change = std::move(cost)};
    sendUnlock();
}

void SceneHero::sendUnlock() {
    app.api.hero.updateHeroInfo(*unlocking_).withRetry().send(*this, [this] {
        // Cleared first: while it is set, showPopup_retry() puts this unlock in place of whatever
        // retry it is given.
        unlocking_.reset();
        app.tips.resetHeroTable();
        app.topBar.setRedTips();
        fillCards();
    });
}

void SceneHero::showPopup_retry(Action retry) {
    // Only the first attempt announces an unlock: the server may have heard it although its reply was lost.
    if (unlocking_) {
        unlocking_->isUnlock = false;
        // The new retry goes through sendUnlock(), which builds the request from unlocking_ again
        // and so carries the changed flag.
        retry = whileAlive([this] { sendUnlock(); });
    }
    OriginalScene::showPopup_retry(std::move(retry));
}

} // namespace torvane

/*
 * Offers a few opponents as cards and starts an arena battle against the chosen one. Opening the
 * overlay and asking for others both run `loadOpponents`, which replaces the cards when the reply
 * arrives. Choosing a card first has the server take off one attempt, and its answer leads to the
 * loading screen.
 */
#include "screens/pvp/arena/ScenePvPOverlay_attack.h"

#include "screens/pvp/PvpBattle.h"
#include "shell/InfoBubbles.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr int cardCount = 3;
constexpr Vec2 cardSpacing{240, 0};

} // namespace

void ScenePvPOverlay_attack::createUI() {
    onClick("btn_close", [this] { close(); });
    onClick("down.btn_other", [this] {
        app.flurry.add("ChangePVPOpponent");
        loadOpponents();
    });
    loadOpponents();
}

void ScenePvPOverlay_attack::loadOpponents() {
    // A rank of 0 stands in while the player's ranking has not been loaded.
    const int rank = app.serverData.ranking ? app.serverData.ranking->rank : 0;
    app.api.pvp.getPVPAttackPlayers(rank, previousRank_)
        .withRetry()
        .send(*this, [this](const protocol::OpponentList& opponents) {
            // An empty reply keeps the rank of the last one, so the next request still carries it.
            if (!opponents.empty()) {
                previousRank_ = opponents.front().preRank;
            }
            // Cleared only on the reply, so the old cards stay up while the request runs.
            group("cards").removeChildren();
            for (int index = 0; index < cardCount && index < std::ssize(opponents); ++index) {
                addCard(opponents[index], index);
            }
        });
}

void ScenePvPOverlay_attack::addCard(const protocol::Opponent& opponent, int index) {
    Group& card = app.ui.layouts.build(group("cards"), "PvPOverlayUI_attack_objs");
    card.name = "card";
    card.setPosition(ui::hypodispersionW(index, cardCount, cardSpacing));
    card.get<ui::Label>("other.name").setText(opponent.accountgeneral.name);
    card.get<ui::Label>("other.rankingNum").setText(opponent.rank);
    card.get<ui::Label>("other.win").setText(opponent.win);

    Node& place = card.get("other.head");
    Image& head = icons::createPlayerHead(app, place, opponent.accountgeneral.profile);
    // The head takes the scale of its placeholder, which has to be read before the placeholder is
    // replaced.
    head.setScale(place.xScale);
    popInfo::touch(app, ui::replacePic(place, head), AttackBubble{opponent});
    // The opponent is captured as a copy, because the list belongs to the reply and the tap comes
    // later.
    onClick(card.get<ui::Button>("btn_attack"), [this, opponent, index] { attack(opponent, index + 1); });
}

void ScenePvPOverlay_attack::attack(const protocol::Opponent& opponent, int cardNumber) {
    app.flurry.addWithName("PVPAttackPlayer", cardNumber);
    app.api.users.updateAccountGeneral({.pvpCount = -1})
        .send(*this,
              [this, battle = arenaBattle(app.serverData, opponent)] { app.scenes.gotoScene("SceneLoading", battle); });
}

} // namespace torvane

#pragma once

#include <string>

#include "engine/Owner.h"
#include "services/SavedList.h"
#include "services/StandIns.h"

namespace torvane {

class App;
class Popup;

/// What the player sees of the outside services on the desktop: a store that charges nothing, a reward video, an offer
/// wall and a few redeem codes. It answers through the stand-ins' hooks with what the player chose.
class LocalOffers final : public Owner {
public:
    explicit LocalOffers(App& app);

private:
    Popup& open(std::string_view table);
    void sell(const SaleListener& listener, const std::string& productId);
    void showVideo(const OfferListener& listener);
    void showOfferWall(const OfferListener& listener);
    Gift redeem(const std::string& code);

    App& app_;
    /// Each player may use a code once: "7 welcome" is the mark of player 7.
    SavedList<std::string> usedCodes_;
};

} // namespace torvane

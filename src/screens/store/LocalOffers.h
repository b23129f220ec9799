#pragma once

#include <string>

#include "engine/Owner.h"
#include "screens/store/SavedList.h"
#include "services/NativeBridges.h"

namespace torvane {

class App;
class Popup;

/// What the player sees of the outside services on the desktop: a store that charges nothing, a reward video, an offer
/// wall and a few redeem codes. It answers through the stand-ins' hooks. A payment to be confirmed late outlasts a
/// quit, as it would at a real store, and is handed over at the next start.
class LocalOffers final : public Owner {
public:
    explicit LocalOffers(App& app);

private:
    Popup* open(std::string_view table);
    void sell(const EventListener& listener, const std::string& productId);
    void confirmLate(EventListener listener, const std::string& event);
    void handOver(const std::string& event);
    void showVideo(const OfferListener& listener);
    void showOfferWall(const OfferListener& listener);
    Gift redeem(const std::string& code);

    App& app_;
    /// Each player may use a code once: "7 welcome" is the mark of player 7.
    SavedList<std::string> usedCodes_;
    /// The transaction events of payments to be confirmed late, until the store has them.
    SavedList<std::string> latePayments_;
};

} // namespace torvane

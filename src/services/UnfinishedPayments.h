#pragma once

#include <filesystem>
#include <string>

#include "services/SavedList.h"
#include "services/Store.h"

namespace torvane {

/// A payment as the book writes it: the store's transaction, with a field of the book's own that an earlier version
/// keeps unread.
struct KeptPayment : Transaction {
    /// Whether its purchase has been told to the analytics, at this start or an earlier one.
    bool isAnnounced = false;

    void fields(protocol::Fields& field);
};

/// The payments that a store has reported as made and the game has not yet finished with, kept on the disk as a
/// platform's store keeps them, so that a quit or a kill at any moment leaves each one to be handed over again.
class UnfinishedPayments {
public:
    explicit UnfinishedPayments(std::filesystem::path file) : kept_(std::move(file)) {}

    const std::vector<KeptPayment>& items() const { return kept_.items(); }
    bool isKept(const std::string& identifier) const;
    /// Whether a kept payment's order names this player. One whose order cannot be read names nobody.
    bool holdsPaymentOf(protocol::Id playerId) const;

    /// One that is kept already stays as it was first kept.
    void keep(const Transaction& transaction);
    void forget(const std::string& identifier);

    /// Writes the book again. False on a full disk or in a directory that cannot be written: a payment taken then
    /// would not outlast a quit.
    bool canKeep() { return kept_.save(); }
    /// Whether the disk holds every payment that the book keeps.
    bool isSaved() const { return kept_.isSaved(); }

    bool isAnnounced(const std::string& identifier) const;
    void announce(const std::string& identifier);

private:
    const KeptPayment* find(const std::string& identifier) const;

    SavedList<KeptPayment> kept_;
};

} // namespace torvane

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Owner.h"

namespace SQLite {
class Database;
}

namespace torvane {

class Engine;
struct RuntimeEnvironment;

/// Asks the player to rate the game, every so many runs until there is an answer. The game does not start it.
class Reviews final : public Owner {
public:
    /// The platform's own rating popup; empty where there is none.
    using RatePopup =
        std::function<void(const std::string& iosStoreId, const std::string& nookEan, const std::string& store)>;

    /// A number below 1 counts as 1.
    struct Options {
        int firstRun = 1;
        int runInterval = 1;
        int dayInterval = 1;
        std::string iosStoreId;
        std::string nookEan;
    };

    /// "[0]" in `reviewPage` stands for the iOS store id. Throws when reviews.db cannot be opened.
    Reviews(Engine& engine, const RuntimeEnvironment& re, std::string reviewPage, RatePopup ratePopup);
    ~Reviews() override;

    /// Whether this device can show the prompt.
    bool init(Options options);

    /// Counts a run. `onComplete` follows the answer, or runs at once when nothing is asked.
    void run(std::function<void()> onComplete);

private:
    bool canPrompt() const;
    bool isDue() const;
    void answer(bool wantsToRate, const std::function<void()>& onComplete);

    Engine& engine_;
    const RuntimeEnvironment& re_;
    std::string reviewPage_;
    RatePopup ratePopup_;
    Options options_;
    std::unique_ptr<SQLite::Database> database_;
};

} // namespace torvane

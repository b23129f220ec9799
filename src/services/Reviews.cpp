/*
 * Keeps the state of the rating prompt in a one-row SQLite table, so that it survives restarts.
 * init stores the options that run relies on; run decides whether to ask, counts the run and shows
 * the alert, and answer records the choice. onComplete is handed along this chain and called at
 * its end.
 */
#include "services/Reviews.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Native.h"
#include "services/RuntimeEnvironment.h"

namespace torvane {

namespace {

/// The values of the column `flag`.
enum class Flag { Reminder = -1, Unanswered = 0, Answered = 1 };

constexpr int64_t secondsPerDay = 86'400;

} // namespace

Reviews::Reviews(Engine& engine, const RuntimeEnvironment& re, std::string reviewPage, RatePopup ratePopup)
    : engine_(engine),
      re_(re),
      reviewPage_(std::move(reviewPage)),
      ratePopup_(std::move(ratePopup)),
      database_(std::make_unique<SQLite::Database>((engine.documentsDirectory() / "reviews.db").string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // The insert is ignored when the row exists, so earlier counts and answers are kept, and isDue
    // can rely on finding the row.
    database_->exec("CREATE TABLE IF NOT EXISTS reviews (name TEXT PRIMARY KEY, flag, time, count);"
                    "INSERT OR IGNORE INTO reviews VALUES ('review', 0, 0, 0)");
}

Reviews::~Reviews() = default;

bool Reviews::init(Options options) {
    // isDue divides by runInterval, so a zero must not get through.
    for (int* number : {&options.firstRun, &options.runInterval, &options.dayInterval}) {
        *number = std::max(*number, 1);
    }
    options_ = std::move(options);
    return canPrompt();
}

bool Reviews::canPrompt() const {
    return re_.isIOS ? !options_.iosStoreId.empty() : ratePopup_ && (!re_.isNook || !options_.nookEan.empty());
}

// The stored count lacks the current run, hence the added one. With firstRun 3 and runInterval 5,
// a count of 2 gives 0 and asks, a count of 3 gives 1 and does not, and a count of 7 gives 5 and
// asks again.
bool Reviews::isDue() const {
    SQLite::Statement row(*database_, "SELECT flag, time, count FROM reviews WHERE name = 'review'");
    row.executeStep();
    const Flag flag{row.getColumn("flag").getInt()};
    if (flag == Flag::Reminder) {
        // A reminder goes by elapsed time instead of runs: with dayInterval 2 it is due after
        // 172,800 seconds.
        return engine_.clock().nowSeconds() - row.getColumn("time").getInt64() >= options_.dayInterval * secondsPerDay;
    }
    const int runsSinceFirst = row.getColumn("count").getInt() + 1 - options_.firstRun;
    return flag == Flag::Unanswered && runsSinceFirst >= 0 && runsSinceFirst % options_.runInterval == 0;
}

void Reviews::run(std::function<void()> onComplete) {
    // Has to be worked out before the update below, or this run would be counted twice.
    const bool asks = isDue() && canPrompt();
    database_->exec("UPDATE reviews SET count = count + 1 WHERE name = 'review'");
    if (!asks) {
        callIfSet(onComplete);
        return;
    }
    engine_.native().showAlert({.message = "Do you want to rate this game now?",
                                .buttons = {"Yes", "No"},
                                .onChoice = whileAlive([this, onComplete = std::move(onComplete)](int button) {
                                    answer(button == 0, onComplete);
                                })});
}

void Reviews::answer(bool wantsToRate, const std::function<void()>& onComplete) {
    // Written for a "No" as well, so either answer ends the asking.
    database_->exec("UPDATE reviews SET flag = 1, time = 0 WHERE name = 'review'");
    if (!wantsToRate) {
        callIfSet(onComplete);
        return;
    }
    if (re_.isIOS) {
        engine_.native().openUrl(replaceAll(reviewPage_, "[0]", percentEncode(options_.iosStoreId)));
    } else {
        ratePopup_(options_.iosStoreId, options_.nookEan, re_.targetAppStore);
    }
    engine_.native().showAlert(
        {.message = "Thanks for your rating!", .onChoice = [onComplete](int) { callIfSet(onComplete); }});
}

} // namespace torvane

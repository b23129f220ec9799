/*
 * Logs the player in to the platform's game service and passes on scores, achievements and views.
 * The constructor loads the stored consent, and init has to choose the service before logIn can do
 * anything. Google needs an agreed consent, so logIn either connects or asks, and a "Yes" leads
 * back into it. Amazon has no login step here: requests go straight to its own bridge.
 */
#include "services/GameCenter.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Native.h"
#include "services/NativeBridges.h"
#include "services/RuntimeEnvironment.h"

namespace torvane {

void GameCenter::Consent::fields(protocol::Fields& field) {
    field("isInited", isInited);
    field("GGC", hasAgreed);
}

GameCenter::GameCenter(Engine& engine, const RuntimeEnvironment& re, GameNetwork& network, AmazonCall& amazonCall)
    : engine_(engine),
      re_(re),
      network_(network),
      amazonCall_(amazonCall),
      file_(std::in_place, engine.documentsDirectory(), "GPGS") {
    load();
}

void GameCenter::load() {
    try {
        const std::optional<std::string> text = file_->read();
        if (!text) {
            return;
        }
        if (file_->check(*text) == QuellonData::Integrity::Sound) {
            consent_ = protocol::fromText<Consent>(*text);
            return;
        }
    } catch (const std::runtime_error& error) {
        log::warning("The game service's record cannot be read: {}", error.what());
    }
    // Reached when the record fails its check or cannot be read; a missing one has returned above
    // with the defaults. The player then counts as asked and agreed, so Google is logged in to
    // without the question.
    file_.reset();
    consent_ = {.isInited = true, .hasAgreed = true};
}

void GameCenter::save() {
    try {
        if (file_) {
            file_->write(protocol::toText(consent_));
        }
    } catch (const FileError& error) {
        log::warning("{}", error.what());
    }
}

void GameCenter::init(bool isEnabledOnIos, bool isEnabledOnGoogle) {
    usesGameCenter_ = re_.isIOS && isEnabledOnIos;
    usesGoogle_ = re_.isGoogle && isEnabledOnGoogle;
    // With nothing stored on Google, the exchange yields false, so this is the first start and
    // logIn asks. After a "No", the next start finds isInited true and hasAgreed false, and stays
    // silent. Saving comes before the question, so a quit while it is open also counts as asked.
    const bool isFirstStart = usesGoogle_ && !std::exchange(consent_.isInited, true);
    if (isFirstStart) {
        save();
    }
    if (usesGameCenter_ || isFirstStart || consent_.hasAgreed) {
        logIn();
    }
}

void GameCenter::logIn() {
    if (usesGameCenter_) {
        connect("gamecenter", "Game Center");
    } else if (usesGoogle_ && consent_.hasAgreed) {
        connect("google", "Google Play game services");
    } else if (usesGoogle_) {
        askForGoogle();
    }
}

void GameCenter::askForGoogle() {
    const auto onChoice = [this](int button) {
        if (button == 0) {
            // Set before logIn, which would otherwise ask again.
            consent_.hasAgreed = true;
            save();
            logIn();
        }
    };
    engine_.native().showAlert(
        {.message = "Do you want to login to the Google Play Game Services for leaderboards and achievements?",
         .buttons = {"Yes", "No"},
         .onChoice = whileAlive(onChoice)});
}

void GameCenter::connect(std::string_view provider, std::string_view serviceName) {
    // The name is captured as a view, so it must outlive the answer, as the literals from logIn
    // do.
    const auto onAnswer = [this, serviceName](bool isSuccess) {
        isLoggedIn_ = isSuccess;
        if (!isSuccess) {
            reportFailure(serviceName);
        } else if (usesGoogle_) {
            network_.request({.kind = "login"}, [](bool isIn) { log::info("Game service login: {}", isIn); });
        }
    };
    network_.init(provider, whileAlive(onAnswer));
}

void GameCenter::reportFailure(std::string_view serviceName) const {
    engine_.native().showAlert({.title = "Error", .message = fmt::format("Fail to login to {}.", serviceName)});
}

void GameCenter::request(std::string_view kind, const Ids& ids, std::optional<int> value,
                         GameNetwork::Listener listener) {
    const std::string& id = re_.isAmazon ? ids.amazon : re_.isIOS ? ids.ios : ids.google;
    if (id.empty()) {
        return;
    }
    if (re_.isAmazon) {
        amazonCall_.submitScore(id, value.value_or(0));
    } else if (isLoggedIn_ && kind == "setHighScore") {
        network_.request({std::string(kind), id, value}, std::move(listener));
    } else if (isLoggedIn_ && kind == "unlockAchievement") {
        // Only iOS sends the percentage and asks for the banner; on Google the request carries no
        // value.
        network_.request({std::string(kind), id, re_.isIOS ? value : std::nullopt, re_.isIOS}, std::move(listener));
    }
}

void GameCenter::show(std::string_view kind) {
    if (kind != "leaderboards" && kind != "achievements" && kind != "friendRequest") {
        return;
    }
    if (re_.isAmazon) {
        isLoggedIn_ = amazonCall_.showGameCircle("leaderboards");
        if (!isLoggedIn_) {
            reportFailure("Amazon Game Circle");
        }
    } else if (isLoggedIn_) {
        network_.show(kind);
    } else {
        // The wanted view is not remembered: after the login it has to be asked for again.
        logIn();
    }
}

} // namespace torvane

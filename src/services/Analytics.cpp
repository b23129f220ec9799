/*
 * Passes reports on to one of two receivers, chosen once in the constructor: the channel's bridge
 * or the analytics plugin. The event methods with a name or parameters meet in addWithParams,
 * which picks the receiver, and the mission methods meet in trackMission. With neither pointer
 * set, the calls run through their checks and do nothing.
 */
#include "services/Analytics.h"

#include "services/RuntimeEnvironment.h"

namespace torvane {

namespace {

// One record serves several messages, each filling a different part. Only the id is always
// present; the optional fields stay empty where the caller has no value.
struct UserInfo : protocol::Record {
    protocol::Id id = 0;
    std::optional<std::string> name;
    std::optional<int> type;
    std::optional<std::string> groupName;
    std::optional<int> level;

    void fields(protocol::Fields& field) {
        field("id", id);
        field("name", name);
        field("type", type);
        field("groupName", groupName);
        field("level", level);
    }
};

} // namespace

Analytics::Analytics(const RuntimeEnvironment& re, const ServiceParams::Flurry& keys, GoogleCall& googleCall,
                     Plugins& plugins) {
    const std::string& key = re.isAndroid ? keys.androidAppId : keys.iosAppId;
    // China builds need a key as well, although it is only used to start the plugin.
    if (re.isSimulator || key == missingKey) {
        return;
    }
    if (re.isChina) {
        channel_ = &googleCall;
    } else {
        library_ = &plugins;
        plugins.startAnalytics(key);
    }
}

void Analytics::add(std::string_view event) {
    if (channel_) {
        // Sent from here with empty text, since addWithParams forwards nothing to the channel when
        // there are no parameters.
        channel_->trackData(event, {});
    } else {
        addWithParams(event, {});
    }
}

void Analytics::addWithParams(std::string_view event, const std::optional<EventParams>& params) {
    // A channel without parameters falls to the second test, which fails because the library is
    // not set then.
    if (channel_ && params) {
        channel_->trackData(event, protocol::toText(*params));
    } else if (library_) {
        // The plugin gets an empty set of parameters when none were given.
        library_->logEvent(event, params.value_or(EventParams()));
    }
}

void Analytics::addWithName(std::string_view event, std::string_view name) {
    addWithNameAndParams(event, name);
}

void Analytics::addWithName(std::string_view event, int name) {
    addWithNameAndParams(event, std::to_string(name));
}

void Analytics::addWithNameAndParams(std::string_view event, std::string_view name, EventParams params) {
    // Replaces an entry called name if the caller passed one. The parameters are taken by value,
    // so the caller's own set is unchanged.
    params["name"] = name;
    addWithParams(event, params);
}

void Analytics::setUserInfo(protocol::Id userId, const std::string& userName, int type, const std::string& groupName) {
    if (channel_) {
        channel_->trackUserInfo(toText(UserInfo{.id = userId, .name = userName, .type = type, .groupName = groupName}));
    }
}

void Analytics::uploadUserInfo(protocol::Id userId, std::optional<int> type, const std::string& groupName, int level) {
    if (channel_) {
        // Uses a separate operation from setUserInfo, and carries the level instead of the user's
        // name.
        channel_->uploadUserInfo(toText(UserInfo{.id = userId, .type = type, .groupName = groupName, .level = level}));
    }
}

void Analytics::setUserLevel(protocol::Id userId, int level) {
    if (channel_) {
        // Goes through the same operation as setUserInfo, with name, type and group left empty.
        channel_->trackUserInfo(toText(UserInfo{.id = userId, .level = level}));
    }
}

void Analytics::controlBuo(bool isShown) {
    if (channel_) {
        channel_->buoControl(isShown);
    }
}

void Analytics::trackReward(double amount, std::string_view kind) {
    if (channel_) {
        channel_->trackReward(amount, kind);
    }
}

void Analytics::trackMissionBegin(std::string_view id) {
    trackMission(id, MissionStage::Begun, {});
}

void Analytics::trackMissionComplete(std::string_view id) {
    trackMission(id, MissionStage::Completed, {});
}

void Analytics::trackMissionFail(std::string_view id, std::string_view text) {
    trackMission(id, MissionStage::Failed, text);
}

// Begin and complete pass an empty text; only a failure can carry one.
void Analytics::trackMission(std::string_view id, MissionStage stage, std::string_view text) {
    if (channel_) {
        channel_->trackMission(id, stage, text);
    }
}

} // namespace torvane

#pragma once

#include "services/Plugins.h"

namespace torvane {

struct RuntimeEnvironment;

/// Where every screen reports what the player does. It is silent in the simulator and without a key; China builds
/// report to the channel's tracking, and only they take the operations about users, rewards and missions.
class Analytics {
public:
    Analytics(const RuntimeEnvironment& re, const ServiceParams::Flurry& keys, GoogleCall& googleCall,
              Plugins& plugins);

    void add(std::string_view event);
    void addWithParams(std::string_view event, const std::optional<EventParams>& params);
    void addWithName(std::string_view event, std::string_view name);
    void addWithName(std::string_view event, int name);
    void addWithNameAndParams(std::string_view event, std::string_view name, EventParams params = {});

    void setUserInfo(protocol::Id userId, const std::string& userName, int type, const std::string& groupName);
    void uploadUserInfo(protocol::Id userId, std::optional<int> type, const std::string& groupName, int level);
    void setUserLevel(protocol::Id userId, int level);

    /// Shows or hides the channel's floating control.
    void controlBuo(bool isShown);

    /// `amount` is the reward's worth in diamonds.
    void trackReward(double amount, std::string_view kind);
    void trackMissionBegin(std::string_view id);
    void trackMissionComplete(std::string_view id);
    void trackMissionFail(std::string_view id, std::string_view text = {});

private:
    void trackMission(std::string_view id, MissionStage stage, std::string_view text);

    /// At most one is set.
    GoogleCall* channel_ = nullptr;
    Plugins* library_ = nullptr;
};

} // namespace torvane

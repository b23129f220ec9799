#pragma once

#include "protocol/Event.h"
#include "shell/OriginalScene.h"
#include "ui/Kinds.h"

namespace torvane {

/// The running events, the announcement and the gift codes, each behind a tab.
class SceneDayActivity final : public OriginalOverlayNew {
public:
    explicit SceneDayActivity(App& app) : OriginalOverlayNew(app, "DayActivity") {}

private:
    void createUI() override;
    void showTabs(protocol::EventList events);
    bool isOffered(ui::DAYACTIVITY kind) const;
    protocol::EventList eventsOf(ui::DAYACTIVITY kind) const;
    void choose(ui::DAYACTIVITY kind);

    protocol::EventList events_;
    Handle<Group> panel_;
};

} // namespace torvane

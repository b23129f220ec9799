#pragma once

#include "engine/Node.h"
#include "protocol/Event.h"
#include "ui/Kinds.h"

namespace torvane {

namespace ui {
class Label;
}
class App;
class OriginalScene;
class ScrollView;

/// One page of the activity overlay, built around its centre.
class ActivityPanel final : public Group {
public:
    /// `events` are those of the page's own type. The host shows the failures of its requests.
    ActivityPanel(Engine& engine, App& app, ui::DAYACTIVITY kind, const protocol::EventList& events,
                  OriginalScene& host);

private:
    void fillAnnouncement();
    void fillExchangeCode();
    void fillFriends(const protocol::EventList& events);
    void fillConsume(const protocol::EventList& events);
    void fillDouble(const protocol::EventList& events);
    void sendInviteCode(const std::string& code);

    Group& addRow(ScrollView& list, std::string_view table, size_t index);
    /// A language text with the days of the first event, if there is one, in the place of "#".
    std::string withPeriod(std::string_view key, const protocol::EventList& events) const;
    ui::Label& label(std::string_view path) const;

    App& app_;
    OriginalScene& host_;
};

} // namespace torvane

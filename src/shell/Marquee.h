#pragma once

namespace torvane {

class App;
class Group;

enum class MarqueeMode {
    /// The queued announcements, and the game's tips whenever there are none.
    Endless,
    /// The queued announcements, after which it removes itself.
    QueueOnly
};

/// Adds the strip on which one line at a time crosses the screen, 200 points above the middle of the content area. It
/// takes its lines out of the mirror's `userAnnouncement`. While the tutorial runs it stays empty.
Group& addMarquee(App& app, Group& parent, MarqueeMode mode);

} // namespace torvane

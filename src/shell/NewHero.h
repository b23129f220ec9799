#pragma once

namespace torvane {

class App;
class Group;

/// Presents a hero won, by number, over the whole screen: one who joins the team, or one who was in it already and came
/// as soul gems. It belongs to no scene, and a touch removes it once its entrance has played.
Group& effectHero(App& app, int heroType, bool wasOwned);

} // namespace torvane

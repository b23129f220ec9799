#pragma once

namespace torvane {

class App;
class Group;

/// Presents a hero won, by number, over the whole screen, in words as true of one who joins the team as of one who was
/// in it already and came as soul gems. It belongs to no scene, and a touch removes it once its entrance has played.
Group& effectHero(App& app, int heroType);

} // namespace torvane

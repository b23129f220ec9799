#pragma once

namespace torvane {

class App;
class Group;

/// Presents a newly won hero, by number, over the whole screen. It belongs to no scene, and a touch removes it once its
/// entrance has played.
Group& effectHero(App& app, int heroType);

} // namespace torvane

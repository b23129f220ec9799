#pragma once

namespace torvane {

/// SceneHeroDetail, which is entered through SceneMenuLoading. The soldier and equipment screens take no parameters:
/// they open on the scene wrapper's chosen soldier and item.
struct HeroDetailParams {
    int heroType = 1;
};

} // namespace torvane

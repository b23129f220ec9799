#pragma once

#include <optional>
#include <string>

namespace torvane {

class App;
class Group;

/// Fills the layout LoadingUI, which both loading screens show, with a promotion, a tip and a running hero: the one
/// named, or else any.
void fillLoadingView(App& app, Group& layout, const std::optional<std::string>& hero = {});

} // namespace torvane

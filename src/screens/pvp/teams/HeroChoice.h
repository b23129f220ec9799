#pragma once

#include <functional>

namespace torvane {

class App;
class Node;

/// Puts a hero's avatar in a placeholder's stead. A hero whom the player has is chosen by a touch that ends on it; any
/// other is locked.
void offerHero(App& app, Node& placeholder, int heroType, std::function<void()> choose);

} // namespace torvane

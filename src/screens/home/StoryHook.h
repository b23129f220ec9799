#pragma once

namespace torvane {

namespace protocol {
struct StoryProgress;
}
class App;
class Group;
class Node;

/// Stands the head of the story event's next hero on a layer of the main menu. A touch that ends on it starts the
/// step's battle at once. Null for a step or a place that this version does not know.
Node* addStoryHook(App& app, Group& layer, const protocol::StoryProgress& progress);

} // namespace torvane

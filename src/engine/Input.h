#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace torvane {

class TextField;

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End };

/// Hands touches and keys to the display list. The window feeds it, and so does a test.
class Input {
public:
    /// A touch that moves further than this is a drag and no longer a tap.
    static constexpr double tapSlop = 10;

    explicit Input(Engine& engine) : engine_(engine) {}

    void touch(TouchPhase phase, Vec2 position, int id = 0);
    void cancelTouches();

    /// Positive notches scroll towards the start.
    void wheel(Vec2 position, Vec2 notches);
    void key(Key key);
    void type(std::string_view text);

    /// The unconfirmed text of an input method.
    void compose(std::string_view text);

    /// The nodes that an event at this point would be offered to, in order, whether or not they listen.
    std::vector<Node*> nodesAt(Vec2 position) const;

    /// The field that has the keyboard, if any.
    TextField* keyboardFocus() const;
    void setKeyboardFocus(TextField* field);

private:
    friend class Node;

    struct Pointer {
        Vec2 start;
        Vec2 position;
        Handle<Node> focus;
        Handle<Node> firstHandler;
        bool isTap = true;
        bool isClaimed = false;
    };

    static void collectHits(Node& node, Vec2 parentPoint, std::vector<Node*>& hits);
    Node* dispatch(const Touch& touch);
    void offerDrag(const Touch& touch);
    void focusNextField();

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    Handle<Node> keyboardFocus_;
};

} // namespace torvane

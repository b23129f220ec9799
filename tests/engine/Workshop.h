/*
 * Gives the engine tests a common base: an engine on a 400 by 300 stage, helpers that feed it
 * input, and a log for the callbacks to write to. Time passes only when a test steps the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Shapes.h"

namespace torvane {

/// An engine without a window, whose resources are whatever the test writes.
class Workshop : public testing::Test {
protected:
    Rect& addSquare(Group& parent, Vec2 centre) { return parent.addAt<Rect>(centre, Vec2(100, 100)); }

    void click(Vec2 point) {
        engine.input().touch(TouchPhase::Began, point);
        engine.input().touch(TouchPhase::Ended, point);
    }

    void drag(Vec2 from, Vec2 to, int frames = 5) {
        engine.input().touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The factor 1.0 avoids integer division, and the last move lands exactly on `to`.
            engine.input().touch(TouchPhase::Moved, from + (to - from) * (1.0 * frame / frames));
            engine.step();
        }
        engine.input().touch(TouchPhase::Ended, to);
    }

    /// An action that adds a word to `log`.
    auto note(std::string word) {
        // Takes whatever arguments a callback is given and ignores them.
        return [this, word](auto&&...) { log += word + " "; };
    }

    TemporaryDirectory directory;
    // Must follow `directory`, whose path it reads, and precede `stage`, which refers into it.
    Engine engine{{.contentSize = {400, 300}, .resourceDirectory = directory.path()}};
    Group& stage = engine.stage();
    std::string log;
};

} // namespace torvane

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/Input.h"
#include "ui/Context.h"

namespace torvane::ui {

/// An engine without a window, on the baked resources, with a finger.
class UiTest : public testing::Test {
protected:
    ~UiTest() override { engine.shutDown(); }

    void touch(TouchPhase phase, Vec2 point) { engine.input().touch(phase, point); }

    void drag(Vec2 from, Vec2 to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }

    void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    /// A file of the test's own.
    std::filesystem::path write(std::string_view name, std::string_view content) {
        writeFile(scratch.path() / name, content);
        return scratch.path() / name;
    }

    TemporaryDirectory scratch;
    Engine engine{{.documentsDirectory = scratch.path()}};
    Context context{engine};
    Group& stage = engine.stage();
};

} // namespace torvane::ui

#pragma once
// What the display tests share: a fixture that checks every object is freed, and a recorder of
// the events that reach the objects it listens on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/event/EventDispatcher.h"

namespace rt::test {

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Object::collect();
        liveBefore_ = Object::liveCount();
        errorsBefore_ = reportedErrorCount();
    }
    void TearDown() override {
        Object::collect();
        EXPECT_EQ(Object::liveCount(), liveBefore_) << "objects were leaked";
        EXPECT_EQ(reportedErrorCount(), errorsBefore_ + expectedErrors_) << "an error was reported";
    }
    /// Errors that the test itself makes the runtime report.
    void expectErrors(std::size_t count) { expectedErrors_ = count; }

private:
    std::size_t expectedErrors_ = 0;
    std::size_t liveBefore_ = 0;
    std::size_t errorsBefore_ = 0;
};

/// Writes "name:type" for every event heard, in order.
class Recorder : public Object {
public:
    std::vector<std::string> lines;

    void listen(EventDispatcher& target, const std::string& type, bool capture = false) {
        target.addEventListener(type, Listener::fn(this, [this](Event& e) { heard(e); }), capture);
    }
    void heard(Event& e) {
        auto* current = dynamic_cast<DisplayObject*>(e.currentTarget());
        lines.push_back((current ? current->name() : std::string("?")) + ":" + e.type());
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

} // namespace rt::test

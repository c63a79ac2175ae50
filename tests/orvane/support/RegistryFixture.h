#pragma once
// A test that uses the registry: it catches the trace, disposes the registry at the end and checks
// that every object it made is freed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"

namespace orvane::test {

class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = rt::Object::liveCount();
        previousSink_ = rt::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        MVCCharge::Instance().dispose();
        rt::Object::collect();
        rt::setLogSink(previousSink_);
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    MVCCharge& registry() { return MVCCharge::Instance(); }
    bool loggedLine(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }

    std::vector<std::string> logged;

private:
    std::size_t before_ = 0;
    rt::LogSink previousSink_;
};

} // namespace orvane::test

#pragma once
// A test on the headless host: a real stage and a virtual clock. It catches the trace, retires
// the frame loop at the end and checks that every object it made is freed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"

namespace orvane::test {

class DisplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = rt::Object::liveCount();
        previousSink_ = rt::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        host_ = std::make_unique<rt::HeadlessHost>();
    }
    void TearDown() override {
        tearDownManagers();
        EnterFrame::Instance().removeAll();
        host_.reset();
        rt::Object::collect();
        rt::setLogSink(previousSink_);
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    /// Where a test disposes the managers it used, before the host goes.
    virtual void tearDownManagers() {}

    rt::HeadlessHost& host() { return *host_; }
    rt::Stage& stage() { return host_->stage(); }

    /// A filled rectangle of its own space from (0, 0), placed at (x, y).
    static rt::Ref<rt::Sprite> box(double width, double height, double x = 0, double y = 0) {
        auto sprite = rt::make<rt::Sprite>();
        sprite->graphics().beginFill(0x808080);
        sprite->graphics().drawRect(0, 0, width, height);
        sprite->setX(x);
        sprite->setY(y);
        return sprite;
    }
    /// An empty container on the stage.
    rt::Ref<rt::Sprite> layer() {
        auto sprite = rt::make<rt::Sprite>();
        stage().addChild(sprite);
        return sprite;
    }

    bool loggedLine(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
    bool loggedStart(const std::string& start) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    std::vector<std::string> logged;

private:
    std::size_t before_ = 0;
    rt::LogSink previousSink_;
    std::unique_ptr<rt::HeadlessHost> host_;
};

} // namespace orvane::test

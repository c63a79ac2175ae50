#pragma once
// A test that leaves no object alive: what it made is gone once the frame's collection has run at
// its end.

#include <gtest/gtest.h>

#include <cstddef>

#include "runtime/core/Object.h"

namespace rt::test {

class LeakCheckedTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = Object::liveCount(); }
    void TearDown() override {
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }

private:
    std::size_t before_ = 0;
};

} // namespace rt::test

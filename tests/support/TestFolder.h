#pragma once
// A place of the running test's own under the temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

/// `<temporary folder>/<prefix>-<process>-<test>`. A parameterised test is named `Name/3`: kept as
/// it is, its slash would make the path a folder inside another, and removing the path would
/// leave the outer folder behind at every run. The test's name is therefore one path component.
inline std::filesystem::path ownTemporaryPath(const std::string& prefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
}

} // namespace testsupport

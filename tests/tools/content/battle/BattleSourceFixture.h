/*
 * Runs a builder on real files: write and drawing fill the source folder, a derived fixture builds
 * into the output folder, and read and decode turn a built file back into a value. Both folders
 * hang from folder_, so a derived SetUp must call this one before it writes anything.
 */
#pragma once
// A source folder of the test's own with battle maps, stages and the two tables that stages name,
// built into an output folder and read back.

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/core/Object.h"
#include "tools/content/ContentError.h"

namespace tq::content::battle::test {

class BattleSourceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("battle-builder-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; a folder that does not
        // exist is no error.
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        rt::Object::collect();
    }
    std::filesystem::path source() const { return folder_ / "source"; }
    std::filesystem::path output() const { return folder_ / "out"; }

    void write(const std::string& file, const std::string& text) {
        std::filesystem::path path = source() / file;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a builder reads it. An existing file is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The builder's checks turn on the width and height; the small rectangle only gives the
    // drawing some content.
    void drawing(const std::string& file, int width, int height) {
        write(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                        "\" height=\"" + std::to_string(height) +
                        "\"><rect width=\"10\" height=\"10\"/></svg>\n");
    }
    // A file that cannot be opened reads as no bytes.
    rt::Bytes read(const std::string& file) const {
        std::ifstream in(output() / file, std::ios::binary);
        return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    /// The header's text and the value after it.
    static std::pair<std::string, rt::Value> decode(const rt::Bytes& bytes) {
        // The length takes two bytes, high byte first: 0 and 16 mean a header in bytes 2 to 17 and
        // a value from byte 18.
        std::size_t length = (std::size_t(bytes.at(0)) << 8) | bytes.at(1);
        std::string header(bytes.begin() + 2, bytes.begin() + 2 + std::ptrdiff_t(length));
        return {header, rt::Amf3Reader::decode(std::span<const std::uint8_t>(bytes).subspan(2 + length))};
    }
    // Gives the message of a ContentError, or an empty string if the build succeeds, which then
    // fails the caller's search for a text. Any other exception passes through and fails the test.
    template <class Build>
    static std::string failureOf(Build build) {
        try {
            build();
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    std::filesystem::path folder_;
};

} // namespace tq::content::battle::test

/*
 * Checks the rules for storage names, the memory store and the file store, and where the file
 * store puts its folder by default. Each file test gets a path of its own that does not exist yet,
 * so a storage has to create what it needs. Some checks go past the storage and look at the disk
 * itself: inode numbers, entry counts and whether the folder exists at all.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/store/FileStorage.h"
#include "runtime/store/MemoryStorage.h"

namespace rt {
namespace {

// A literal passed here ends at its first zero byte, because it becomes a string_view through its
// length as a C string.
Bytes bytesOfText(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

/// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the tests pass
    // literals. The old value is copied, since setenv may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set, which is different from set to an empty string: the
    // first is undone by unsetenv.
    std::optional<std::string> old_;
};

class FileStorageTest : public ::testing::Test {
protected:
    // The process id and the test's name keep parallel runs apart. Leftovers are removed but the
    // folder is not created, which NamesAreCheckedBeforeTheDiskIsTouched relies on.
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("storage-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Counts direct entries, folders included, without going deeper. A missing folder makes the
    // iterator throw.
    std::size_t filesIn(const std::filesystem::path& folder) {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
            ++n;
        return n;
    }
    std::filesystem::path folder_;
};

// Dots are fine inside a part, as in "a.b-c_d", but a part that is just "." or ".." is refused,
// and so is an empty part, as in "a//b" or "a/".
TEST(StorageNames, PlainRelativePathsAreAcceptedAndEscapesRefused) {
    for (const char* good : {"setting", "TQ418/so_setting", "so_", "a.b-c_d/e"})
        EXPECT_NO_THROW(Storage::checkName(good)) << good;
    for (const char* bad : {"", "/etc/passwd", "../up", "a/../b", "a//b", "a/", "./a", "a/.", "back\\slash",
                            "sp ace", "colon:x", "tilde~"})
        EXPECT_THROW(Storage::checkName(bad), StorageError) << bad;
    // One character over the limit, with nothing else wrong with the name.
    EXPECT_THROW(Storage::checkName(std::string(Storage::maxNameLength + 1, 'a')), StorageError);
}

TEST(MemoryStorage, KeepsReplacesAndRemovesBlobs) {
    MemoryStorage storage;
    EXPECT_FALSE(storage.read("TQ418/so_user"));
    storage.write("TQ418/so_user", bytesOfText("one"));
    storage.write("TQ418/so_user", bytesOfText("two"));
    EXPECT_EQ(storage.read("TQ418/so_user"), bytesOfText("two"));
    EXPECT_TRUE(storage.remove("TQ418/so_user"));
    // remove tells whether there was something to remove, so the second call gives false and does
    // not throw.
    EXPECT_FALSE(storage.remove("TQ418/so_user"));
    EXPECT_FALSE(storage.contains("TQ418/so_user"));
    EXPECT_THROW(storage.write("../x", bytesOfText("x")), StorageError);
    EXPECT_THROW(storage.write("big", Bytes(Storage::maxBlobBytes + 1)), StorageError);
}

TEST_F(FileStorageTest, BlobsSurviveTheStorageObject) {
    // The storage is a temporary and is gone after this statement, so the next one can only find
    // the data on disk. The write also has to create both the root and the TQ418 folder.
    FileStorage(folder_).write("TQ418/so_setting", bytesOfText("\x01\x02 settings"));
    FileStorage again(folder_);
    EXPECT_EQ(again.read("TQ418/so_setting"), bytesOfText("\x01\x02 settings"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "TQ418" / "so_setting"));
    EXPECT_FALSE(again.read("TQ418/so_nothing"));
    // A missing folder reads as "no such blob", just like a missing file, and is not an error.
    EXPECT_FALSE(again.read("nofolder/so_nothing"));
    EXPECT_TRUE(again.remove("TQ418/so_setting"));
    EXPECT_FALSE(again.remove("TQ418/so_setting"));
    EXPECT_FALSE(again.read("TQ418/so_setting"));
}

TEST_F(FileStorageTest, AWriteReplacesTheFileWholeByRenameAndLeavesNoTemporary) {
    FileStorage storage(folder_);
    storage.write("so_user", bytesOfText("the old record"));
    struct stat before {};
    ASSERT_EQ(::stat((folder_ / "so_user").c_str(), &before), 0);

    storage.write("so_user", bytesOfText("new"));
    struct stat after {};
    ASSERT_EQ(::stat((folder_ / "so_user").c_str(), &after), 0);
    // The old file still exists while the new one is written, so the two cannot share an inode
    // number. Writing in place would have kept the number.
    EXPECT_NE(before.st_ino, after.st_ino); // a new file took the name; the old was never rewritten
    EXPECT_EQ(storage.read("so_user"), bytesOfText("new"));
    // A temporary file left behind would make this 2.
    EXPECT_EQ(filesIn(folder_), 1u);
}

TEST_F(FileStorageTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    FileStorage storage(folder_);
    // A folder already has the target's name, and with something inside it cannot be replaced by a
    // rename either.
    std::filesystem::create_directories(folder_ / "taken" / "inside");
    EXPECT_THROW(storage.write("taken", bytesOfText("x")), StorageError);
    // The one entry is the folder "taken": the failed write has cleaned up its temporary.
    EXPECT_EQ(filesIn(folder_), 1u);
    // Something that exists but cannot be read as a blob is an error, unlike a missing name, which
    // gives an empty result.
    EXPECT_THROW(storage.read("taken"), StorageError);
}

TEST_F(FileStorageTest, NamesAreCheckedBeforeTheDiskIsTouched) {
    FileStorage storage(folder_);
    EXPECT_THROW(storage.write("../outside", bytesOfText("x")), StorageError);
    EXPECT_THROW(storage.read("/etc/passwd"), StorageError);
    EXPECT_THROW(storage.remove("a/../../b"), StorageError);
    // SetUp left no folder, so its absence shows that the refused calls created nothing.
    EXPECT_FALSE(std::filesystem::exists(folder_));
}

TEST(FileStorageFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    {
        ScopedEnv data("XDG_DATA_HOME", "/var/data");
        EXPECT_EQ(FileStorage::defaultFolder("Tovalquist"), std::filesystem::path("/var/data/Tovalquist"));
    }
    ScopedEnv home("HOME", "/home/player");
    // An empty value and a relative path are both passed over in favour of the path under HOME.
    for (const char* unusable : {"", "relative/data"}) {
        ScopedEnv data("XDG_DATA_HOME", unusable);
        EXPECT_EQ(FileStorage::defaultFolder("Tovalquist"),
                  std::filesystem::path("/home/player/.local/share/Tovalquist"));
    }
    // The application's name is checked as well, or it could lead out of the data folder.
    EXPECT_THROW(FileStorage::defaultFolder("../Tovalquist"), StorageError);
}

} // namespace
} // namespace rt

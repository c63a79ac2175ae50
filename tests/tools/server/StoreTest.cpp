/*
 * Checks that the store keeps what was committed, drops what was not and refuses rows or files
 * that break its rules, and that password hashes match their own password alone. The tests that
 * need a file share one path, which the fixture clears before and after each test; the uniqueness
 * test works in memory, and the hash test needs no store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/server/PasswordHash.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the file name, so two tests of this fixture do not meet in
        // one file.
        file_ = std::filesystem::temp_directory_path() /
                ("practice-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        // Clears what an interrupted run may have left; a file that is not there is no error for
        // remove.
        std::filesystem::remove(file_);
    }
    void TearDown() override { std::filesystem::remove(file_); }

    std::filesystem::path file_;
};

TEST_F(StoreTest, AFileKeepsItsAccountsChannelUsersAndSessionsWhenOpenedAgain) {
    std::int64_t id = 0;
    int version = 0;
    {
        // The block ends before the file is opened again, so the second store can only know what
        // reached the file. The transaction, declared later, is destroyed before its store.
        Store store(file_);
        // Every step of the schema has run; features add steps of their own.
        version = store.schemaVersion();
        EXPECT_GE(version, 5);
        Store::Transaction transaction(store);
        id = store.createAccount("mira", "hash", 1.0).id;
        store.createChannelAccount("tarvisel", "u7", 1.0);
        store.bindSession("t,v1", id, 2.0);
        transaction.commit();
    }
    Store again(file_);
    EXPECT_EQ(again.schemaVersion(), version) << "opening again runs no step twice";
    EXPECT_TRUE(again.findChannelAccount("tarvisel", "u7"));
    ASSERT_TRUE(again.findAccount("mira"));
    EXPECT_EQ(again.findAccount("mira")->id, id);
    ASSERT_TRUE(again.accountOfSession("t,v1"));
    EXPECT_EQ(again.accountOfSession("t,v1")->name, "mira");
}

TEST_F(StoreTest, ATransactionWithoutCommitLeavesNothing) {
    Store store(file_);
    {
        // Leaving the block destroys the transaction without a commit, which must undo the account
        // created inside it.
        Store::Transaction transaction(store);
        store.createAccount("mira", "hash", 1.0);
    }
    EXPECT_EQ(store.findAccount("mira"), std::nullopt);
}

TEST_F(StoreTest, NamesAreUniqueAndSessionsNeedAnAccount) {
    Store store(":memory:");
    store.createAccount("mira", "hash", 1.0);
    EXPECT_THROW(store.createAccount("mira", "other", 2.0), StoreError);
    // No account has the id 999, so the session would point at nothing.
    EXPECT_THROW(store.bindSession("t", 999, 1.0), StoreError);
}

TEST_F(StoreTest, AFileThatIsNoDataBaseIsRefused) {
    {
        // The file needs some content, since SQLite takes an empty file for a new data base.
        std::FILE* f = std::fopen(file_.c_str(), "wb");
        std::fputs("certainly not a data base, but long enough to be read as one and refused", f);
        std::fclose(f);
    }
    EXPECT_THROW(Store{file_}, StoreError);
}

TEST(PasswordHash, MatchesOnlyItsOwnPasswordAndSaltsEachHash) {
    std::string hash = PasswordHash::make("s3cret");
    EXPECT_TRUE(PasswordHash::matches(hash, "s3cret"));
    EXPECT_FALSE(PasswordHash::matches(hash, "s3cret "));
    EXPECT_FALSE(PasswordHash::matches(hash, ""));
    EXPECT_NE(PasswordHash::make("s3cret"), hash);
    // A text that is no hash at all answers false and does not throw.
    EXPECT_FALSE(PasswordHash::matches("not a hash", "s3cret"));
}

} // namespace
} // namespace practice

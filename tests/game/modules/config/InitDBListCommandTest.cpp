/*
 * Checks that InitDBListCommand turns a packed table file into filled table models, spread over
 * frames. send() hands over a file record with two callbacks, whose runs are counted in called and
 * retried; stepping frames then shows when each thing happens. On success the tables are built
 * first and callBack runs one frame later. On a damaged file callBack stays silent and
 * LoadFailureNotice offers the retry.
 */
#include <gtest/gtest.h>

#include "game/common/components/LoadFailureNotice.h"
#include "game/modules/config/commands/InitDBListCommand.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/bytes/DataError.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/Frames.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using orvane::test::frame;
using test::record;
using test::table;

class InitDBListCommandTest : public orvane::test::RegistryFixture {
protected:
    // The notice and EnterFrame are global and outlive a test. Handlers left in EnterFrame are
    // removed before the registry goes, since the callbacks from send() hold a pointer to this
    // fixture.
    void TearDown() override {
        LoadFailureNotice::dismiss();
        orvane::EnterFrame::Instance().removeAll();
        RegistryFixture::TearDown();
    }

    /// Sends the command with the bytes; the callback counts into `called`.
    void send(rt::Bytes bytes) {
        auto file = rt::make<InitDBListVO>();
        file->id = "Total";
        file->url = "gameres/config/total.bin";
        file->bytes = std::move(bytes);
        file->callBack = [this] { ++called; };
        file->retry = [this] { ++retried; };
        registry().sendCommand<InitDBListCommand>(rt::Value(file));
    }

    int called = 0;
    int retried = 0;
};

TEST_F(InitDBListCommandTest, TablesAreBuiltTheNextFrameAndTheCallbackComesTheFrameAfter) {
    // CNoSuchTable stands between two known tables: a key without a model class is passed over,
    // with no log entry and without stopping the others.
    rt::Value tableSet = table({{"CUnit", table({{"999991", record({{"id", 999991}})}})},
                                {"CNoSuchTable", table({{"1", record({{"id", 1}})}})},
                                {"CLanguage", table({{"890001", record({{"zh_cn", "网络错误"}})}})}});
    send(test::dataBaseFile(tableSet));
    // Asks hasSingleton() because fetchSingleton() would create the model and so hide whether the
    // command had done it.
    EXPECT_FALSE(registry().hasSingleton<CUnitDBModel>()) << "nothing is built in the frame of the send";
    frame();
    auto units = registry().fetchSingleton<CUnitDBModel>();
    EXPECT_TRUE(units->getCUnitVo(999991));
    EXPECT_EQ(registry().fetchSingleton<CLanguageDBModel>()->getCLanguageVo(890001)->zh_cn, "网络错误");
    EXPECT_EQ(registry().fetchSingleton<DBListModel>()->modelClassOf("CUnit"),
              &rt::classInfo<CUnitDBModel>());
    EXPECT_FALSE(registry().fetchSingleton<DBListModel>()->modelClassOf("CNoSuchTable"));
    EXPECT_EQ(called, 0);
    frame();
    EXPECT_EQ(called, 1);
    frame();
    EXPECT_EQ(called, 1) << "called once";
    EXPECT_TRUE(logged.empty());
}

TEST_F(InitDBListCommandTest, AnEmptyTableSetCallsBackOneFrameAfterTheSend) {
    // With no table to build there is no building frame, so the callback comes in the first frame
    // instead of the second.
    send(test::dataBaseFile(rt::Value::object()));
    EXPECT_EQ(called, 0);
    frame();
    EXPECT_EQ(called, 1);
}

TEST_F(InitDBListCommandTest, ADamagedFileIsShownToThePlayerWhoMayTryAgain) {
    struct Case {
        const char* what;
        rt::Bytes bytes;
        const char* reason;
    };
    rt::Bytes garbage = {0x7f, 0x02, 0x03, 0x04, 0xff, 0xfe};
    // The inputs fail at successive stages of decoding: inflating, reading an AMF3 value, and
    // checking that the value is an object. An empty file fails at the first stage, like text that
    // was never compressed.
    for (const Case& c :
         {Case{"not zlib", {'h', 'e', 'l', 'l', 'o'}, "not a zlib stream"},
          Case{"zlib of garbage", rt::Zlib::deflate(garbage), "not an AMF3 value"},
          Case{"not an object", test::dataBaseFile(rt::Value::array({1, 2})), "not a set of tables"},
          Case{"empty", {}, "not a zlib stream"}}) {
        // The decoder throws when called directly; sent as a command, the same bytes must end in
        // the notice and not in an exception.
        EXPECT_THROW(InitDBListCommand::decodeTableSet(c.bytes), rt::DataError) << c.what;
        send(c.bytes);
        orvane::test::frames(3);
        EXPECT_EQ(called, 0) << c.what;
        ASSERT_TRUE(LoadFailureNotice::isShown()) << c.what;
        EXPECT_EQ(LoadFailureNotice::file(), "gameres/config/total.bin");
        EXPECT_NE(LoadFailureNotice::reason().find(c.reason), std::string::npos)
            << LoadFailureNotice::reason();
        // retry() closes the notice and runs the file's retry callback. Closing matters for the
        // next case too, whose check a notice left open would satisfy.
        LoadFailureNotice::retry();
        EXPECT_FALSE(LoadFailureNotice::isShown());
    }
    EXPECT_EQ(retried, 4) << "each try again loads the file again";
}

} // namespace
} // namespace game

/*
 * Checks that Cookies stores values by key and file name and reads them back with their types. The
 * fixture sets a sub folder and a class alias, both of them global state, and undoes them after
 * each test. Writes go through to the host's in-memory storage, whose names show which files
 * exist, and one test puts bytes there directly to stand for a damaged file.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/data/Cookies.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Describe.h"
#include "runtime/store/MemoryStorage.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

struct UserVO : rt::Object {
    RT_CLASS(UserVO, rt::Object, "test.vo")
public:
    std::string account;
    int zone = 0;
    // Declares the members by name, so that an instance can be written field by field and filled
    // again on reading.
    static void declare(rt::Describer<UserVO>& d) {
        d.variable("account", &UserVO::account).variable("zone", &UserVO::zone);
    }
};

class CookiesTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        // Ties a stored class name to UserVO, so that a record can come back as that class and not
        // as a plain object.
        rt::registerClassAlias<UserVO>("game.UserVO");
        Cookies::setSubDir("TQ418");
    }
    void tearDownManagers() override {
        // The sub folder is static in Cookies, so it would otherwise carry over into later tests.
        Cookies::setSubDir("");
        rt::clearClassAliases();
    }
    // Relies on the host using MemoryStorage; with another kind of storage the reference cast
    // throws std::bad_cast.
    std::vector<std::string> names() { return dynamic_cast<rt::MemoryStorage&>(host().storage()).names(); }
};

TEST_F(CookiesTest, ValuesComeBackAsWrittenAndRecordsAsTheirClass) {
    auto user = rt::make<UserVO>();
    // Text outside ASCII, so the comparison below also covers the encoding.
    user->account = "林一";
    user->zone = 3;
    rt::Value server = rt::Value::object();
    server.set("name", "一区").set("ip", "127.0.0.1").set("port", 8080);
    Cookies::write("bgmOFF", true, "setting");
    Cookies::write("battlePlayerCtrlType", 2, "setting");
    Cookies::write("loginInfo", user, "user");
    Cookies::write("lastServer", server, "server");

    EXPECT_EQ(Cookies::read("bgmOFF", "setting"), rt::Value(true));
    EXPECT_EQ(Cookies::read("battlePlayerCtrlType", "setting").toInt(), 2);
    rt::Ref<UserVO> back = Cookies::read("loginInfo", "user").as<UserVO>();
    ASSERT_TRUE(back);
    // A different object with equal fields shows that the record was rebuilt and not just handed
    // back.
    EXPECT_NE(back.get(), user.get());
    EXPECT_EQ(back->account, "林一");
    EXPECT_EQ(back->zone, 3);
    // The object read is compared by content, nested values included, since it need not be the one
    // written.
    EXPECT_TRUE(Cookies::read("lastServer", "server").deepEquals(server));
    EXPECT_TRUE(loggedLine("读取本地数据: loginInfo user"));
    // Four values make three files, because both settings share one. The names come in
    // alphabetical order and not in the order of writing.
    EXPECT_EQ(names(), (std::vector<std::string>{"Tovalquist/TQ418/so_server", "Tovalquist/TQ418/so_setting",
                                                 "Tovalquist/TQ418/so_user"}));
}

TEST_F(CookiesTest, NullAndEmptyKeysWriteNothingAndOnlyDeleteRemoves) {
    Cookies::write("seOFF", true, "setting");
    // Null and undefined do not erase: the earlier true must survive both, as well as the write
    // with an empty key.
    Cookies::write("seOFF", nullptr, "setting");
    Cookies::write("seOFF", rt::Value(), "setting");
    Cookies::write("", 1, "setting");
    EXPECT_EQ(Cookies::read("seOFF", "setting"), rt::Value(true));

    // A missing key and a file that was never written both read as undefined, without an error.
    EXPECT_TRUE(Cookies::read("bgmOFF", "setting").isUndefined());
    EXPECT_FALSE(Cookies::hasData("bgmOFF", "setting"));
    EXPECT_TRUE(Cookies::read("anything", "never").isUndefined());

    // Deleting returns the value removed, so a second delete of the same key returns undefined.
    EXPECT_EQ(Cookies::deleteData("seOFF", "setting"), rt::Value(true));
    EXPECT_FALSE(Cookies::hasData("seOFF", "setting"));
    EXPECT_TRUE(Cookies::deleteData("seOFF", "setting").isUndefined());
}

TEST_F(CookiesTest, DeletingAFileForgetsEveryKey) {
    Cookies::write("a", 1, "setting");
    Cookies::write("b", 2, "setting");
    // Written without a file name, this goes to a file of its own ending in "so_", which deleting
    // "setting" must not touch.
    Cookies::write("c", 3);
    Cookies::deleteFile("setting");
    EXPECT_FALSE(Cookies::hasData("a", "setting"));
    EXPECT_FALSE(Cookies::hasData("b", "setting"));
    EXPECT_EQ(Cookies::read("c").toInt(), 3);
    // The deleted file is gone from storage altogether, not left behind empty.
    EXPECT_EQ(names(), (std::vector<std::string>{"Tovalquist/TQ418/so_"}));
}

// Each call builds the path from the fixed root again: TQ419 takes the place of TQ418 and does not
// go beneath it, and an empty name drops the folder level.
TEST_F(CookiesTest, TheSubFolderNamesTheFilesAndIsReplacedNotNested) {
    Cookies::setSubDir("");
    EXPECT_EQ(Cookies::storageName("setting"), "Tovalquist/so_setting");
    Cookies::setSubDir("TQ418");
    EXPECT_EQ(Cookies::storageName("setting"), "Tovalquist/TQ418/so_setting");
    Cookies::setSubDir("TQ419");
    EXPECT_EQ(Cookies::cookies(), "Tovalquist/TQ419");
}

TEST_F(CookiesTest, ADamagedFileReadsEmptyAndIsReplacedByTheNextWrite) {
    const std::uint8_t junk[] = {0x0A, 0xFF, 0xFF, 0xFF, 0x7F};
    // Bypasses Cookies, using the name it gives to "setting", so the bytes are met on the next
    // read.
    host().storage().write("Tovalquist/TQ418/so_setting", junk);
    EXPECT_TRUE(Cookies::read("bgmOFF", "setting").isUndefined());
    Cookies::write("bgmOFF", false, "setting");
    // Reading false and not undefined proves that the new value was stored over the damaged bytes.
    EXPECT_EQ(Cookies::read("bgmOFF", "setting"), rt::Value(false));
}

} // namespace
} // namespace orvane

/*
 * Checks how a display text is found by id in the column of the current language, how its
 * placeholders are filled and what stands in when there is no text. The language and the record of
 * texts already reported missing are static, so the fixture sets both before each test.
 */
#include <gtest/gtest.h>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using test::record;
using test::table;

class LanguageTest : public orvane::test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        Language::language = "zh_cn";
        // A missing text is logged only the first time, so an id reported by an earlier test would
        // otherwise stay silent here.
        Language::forgetMissing();
        test::fillTable<CLanguageDBModel>(table({
            {"890001", record({{"id", 890001}, {"zh_cn", "网络错误"}, {"en_us", "Network error"}})},
            {"890002", record({{"id", 890002}, {"zh_cn", "[$_var0$]个[$_var1$]，又[$_var0$]"}})},
            {"890003", record({{"id", 890003}, {"zh_cn", "价格[$_var0$]"}})},
        }));
    }
    void TearDown() override {
        // The tests switch the static language, so it is put back for whatever runs next.
        Language::language = "zh_cn";
        RegistryFixture::TearDown();
    }
};

TEST_F(LanguageTest, IdZeroHasItsFixedTextInEveryLanguage) {
    EXPECT_EQ(Language::getDisplayText(0), "未定义ID=0的语言");
    Language::language = "en_us";
    EXPECT_EQ(Language::getDisplayText(0), "未定义ID=0的语言");
}

TEST_F(LanguageTest, TheConfiguredColumnIsRead) {
    EXPECT_EQ(Language::getDisplayText(LangKeyWords::NET_ERROR), "网络错误");
    Language::language = "en_us";
    EXPECT_EQ(Language::getDisplayText(LangKeyWords::NET_ERROR), "Network error");
}

// With 3 and "箱子" the first [$_var0$] and [$_var1$] are filled, while the second [$_var0$] stays
// as written. A placeholder without an argument also stays, and a surplus argument is dropped.
TEST_F(LanguageTest, OnlyTheFirstOccurrenceOfEachPlaceholderIsFilled) {
    struct Case {
        int id;
        std::vector<rt::Value> args;
        std::string expected;
    };
    for (const Case& c :
         {Case{890002, {3, "箱子"}, "3个箱子，又[$_var0$]"}, Case{890002, {10}, "10个[$_var1$]，又[$_var0$]"},
          Case{890003, {10, "surplus"}, "价格10"}, Case{890003, {2.5}, "价格2.5"},
          Case{890003, {}, "价格[$_var0$]"}})
        EXPECT_EQ(Language::getDisplayText(c.id, c.args), c.expected);
}

TEST_F(LanguageTest, AMissingTextShowsItsIdAndIsLoggedOnce) {
    EXPECT_EQ(Language::getDisplayText(890123), "#890123");
    EXPECT_EQ(Language::getDisplayText(890123), "#890123");
    Language::language = "fr_fr";
    EXPECT_EQ(Language::getDisplayText(890001), "#890001");
    // Three lookups failed but two lines were logged: one for the unknown id, asked twice, and one
    // for a known id whose record has no fr_fr column.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("890123"), std::string::npos);
    EXPECT_NE(logged[1].find("fr_fr"), std::string::npos);
}

} // namespace
} // namespace game

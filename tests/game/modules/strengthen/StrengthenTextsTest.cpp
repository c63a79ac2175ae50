/*
 * Checks the strings that the strengthening views build, by calling their static functions without
 * showing a window. The count and material tests stand alone. The name tests run on a fixture that
 * sets the language and fills the language table first, because a name starts with a quality word
 * looked up there.
 */
#include <gtest/gtest.h>

#include "game/common/language/Language.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "game/modules/strengthen/views/StrengthenEqItem.h"
#include "game/modules/strengthen/views/StrengthenWindow.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using test::record;
using test::table;

TEST(ExpendListItemTest, ACountIsRedWhileShortOfTheNeedAndGreenOnceEnough) {
    struct Case {
        int held;
        int needed;
        const char* markup;
    };
    // The colour turns at held equal to needed, so 5/5 is green, and a surplus keeps its real
    // number, as in 9/5.
    for (const Case& c : {
             Case{3, 5, "<font color=\"#FF0000\">3/5</font>"},
             Case{5, 5, "<font color=\"#00FF00\">5/5</font>"},
             Case{9, 5, "<font color=\"#00FF00\">9/5</font>"},
             Case{0, 5, "<font color=\"#FF0000\">0/5</font>"},
         })
        EXPECT_EQ(ExpendListItem::quantityMarkup(c.held, c.needed), c.markup) << c.held << " of " << c.needed;
}

TEST(ExpendListItemTest, AMaterialEntryIsCutAtItsColon) {
    rt::Value datum = ExpendListItem::entryDatum("110021:12");
    EXPECT_EQ(datum["cid"].toString(), "110021");
    EXPECT_EQ(datum["qty"].toInt(), 12);
    EXPECT_TRUE(ExpendListItem::entryDatum("110021").isNothing()) << "an entry without its count";
}

class StrengthenNamesTest : public orvane::test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // The records below carry just a zh_cn column, so the language has to match it for the
        // quality words to be found.
        Language::language = "zh_cn";
        test::fillTable<CLanguageDBModel>(table({
            {"890257", record({{"zh_cn", "精良"}})},
            {"890258", record({{"zh_cn", "史诗"}})},
        }));
    }
    static rt::Ref<EquipmentVO> piece(std::string name, int quality, int level) {
        auto vo = rt::make<EquipmentVO>();
        vo->name = std::move(name);
        vo->quality = quality;
        vo->strengthenLevel = level;
        return vo;
    }
};

TEST_F(StrengthenNamesTest, ThePanelsNameIsInItsQualitysColourWithTheServersNameAsPlainCharacters) {
    EXPECT_EQ(StrengthenWindow::nameMarkup(3, "碧霄剑", 0), "<font color='#0066FF'>精良碧霄剑+0</font>")
        << "a piece never strengthened shows +0";
    // Markup characters in the name come out as entities, so "<b>" shows as text and cannot open a
    // tag inside the font tag.
    EXPECT_EQ(StrengthenWindow::nameMarkup(4, "<b>金&盔</b>", 13),
              "<font color='#9933FF'>史诗&lt;b&gt;金&amp;盔&lt;/b&gt;+13</font>");
}

TEST_F(StrengthenNamesTest, ARowNamesItsStrengthenLevelOnceThePieceHasOne) {
    // A row leaves out level 0, where the panel shows +0, and sets a space before the plus.
    EXPECT_EQ(StrengthenEqItem::nameOf(*piece("碧霄剑", 3, 0)), "精良碧霄剑");
    EXPECT_EQ(StrengthenEqItem::nameOf(*piece("金龙盔", 4, 12)), "史诗金龙盔 +12");
}

} // namespace
} // namespace game

/*
 * Checks the words, colours and property names that EquipmentTools gives for a quality or a key.
 * The Chinese texts come from a small language table that SetUp fills, so the language and its
 * rows have to be in place before a lookup.
 */
#include <gtest/gtest.h>

#include "game/common/language/Language.h"
#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using test::record;
using test::table;

class EquipmentToolsTest : public orvane::test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // This static is shared and picks the column of a row, so it has to match the key zh_cn
        // used in the records below.
        Language::language = "zh_cn";
        test::fillTable<CLanguageDBModel>(table({
            {"890255", record({{"zh_cn", "普通"}})},
            {"890256", record({{"zh_cn", "优秀"}})},
            {"890257", record({{"zh_cn", "精良"}})},
            {"890258", record({{"zh_cn", "史诗"}})},
            {"890259", record({{"zh_cn", "传说"}})},
            {"890758", record({{"zh_cn", "攻击"}})},
            {"890759", record({{"zh_cn", "生命"}})},
            {"890760", record({{"zh_cn", "敏捷"}})},
            {"890761", record({{"zh_cn", "防御"}})},
            {"890755", record({{"zh_cn", "暴击"}})},
        }));
    }
};

TEST_F(EquipmentToolsTest, QualitiesHaveTheirWordsAndColours) {
    EXPECT_EQ(EquipmentTools::GetQualityString(EquipmentTools::COMMON), "普通");
    EXPECT_EQ(EquipmentTools::GetQualityString(EquipmentTools::LEGENDARY), "传说");
    // The quality word goes directly before the text, inside the colour tag. With an empty text
    // the word stands alone, as the next check shows.
    EXPECT_EQ(EquipmentTools::GetColorStringByQuality(EquipmentTools::RARE, "青锋剑"),
              "<font color='#0066FF'>精良青锋剑</font>");
    EXPECT_EQ(EquipmentTools::GetColorStringByQuality(1, ""), "<font color='#DDDDDD'>普通</font>");
    EXPECT_EQ(EquipmentTools::GetColorStringByQuality(5, "x"), "<font color='#FF9900'>传说x</font>");
    // Qualities run from 1 to 5, so 0 and 6 lie just outside at either end.
    for (int outside : {0, 6, -1}) {
        EXPECT_EQ(EquipmentTools::GetQualityString(outside), "");
        EXPECT_EQ(EquipmentTools::GetColorStringByQuality(outside, "青锋剑"), "") << "the text is not shown";
    }
}

TEST_F(EquipmentToolsTest, PropertyKeysHaveTheirNamesAndMPStaysPlain) {
    struct Case {
        std::string_view key;
        std::string name;
    };
    // Case counts in a key: MP comes back as itself without a row in the table, while mp is as
    // unknown as speed and gives an empty string.
    for (const Case& c :
         {Case{"attP", "攻击"}, Case{"HP", "生命"}, Case{"agility", "敏捷"}, Case{"defense", "防御"},
          Case{"crit", "暴击"}, Case{"MP", "MP"}, Case{"mp", ""}, Case{"speed", ""}})
        EXPECT_EQ(EquipmentTools::GetValueTypeString(c.key), c.name) << c.key;
}

} // namespace
} // namespace game

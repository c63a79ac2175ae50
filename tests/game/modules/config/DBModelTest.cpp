/*
 * Checks how table models turn raw records into typed rows, and how table keys lead to model
 * classes. The DBModelTest cases build a table by hand, have fillTable() put it into a model, then
 * read rows back by id or as a collection. Conversion follows the type of the row's field, not
 * that of the stored value. A value that cannot be converted costs its own record and leaves an
 * entry in `logged`, while the other records are kept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/modules/config/models/IDType.h"
#include "game/modules/config/models/tables/CAttributeFormulaRatio.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/DBTables.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using test::record;
using test::table;

class DBModelTest : public orvane::test::RegistryFixture {};

struct IntCase {
    rt::Value stored;
    int expected;
};

TEST_F(DBModelTest, AnIntColumnTakesNumbersTextAndNull) {
    // Fractions are cut toward zero, not rounded down: -12.9 gives -12, not -13. Text that is no
    // number gives 0 and does not cost the record.
    for (const IntCase& c : {IntCase{12.9, 12}, IntCase{-12.9, -12}, IntCase{"7", 7}, IntCase{nullptr, 0},
                             IntCase{"seven", 0}, IntCase{true, 1}}) {
        // The row is keyed by the text "1" and found with the integer 1. The record needs no id
        // column for that.
        auto model = test::fillTable<CUnitDBModel>(table({{"1", record({{"moveSpeed", c.stored}})}}));
        EXPECT_EQ(model->getCUnitVo(1)->moveSpeed, c.expected) << c.stored.describe();
    }
}

TEST_F(DBModelTest, NumberStringAndArrayColumnsConvertAsTheirFieldsTake) {
    rt::Value skills = rt::Value::array({200001, 200002});
    // The rows separate the ways a number can be lacking: text that does not parse gives NaN, null
    // gives 0, and an absent column leaves the field at NaN. The checks use isnan() because NaN is
    // unequal to itself.
    auto model = test::fillTable<CAttributeFormulaRatioDBModel>(
        table({{"111", record({{"ratio", "1.5"}, {"id", 111}})},
               {"112", record({{"ratio", "steep"}})},
               {"113", record({{"ratio", nullptr}})},
               {"114", record({{"id", 114}})}}));
    EXPECT_EQ(model->getCAttributeFormulaRatioVo(111)->ratio, 1.5);
    EXPECT_TRUE(std::isnan(model->getCAttributeFormulaRatioVo(112)->ratio));
    EXPECT_EQ(model->getCAttributeFormulaRatioVo(113)->ratio, 0);
    EXPECT_TRUE(std::isnan(model->getCAttributeFormulaRatioVo(114)->ratio)) << "an absent column keeps NaN";

    auto units = test::fillTable<CUnitDBModel>(
        table({{"999991", record({{"icon", 42}, {"resource", nullptr}, {"attatckSkills", skills}})}}));
    rt::Ref<CUnitVo> unit = units->getCUnitVo(999991);
    EXPECT_EQ(unit->icon, "42");
    EXPECT_EQ(unit->resource, "");
    EXPECT_TRUE(unit->attatckSkills == skills) << "the array itself, shared";
    // An absent array column reads as null, not as an empty array.
    EXPECT_TRUE(unit->defenseSkills.isNull());
}

TEST_F(DBModelTest, AColumnWithoutAFieldIsReadableOnlyThroughTheRawRecord) {
    auto model = test::fillTable<CUnitDBModel>(table({{"5", record({{"id", 5}, {"nickname", "Bo"}})}}));
    rt::Ref<CUnitVo> unit = model->getCUnitVo(5);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->data()["nickname"].toString(), "Bo");
    EXPECT_EQ(unit->id, 5);
}

TEST_F(DBModelTest, ABadValueSkipsItsRecordAloneAndSaysWhere) {
    // Record 2 has text where an array belongs, record 3 an array where a number belongs, and
    // record 4 is no record at all. They stand between good ones, so the test also shows that
    // parsing goes on after a failure.
    auto model =
        test::fillTable<CUnitDBModel>(table({{"1", record({{"id", 1}})},
                                             {"2", record({{"id", 2}, {"attatckSkills", "200001"}})},
                                             {"3", record({{"id", 3}, {"moveSpeed", rt::Value::array()}})},
                                             {"4", 17},
                                             {"5", record({{"id", 5}})}}));
    std::vector<int> ids;
    for (const auto& vo : model->getCollection())
        ids.push_back(rt::cast<CUnitVo>(vo)->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 5}));
    EXPECT_FALSE(model->getCUnitVo(2));
    // There is one entry for each skipped record, in table order, so logged[0] belongs to record 2
    // and logged[1] to record 3.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("CUnit"), std::string::npos);
    EXPECT_NE(logged[0].find("record 2"), std::string::npos);
    EXPECT_NE(logged[0].find("attatckSkills"), std::string::npos);
    EXPECT_NE(logged[1].find("moveSpeed"), std::string::npos);
}

TEST_F(DBModelTest, LookupsFindByIntegerOrTextAndCollectionsAreFreshCopies) {
    auto model = test::fillTable<CUnitDBModel>(
        table({{"7", record({{"id", 7}})}, {"5", record({{"id", 5}})}, {"6", record({{"id", 6}})}}));
    // Two missing rows would compare equal as well, which is why the next line checks that the row
    // is there.
    EXPECT_TRUE(model->getById(5) == model->getById("5"));
    EXPECT_TRUE(model->getById(5));
    EXPECT_FALSE(model->getCUnitVo(8));
    EXPECT_FALSE(model->getById(nullptr));

    auto first = model->getCollection();
    // Shortens the returned list alone; if it were the model's own storage, the second call would
    // give 2 rows.
    first.pop_back();
    auto second = model->getCollection();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(rt::cast<CUnitVo>(second[0])->id, 7) << "file order, not sorted";
    EXPECT_EQ(rt::cast<CUnitVo>(second[2])->id, 6);
}

TEST_F(DBModelTest, ParsingAgainEmptiesTheTable) {
    auto model = test::fillTable<CUnitDBModel>(table({{"1", record({{"id", 1}})}}));
    // parse() replaces and does not merge: row 1 goes away although the new table says nothing
    // about it.
    model->parse(table({{"2", record({{"id", 2}})}}));
    EXPECT_FALSE(model->getCUnitVo(1));
    EXPECT_EQ(model->getCollection().size(), 1u);
    EXPECT_EQ(model->tableKey(), "CUnit");
}

TEST(DBTablesTest, EveryTableKeyNamesItsModelByQualifiedName) {
    auto keys = DBTables::keys();
    // Adding or removing a table key changes this count too.
    EXPECT_EQ(keys.size(), 29u);
    for (std::string_view key : keys) {
        const rt::ClassInfo* model = DBTables::modelClassNamed(DBTables::qualifiedModelName(key));
        ASSERT_TRUE(model) << key;
        EXPECT_EQ(model->name(), "game.modules.config.models." + std::string(key) + "DBModel");
        EXPECT_TRUE(model->derivesFrom(rt::classInfo<DBModel>()));
    }
    // An unknown key, and a qualified name without the DBModel ending, both give null instead of
    // throwing.
    EXPECT_FALSE(DBTables::modelClassOf("CNothing"));
    EXPECT_FALSE(DBTables::modelClassNamed("game.modules.config.models.CUnit"));
}

TEST(IDTypeTest, TheKindIsTheIdOverTenThousand) {
    // Integer division drops the last four digits: 110032 gives 11 and 700123 gives 70, while 9999
    // gives 0.
    EXPECT_EQ(IDType::getType(999991), IDType::ROLE);
    EXPECT_EQ(IDType::getType(110032), IDType::PROP_ITEM);
    EXPECT_EQ(IDType::getType(9999), 0);
    EXPECT_EQ(IDType::getType(700123), IDType::EQUIPMENT);
}

} // namespace
} // namespace game

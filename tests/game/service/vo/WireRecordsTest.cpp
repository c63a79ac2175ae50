/*
 * Checks that game records survive the trip through AMF3: typed record to plain object, to bytes,
 * and back to a typed record. The fixture registers the class aliases before a test, because the
 * decoding side picks the C++ type by the alias that an object carries. Most tests go through
 * overTheWire, while the role test encodes hand-built objects directly, as an answer would arrive.
 * Aliases live outside the fixture, so they are cleared after each test.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleMapConfigVO.h"
#include "game/service/RegDataClassCommand.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/BattleVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "game/service/vo/WireRecords.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/ClassAlias.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

class WireRecordsTest : public orvane::test::RegistryFixture {
protected:
    // The base comes first because the command is sent through the registry that it provides.
    // Without the command no alias would be known, and decoded objects would stay plain instead of
    // becoming records.
    void SetUp() override {
        RegistryFixture::SetUp();
        registry().sendCommand<RegDataClassCommand>();
    }
    // Undoes SetUp in reverse, so that no alias registered here is still known to the next test.
    void TearDown() override {
        rt::clearClassAliases();
        RegistryFixture::TearDown();
    }

    /// What the other side reads of a value that we send, and what we read of its answer.
    static rt::Value overTheWire(const rt::Value& value) {
        // toPlain turns typed records into objects that carry the alias as className and the
        // fields as named properties; the writer encodes that form.
        rt::Bytes bytes = rt::Amf3Writer::encode(rt::toPlain(value));
        // The reader yields plain named objects first; recordsFromWire then builds a record for
        // each name that is registered.
        return recordsFromWire(rt::Amf3Reader::decode(bytes));
    }
};

TEST_F(WireRecordsTest, EveryRecordIsRegisteredUnderItsQualifiedName) {
    for (const char* alias :
         {"game.modules.battle.models.vo.BattleMapConfigVO",
          "game.modules.battle.models.vo.BattleMapCfgAdornVO", "game.service.vo.AMF3VO",
          "game.service.vo.HTTPResponseVO", "game.service.vo.StartGameVO", "game.service.vo.EggVO",
          "game.service.vo.RankVO", "game.service.vo.HeartbeatVO"}) {
        // The null assertion must come before name() is read, as an unregistered alias gives no
        // class info. Comparing the name as well catches an alias that leads to another class.
        const rt::ClassInfo* info = rt::classByAlias(alias);
        ASSERT_NE(info, nullptr) << alias;
        EXPECT_EQ(info->name(), alias);
    }
    // Compares addresses, not names: the alias must lead to the very ClassInfo that the C++ type
    // itself uses.
    EXPECT_EQ(rt::classByAlias("game.modules.battle.models.vo.BattleMapConfigVO"),
              &rt::classInfo<BattleMapConfigVO>());
}

TEST_F(WireRecordsTest, ARoleAnswerDecodesIntoARoleWithItsUnitFieldsAndSkills) {
    // As the server writes it: typed objects inside untyped lists.
    rt::Value skill =
        rt::Value::object("game.service.vo.SkillVO").set("id", 31).set("cid", 5001).set("level", 2);
    rt::Value role = rt::Value::object("game.service.vo.RoleVO")
                         .set("id", 7)
                         .set("cunitId", 1001)
                         .set("name", "青云")
                         .set("hp", 850)
                         .set("inBattle", true)
                         .set("skills", rt::Value::array({skill}))
                         .set("roleId", 70)
                         .set("coins", 1200)
                         .set("heroTrainingTime", rt::Date{1.5e12});
    rt::Value answer = rt::Value::object("game.service.vo.HTTPResponseVO")
                           .set("state", 0)
                           .set("data", role)
                           .set("taskList", nullptr);
    // The answer is already made of plain named objects, so toPlain is left out here. One call
    // converts three levels: the response, the role in its data and the skill in the role's list.
    rt::Value decoded = recordsFromWire(rt::Amf3Reader::decode(rt::Amf3Writer::encode(answer)));

    auto response = decoded.as<HTTPResponseVO>();
    ASSERT_TRUE(response);
    auto roleVO = response->data.as<RoleVO>();
    ASSERT_TRUE(roleVO);
    EXPECT_EQ(roleVO->id, 7);
    EXPECT_EQ(roleVO->cunitId, 1001);
    EXPECT_EQ(roleVO->name, "青云");
    EXPECT_EQ(roleVO->hp, 850);
    EXPECT_TRUE(roleVO->inBattle);
    EXPECT_EQ(roleVO->roleId, 70);
    EXPECT_EQ(roleVO->coins, 1200);
    // A date must stay a date and not turn into a bare number; asDate() gives null for another
    // kind of value, so this is asserted before millis is read.
    ASSERT_NE(roleVO->heroTrainingTime.asDate(), nullptr);
    EXPECT_EQ(roleVO->heroTrainingTime.asDate()->millis, 1.5e12);
    // The list holds untyped values, so each element has to be asked for its record type; as<>
    // gives an empty reference if the element was left plain.
    auto firstSkill = roleVO->skills[0].as<SkillVO>();
    ASSERT_TRUE(firstSkill);
    EXPECT_EQ(firstSkill->cid, 5001);
    EXPECT_TRUE(response->taskList.isNull());
}

TEST_F(WireRecordsTest, AnObjectOfAnUnknownAliasStaysPlainAndKeepsItsName) {
    // The outer alias is registered and the inner one is not. The response must still become a
    // record, while its data keeps both the class name and the properties, here prize = 3.
    rt::Value answer = rt::Value::object("game.service.vo.HTTPResponseVO")
                           .set("state", 0)
                           .set("data", rt::Value::object("game.service.vo.LotteryVO").set("prize", 3));
    auto response = overTheWire(answer).as<HTTPResponseVO>();
    ASSERT_TRUE(response);
    ASSERT_TRUE(response->data.isObject());
    EXPECT_EQ(response->data.asObject()->className, "game.service.vo.LotteryVO");
    EXPECT_EQ(response->data["prize"].toInt(), 3);
}

TEST_F(WireRecordsTest, ANumberThatComesAsTextReadsOnlyWhenTheTextIsANumber) {
    // Builds the same answer around different coins values, so that only the kind of that one
    // value varies between the checks.
    auto sale = [](const rt::Value& coins) {
        return rt::Value::object("game.service.vo.ItemSaleResultVO").set("itemId", 41).set("coins", coins);
    };
    EXPECT_EQ(overTheWire(sale(1200)).as<ItemSaleResultVO>()->coins, 1200);
    EXPECT_EQ(overTheWire(sale("1200")).as<ItemSaleResultVO>()->coins, 1200);
    // Text that is no number would be a balance of 0: the answer does not fit its record.
    for (const char* text : {"rubbish", "", "12 coins"}) {
        SCOPED_TRACE(text);
        // Conversion has to fail as a whole rather than yield a partly filled record. "12 coins"
        // shows that leading digits are not enough: the whole text must be a number.
        EXPECT_THROW(overTheWire(sale(text)), rt::DescriptionError);
    }
}

// The keys are checked letter by letter, since the other side looks fields up by these exact
// names. A member renamed to a tidier spelling, or Items put in lower case, would fail here.
TEST_F(WireRecordsTest, RecordsTravelUnderTheServersSpellings) {
    auto user = rt::make<RegUserVO>();
    user->userName = "veteran";
    user->passWords = "secret";
    rt::Value plain = rt::toPlain(rt::Value(user));
    EXPECT_EQ(plain.asObject()->className, "game.service.vo.RegUserVO");
    EXPECT_EQ(plain["passWords"].toString(), "secret");

    auto bag = rt::make<BagDataVO>();
    bag->Items = rt::Value::array();
    EXPECT_TRUE(rt::toPlain(rt::Value(bag))["Items"].isArray());

    auto finish = rt::make<HeroTrainingFinishVO>();
    finish->opponentRoldId = 12;
    EXPECT_EQ(rt::toPlain(rt::Value(finish))["opponentRoldId"].toInt(), 12);
}

// Nests three records, equipment in a list in things in a digging result, to show that both typed
// references and untyped lists are followed in both directions.
TEST_F(WireRecordsTest, RecordsComeBackWhole) {
    auto equipment = rt::make<EquipmentVO>();
    equipment->id = 4;
    equipment->cid = 700101;
    equipment->qty = 1;
    equipment->quality = 3;
    equipment->basic_property1_name = "attP";
    equipment->basic_property1_value = 40;
    auto things = rt::make<GetThingsVO>();
    things->userDiamonds = 25;
    things->bagItemsList = rt::Value::array({rt::Value(equipment)});
    auto digging = rt::make<TreasuresDiggingResultVO>();
    digging->getThingsToBag = things;

    auto back = overTheWire(rt::Value(digging)).as<TreasuresDiggingResultVO>();
    ASSERT_TRUE(back && back->getThingsToBag);
    EXPECT_EQ(back->getThingsToBag->userDiamonds, 25);
    // roleVO was never set, so it must come back as an empty reference and not as a default-made
    // role.
    EXPECT_FALSE(back->getThingsToBag->roleVO);
    auto piece = back->getThingsToBag->bagItemsList[0].as<EquipmentVO>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->cid, 700101);
    EXPECT_EQ(piece->quality, 3);
    EXPECT_EQ(piece->basic_property1_name, "attP");
    EXPECT_EQ(piece->basic_property1_value, 40);

    auto request = rt::make<HTTPRequestVO>();
    auto id = rt::make<IntVO>();
    id->value = 9;
    request->data = id;
    // The quote, comma and dots check that the token passes as raw text, with no escaping or
    // splitting.
    request->token = "k3'9f,v1.0.0";
    auto sent = overTheWire(rt::Value(request)).as<HTTPRequestVO>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->token, "k3'9f,v1.0.0");
    // The request's data is held as a general record reference, so the concrete type is recovered
    // with a cast; it comes out as IntVO only if the alias went along.
    ASSERT_TRUE(rt::cast<IntVO>(sent->data));
    EXPECT_EQ(rt::cast<IntVO>(sent->data)->value, 9);
}

} // namespace
} // namespace game

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/TutorialGifts.h"

namespace practice {
namespace {

constexpr int firstCampaign = 800001;
constexpr int stage1 = 900001;
constexpr int stage2 = 900002;
constexpr int stage3 = 900003;
constexpr int egg = TutorialGifts::tutorialEgg;
/// The hero's head slot is empty at first; the coat is the one piece of quality 3.
constexpr int cap = 700102;
constexpr int highCap = 700112;
constexpr int coat = 700103;
/// The hero's first skill, learnt from level 3.
constexpr int firstSkill = 200002;
constexpr int coatSlot = 3;
constexpr int strengthenCoins = 200;
constexpr int skillCoins = 300;
/// Too little for a level from the two guided stages together, as the fixture counts levels.
constexpr int stageExperience = 30;

rt::Value changeEquipmentVO(int piece) {
    rt::Value vo = rt::Value::object("game.service.vo.ChangeRoleEquipmentVO");
    vo.set("equipmentId", piece);
    vo.set("operation", 1);
    return vo;
}

/// The fixture's data with one campaign of three stages, a cap that a new hero can wear, one above
/// his level, a coat of quality 3 and the rule of the coat's first strengthening.
class TutorialGiftsTest : public GameFixture {
protected:
    void SetUp() override {
        rt::Value set = tables();
        set.set("CCampaign", table({record({{"id", firstCampaign},
                                            {"order", 1},
                                            {"stages", texts({"900001", "900002", "900003"})}})}));
        set.set("CStage", table({stageRow(stage1), stageRow(stage2), stageRow(stage3)}));
        rt::Value pieces = set["CEquipmentItem"];
        for (auto [id, quality, slot, level] :
             {std::tuple{cap, 2, 2, 1}, std::tuple{highCap, 2, 2, 30}, std::tuple{coat, 3, coatSlot, 1}})
            pieces.set(std::to_string(id), record({{"id", id},
                                                   {"quality", quality},
                                                   {"type", slot},
                                                   {"useRoleType", hero},
                                                   {"useRoleLevel", level},
                                                   {"baseProp1", "defense"}}));
        set.set("CEquipmentItem", pieces);
        set.set("CEquipmentStrengthenRule", table({record({{"id", coatSlot * 100},
                                                           {"type", coatSlot},
                                                           {"level", 0},
                                                           {"coins", strengthenCoins},
                                                           {"items", texts({"110021:1"})}})}));
        writeContent(set);
        startServer(":memory:");
    }

    static rt::Value stageRow(int id) {
        return record({{"id", id},
                       {"campaignId", firstCampaign},
                       {"mapUrl", "stage_" + std::to_string(id)},
                       {"experience", stageExperience},
                       {"energy", 6}});
    }
    rt::Value win(int stage) {
        rt::Value vo = rt::Value::object("game.service.vo.BattleFinishVO");
        vo.set("campaignCid", firstCampaign);
        vo.set("stageCid", stage);
        vo.set("rewards", rt::Value::array());
        vo.set("killWaves", rt::Value::array());
        vo.set("win", 3);
        return call("BattleFinish", vo);
    }
    /// The cids of the pieces and stacks that a battle's answer brought, a stack by its gain.
    static std::vector<int> broughtCids(const rt::Value& answer) {
        const rt::Value& list = answer["data"]["getThings"]["bagItemsList"];
        std::vector<int> cids;
        for (std::size_t i = 0; i < list.size(); ++i)
            cids.push_back(list[i]["cid"].toInt());
        std::ranges::sort(cids);
        return cids;
    }
    Role role() { return *roles().role(*roles().roleOfSession(token)); }
    std::optional<ItemRow> held(int cid) {
        for (const ItemRow& item : roles().itemsOf(role().id))
            if (item.cid == cid && !item.worn)
                return item;
        return std::nullopt;
    }
};

// Each step of the tutorial is played on the server as the client plays it, with only what the
// server gave: the egg is hatched, the cap put on, a spare fed, the coat strengthened and a skill
// raised, none of them refused.
TEST_F(TutorialGiftsTest, EachStepFindsWhatItNeedsFromTheNewRoleOnAndNothingComesTwice) {
    rt::Value start = enter("mira");
    const rt::Value& eggs = start["data"]["bagDataVO"]["eggs"];
    ASSERT_EQ(eggs.size(), 1u) << "the egg that the tutorial battle's victory shows";
    EXPECT_EQ(eggs[0]["cid"].toInt(), egg);
    EXPECT_EQ(state(call("EggHatch", intVO(eggs[0]["id"].toInt()))), ServerState::success);

    rt::Value first = win(stage1);
    ASSERT_EQ(state(first), ServerState::success);
    EXPECT_EQ(broughtCids(first), std::vector<int>{cap}) << "the lowest piece for the empty slot";
    ASSERT_TRUE(held(cap));
    EXPECT_EQ(state(call("RoleChangeEquipment", changeEquipmentVO(static_cast<int>(held(cap)->id)))),
              ServerState::success);
    EXPECT_EQ(broughtCids(win(stage1)), std::vector<int>{}) << "a stage won again brings nothing more";

    const int coinsBefore = role().coins;
    rt::Value second = win(stage2);
    ASSERT_EQ(state(second), ServerState::success);
    EXPECT_EQ(broughtCids(second), (std::vector<int>{stone, weapon, coat}));
    EXPECT_EQ(role().coins - coinsBefore, strengthenCoins + skillCoins);
    EXPECT_EQ(held(stone)->qty, 2) << "one for the strengthening, one for the skill";
    EXPECT_EQ(role().level, 3) << "where the first skill is learnt and can rise";
    EXPECT_TRUE(held(weapon)) << "an unworn piece for the beast to eat";

    EXPECT_EQ(state(call("EquipmentStrengthen", intVO(static_cast<int>(held(coat)->id)))),
              ServerState::success);
    std::vector<SkillRow> skills = roles().skillsOf(role().id, 0);
    auto skill = std::ranges::find(skills, firstSkill, &SkillRow::cid);
    ASSERT_NE(skill, skills.end());
    EXPECT_EQ(state(call("SkillUpgrade", intVO(static_cast<int>(skill->id)))), ServerState::success);
    EXPECT_EQ(role().coins, coinsBefore) << "the two steps spent what the gift gave";

    EXPECT_EQ(broughtCids(win(stage2)), std::vector<int>{});
    EXPECT_EQ(broughtCids(win(stage3)), std::vector<int>{}) << "a stage past the tutorial";
}

// A role that wears a piece in every slot that it may fill at its level gets no piece for the bag
// step: putting one on would only swap.
TEST_F(TutorialGiftsTest, TheBagStepGivesOnlyForASlotLeftEmpty) {
    enter("mira");
    roles().addItem(ItemRow{0, role().id, cap, 1, true, 0});
    roles().addItem(ItemRow{0, role().id, coat, 1, true, 0});
    rt::Value answer = win(stage1);
    ASSERT_EQ(state(answer), ServerState::success);
    EXPECT_EQ(broughtCids(answer), std::vector<int>{});
}

} // namespace
} // namespace practice

// The road of the skills window on the built content: the veteran opens it from the hub beside the
// property pane, looks at the learnt and the locked slots and their tips, chooses a skill and reads
// the cost of its next level, upgrades it (the slot shows the new level, the unlock plays, coins and
// stones agree with the server) and is refused the next step when his coins run short. A new role
// of level 10 sees the skills it will learn locked and is guided to its first upgrade; one of level
// 1, with nothing learnt, is not held by the guide. The window is looked at on the screens the game
// is played on.

#include <gtest/gtest.h>

#include "game/common/language/Language.h"
#include "tests/journeys/support/SkillSteps.h"
#include "tools/server/ServerState.h"

namespace journeys {
namespace {

/// Enough for one step of a level-5 skill (1500) and short of the next (1800).
constexpr int COINS_FOR_ONE_STEP = 2000;
/// A level at which the warrior has learnt two of his attack skills and not the others.
constexpr int LEARNT_TWO_LEVEL = 10;
constexpr int STONES_OF_A_NEW_ROLE = 3;
/// The text of the server's refusal for too few coins.
constexpr int NOT_ENOUGH_COINS_TEXT = 891818;

class SkillsJourney : public SkillSteps {
protected:
    /// The veteran with only the coins given, in the hub.
    void enterWithCoins(int coins, int width = 1280, int height = 768) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.width = width;
        options.height = height;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        giveTheVeteranCoins(coins);
        startTheRole();
    }
    static void passEveryKeyPointButTheSkills(practice::RoleStore& roles, int role) {
        for (const char* keyPoint : {"rookieBattle", "beastGuide1", "beastGuide2", "bagGuide", "bagGuideQuit",
                                     "beastGuide3", "beastGuide4", "strengthenGuide", "firstCampaignBattle",
                                     "secondCampaignBattle", "new3rdBattleSkill", "new4thBattleSkill"})
            roles.saveKeyPoint(role, keyPoint);
    }
    /// The first locked slot, or -1.
    int firstLockedSlot() {
        for (int index = 0; index < game::SkillViewComp::SLOT_COUNT; ++index)
            if (skillSlot(index).skill() && !skillSlot(index).owned())
                return index;
        return -1;
    }
};

TEST_F(SkillsJourney, TheVeteranUpgradesASkillAndIsRefusedTheNextStepWhenHisCoinsRunShort) {
    ASSERT_NO_FATAL_FAILURE(enterWithCoins(COINS_FOR_ONE_STEP));
    ASSERT_NO_FATAL_FAILURE(openTheSkills());
    checkTheSlots();
    shot("skills-window");
    expectCoinsAndStonesAgree();

    ASSERT_TRUE(skillSlot(0).owned()) << "the first attack skill is learnt";
    EXPECT_EQ(firstLockedSlot(), -1) << "at level 30 every skill of the class is learnt";
    checkAnOwnedSlotsTip(0, "skills-tip");

    chooseSlot(4);
    ASSERT_TRUE(skillSlot(4).owned()) << "the defence skill is learnt at level 30";
    checkTheCostOf(4);
    chooseSlot(0);
    checkTheCostOf(0);
    shot("skills-cost");

    const int level = skillSlot(0).skill()->level;
    driver->tap("mcSkill.bnUpgrade");
    driver->frames(4);
    EXPECT_TRUE(unlockPlaysOver(0)) << "the unlock plays once the answer has come";
    driver->frames(ANSWER_FRAMES);
    checkTheUpgradeOf(0, level);
    expectCoinsAndStonesAgree();
    EXPECT_EQ(serverRole().coins, COINS_FOR_ONE_STEP - 1500);
    checkTheCostOf(0);
    EXPECT_FALSE(unlockPlaysOver(0)) << "the unlock leaves the slot at its end";

    tapUpgrade();
    checkTheRefusal(NOT_ENOUGH_COINS_TEXT);
    EXPECT_EQ(serverRoles().skill(skillSlot(0).skill()->id)->level, level + 1) << "nothing rises";
    EXPECT_EQ(textOf(skillSlot(0).txtLevel), "LV:" + std::to_string(level + 1));
    expectCoinsAndStonesAgree();

    closeTheSkills();
    ASSERT_NO_FATAL_FAILURE(openTheSkills());
    checkTheSlots();
    closeTheSkills();
}

// A role of level 10 that has not upgraded a skill yet: the skills it will learn are locked, and the
// guide points at the upgrade button, whose tap asks for the first skill and passes the key point.
TEST_F(SkillsJourney, ANewRoleSeesItsLockedSkillsAndIsGuidedToItsFirstUpgrade) {
    enterAsANewRole([](practice::RoleStore& roles, int role) {
        passEveryKeyPointButTheSkills(roles, role);
        practice::Role row = roles.role(role).value();
        row.level = LEARNT_TWO_LEVEL;
        row.coins = COINS_FOR_ONE_STEP;
        roles.saveRole(row);
        roles.addItem(practice::ItemRow{0, role, STRENGTHENING_STONE, STONES_OF_A_NEW_ROLE, false, 0});
    });
    ASSERT_NO_FATAL_FAILURE(openTheSkills());
    checkTheSlots();
    const int locked = firstLockedSlot();
    ASSERT_GE(locked, 0) << "a level-10 role has skills still to learn";
    EXPECT_TRUE(guideShown()) << "the guide points at the upgrade";
    checkTheCostOf(0);
    shot("skills-guided");

    // Only where the guide points.
    const int level = skillSlot(0).skill()->level;
    tapUpgrade();
    checkTheUpgradeOf(0, level);
    EXPECT_TRUE(serverKeyPointSaved("SkillUpgrade"));
    EXPECT_FALSE(guideShown()) << "the step is done";
    expectCoinsAndStonesAgree();

    checkALockedSlotsTip(locked, "skills-locked-tip");
    chooseSlot(locked);
    EXPECT_EQ(skillPanel().selectedSlot().get(), &skillSlot(0)) << "a locked slot is not chosen";
    checkTheCostOf(0);
    closeTheSkills();

    // Back in again, the guide leads no more.
    ASSERT_NO_FATAL_FAILURE(openTheSkills());
    EXPECT_FALSE(guideShown());
    closeTheSkills();
}

// A role that has learnt no skill of its class yet has nothing to upgrade: the guide does not hold
// it at the upgrade button, and the back button takes it out.
TEST_F(SkillsJourney, ARoleWithNothingLearntIsNotHeldByTheGuide) {
    enterAsANewRole([](practice::RoleStore& roles, int role) { passEveryKeyPointButTheSkills(roles, role); });
    ASSERT_NO_FATAL_FAILURE(openTheSkills());
    checkTheSlots();
    EXPECT_EQ(firstLockedSlot(), 0) << "a level-1 warrior has learnt none of his class's skills";
    EXPECT_FALSE(skillPanel().selectedSlot());
    EXPECT_FALSE(guideShown());
    EXPECT_EQ(textOf(skillPanel().txtGold), "0");
    EXPECT_TRUE(skillPanel().listUpItems->allItems().empty());
    shot("skills-nothing-learnt");
    tapUpgrade();
    EXPECT_FALSE(sent("SkillUpgrade")) << "nothing to ask for";
    closeTheSkills();
}

TEST_F(SkillsJourney, TheWindowFitsTheScreensTheGameIsPlayedOn) {
    struct Screen {
        int width;
        int height;
    };
    for (const Screen& screen : {Screen{1024, 768}, Screen{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        ASSERT_NO_FATAL_FAILURE(enterWithCoins(COINS_FOR_ONE_STEP, screen.width, screen.height));
        ASSERT_NO_FATAL_FAILURE(openTheSkills());
        rt::Rectangle bounds = skillWindow().body()->getBounds(nullptr);
        EXPECT_GE(bounds.x, 0);
        EXPECT_LE(bounds.x + bounds.width, screen.width);
        EXPECT_GE(bounds.y, 0);
        EXPECT_LE(bounds.y + bounds.height, screen.height);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        shot("skills-window-" + size);
        checkAnOwnedSlotsTip(0, "skills-tip-" + size);
        closeTheSkills();
        driver.reset();
    }
}

} // namespace
} // namespace journeys

// The road of strengthening equipment as the veteran: open the window from the hub, see the pieces
// of quality 3 and above with the worn one first, choose one and read its cost and preview,
// strengthen it twice, be refused a step short of a material, and strengthen a piece up to the
// role's level, after which the window drops it. A new role with nothing to strengthen sees an
// empty list, and the window is looked at on the screens the game is played on.

#include <gtest/gtest.h>

#include "game/common/components/QBubbleText.h"
#include "game/common/utils/Calculator.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "tests/journeys/support/StrengthenSteps.h"
#include "tools/server/RoleStore.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace journeys {
namespace {

// The veteran's pieces of the sample content.
constexpr int STRENGTHEN_SWORD = 700161;
constexpr int HELM = 700202;
constexpr int ARMOUR = 700203;
constexpr int BRACERS = 700124;
constexpr int STRENGTHEN_STONE = 110021;
constexpr int STARDUST = 110024;
/// A role above the sample's last rule, and a strengthen level that no rule of the sword's slot has.
constexpr int TOP_ROLE_LEVEL = 40;
constexpr int TOP_RULE_LEVEL = 30;
/// Longer than a bubble stays.
constexpr int STRENGTHEN_BUBBLE_FRAMES = 40;

class StrengthenJourney : public StrengthenSteps {
protected:
    /// The bag id of the veteran's piece of that static id.
    int pieceOf(int cid) {
        for (const rt::Ref<game::EquipmentVO>& piece : bagModel().getEqForStrengthen())
            if (piece->cid == cid)
                return piece->id;
        ADD_FAILURE() << "the veteran has no piece " << cid;
        return 0;
    }
    int levelOf(int pieceId) { return serverLevels()[pieceId]; }
    std::size_t requestsSent() { return driver->requests().size(); }
};

TEST_F(StrengthenJourney, TheVeteranStrengthensAPieceTwiceIsRefusedWhenShortAndStopsAtHisLevel) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    ASSERT_NO_FATAL_FAILURE(openStrengthening());
    game::StrengthenWindow& window = strengthenWindow();

    // The list: every piece of quality 3 and above, the worn one first.
    std::vector<rt::Ref<game::EquipmentVO>> pieces = listedPieces();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.front()->cid, BRACERS);
    EXPECT_TRUE(pieces.front()->isWear);
    for (const rt::Ref<game::EquipmentVO>& piece : pieces)
        EXPECT_GE(piece->quality, game::BagModel::STRENGTHEN_MIN_QUALITY) << piece->cid;
    EXPECT_EQ(panelText(window.txtHasName), "");
    EXPECT_EQ(panelText(window.txtGold), "");
    expectAllAgree("opened");
    shot("strengthen-list");

    // The button with nothing chosen only says so.
    std::size_t sent = requestsSent();
    pressStrengthen();
    EXPECT_EQ(requestsSent(), sent) << "nothing is sent";

    // The sword, never strengthened: its cost, names now and after, and the advanced preview.
    const int sword = pieceOf(STRENGTHEN_SWORD);
    ASSERT_NO_FATAL_FAILURE(choosePiece(sword));
    ASSERT_TRUE(window.chosenPiece());
    EXPECT_EQ(window.chosenPiece()->id, sword);
    EXPECT_EQ(panelText(window.txtGold), "200");
    EXPECT_EQ(panelText(window.txtHasName), "精良碧霄剑+0");
    EXPECT_EQ(panelText(window.txtNextName), "精良碧霄剑+1");
    EXPECT_EQ(panelText(window.txtHasProperty2), "攻击：+36\n");
    EXPECT_EQ(panelText(window.txtNextProperty2),
              "攻击：+" + std::to_string(36 + game::Calculator::calcStrengthValue("attP", 0)) + "\n");
    EXPECT_TRUE(window.mcUp1->visible());
    EXPECT_FALSE(window.mcUp2->visible());
    EXPECT_TRUE(window.mcItem1->data().isNothing()) << "one material, one cell";
    expectAllAgree("the sword chosen");
    shot("strengthen-sword");

    // Two steps: each answer's bubble, the new level in the names and the row, and the same
    // coins and materials everywhere.
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        driver->frames(STRENGTHEN_BUBBLE_FRAMES);
        std::size_t bubbles = game::QBubbleText::liveCount();
        pressStrengthen();
        EXPECT_GT(game::QBubbleText::liveCount(), bubbles) << "the success bubble";
        EXPECT_EQ(levelOf(sword), step);
        ASSERT_TRUE(window.chosenPiece()) << "the piece stays chosen";
        EXPECT_EQ(window.chosenPiece()->strengthenLevel, step);
        EXPECT_EQ(panelText(window.txtHasName), "精良碧霄剑+" + std::to_string(step));
        EXPECT_EQ(panelText(window.txtNextName), "精良碧霄剑+" + std::to_string(step + 1));
        rt::Ref<orvane::ListItem> row = rowOf(sword);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->data().as<game::EquipmentVO>()->strengthenLevel == step);
        expectAllAgree("after a step");
    }
    shot("strengthen-sword-twice");

    // The helm needs stardust, which the veteran lacks: the cell is red, the server refuses with
    // its state's text, and nothing changes.
    const int helm = pieceOf(HELM);
    ASSERT_NO_FATAL_FAILURE(choosePiece(helm));
    ASSERT_FALSE(window.mcItem2->data().isNothing()) << "three materials";
    EXPECT_EQ(window.mcItem2->txtQty->text(), "0/1");
    EXPECT_NE(window.mcItem2->txtQty->htmlText().find(game::ExpendListItem::SHORT_COLOR), std::string::npos);
    EXPECT_NE(window.mcItem0->txtQty->htmlText().find(game::ExpendListItem::ENOUGH_COLOR), std::string::npos);
    EXPECT_TRUE(window.mcHasCjsx->visible()) << "the helm's super property";
    Holdings before = serverHoldings();
    driver->frames(STRENGTHEN_BUBBLE_FRAMES);
    shot("strengthen-helm-short");
    pressStrengthen();
    EXPECT_EQ(driver->text("KUI_MsgBoxUI.txtContent"), "材料不足。");
    shot("strengthen-helm-refused");
    ASSERT_NO_FATAL_FAILURE(dismissTheAlert());
    EXPECT_EQ(serverHoldings(), before);
    EXPECT_EQ(levelOf(helm), 12);
    EXPECT_EQ(window.chosenPiece()->id, helm) << "the panel keeps showing the same step";
    EXPECT_EQ(panelText(window.txtHasName), "史诗金龙盔+12");
    expectAllAgree("refused");

    // The armour is a step below the role's level: the step succeeds, then the window says that
    // the role's level is reached and drops the piece, so that the button spends nothing more.
    const int armour = pieceOf(ARMOUR);
    ASSERT_NO_FATAL_FAILURE(choosePiece(armour));
    EXPECT_EQ(panelText(window.txtHasName), "传说九天金龙护心宝甲·镇岳+29");
    EXPECT_FALSE(window.mcItem1->data().isNothing());
    EXPECT_TRUE(window.mcItem2->data().isNothing()) << "a rule of two materials leaves the third cell empty";
    shot("strengthen-long-name");
    driver->frames(STRENGTHEN_BUBBLE_FRAMES);
    std::size_t bubbles = game::QBubbleText::liveCount();
    pressStrengthen();
    EXPECT_GT(game::QBubbleText::liveCount(), bubbles) << "the success bubble first";
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0) << "the alert waits for the bubble";
    EXPECT_FALSE(window.chosenPiece()) << "the piece is dropped at once";
    EXPECT_EQ(levelOf(armour), 30);
    EXPECT_EQ(rowOf(armour)->data().as<game::EquipmentVO>()->strengthenLevel, 30);
    driver->frames(STRENGTHEN_BUBBLE_FRAMES);
    EXPECT_EQ(driver->text("KUI_MsgBoxUI.txtContent"), "装备的强化等级不能超过角色等级，请先提升角色等级。");
    shot("strengthen-role-level");
    ASSERT_NO_FATAL_FAILURE(dismissTheAlert());
    EXPECT_FALSE(window.chosenPiece());
    EXPECT_EQ(panelText(window.txtHasName), "");
    EXPECT_EQ(panelText(window.txtGold), "");
    EXPECT_TRUE(window.mcItem0->data().isNothing());
    expectAllAgree("at the role's level");
    sent = requestsSent();
    pressStrengthen();
    EXPECT_EQ(requestsSent(), sent) << "the dropped piece is not spent on";
    ASSERT_NO_FATAL_FAILURE(choosePiece(armour));
    EXPECT_EQ(driver->text("KUI_MsgBoxUI.txtContent"), "装备的强化等级不能超过角色等级，请先提升角色等级。");
    ASSERT_NO_FATAL_FAILURE(dismissTheAlert());
    EXPECT_FALSE(window.chosenPiece());

    // A piece without advanced properties shows its base line alone.
    ASSERT_NO_FATAL_FAILURE(choosePiece(pieceOf(BRACERS)));
    EXPECT_NE(panelText(window.txtHasProperty1), "");
    EXPECT_EQ(panelText(window.txtHasProperty2), "");
    EXPECT_FALSE(window.mcUp1->visible());
    EXPECT_FALSE(window.mcHasJpsx->visible());

    // Leaving and coming back starts again with nothing chosen and the list from the bag.
    ASSERT_NO_FATAL_FAILURE(closeStrengthening());
    ASSERT_NO_FATAL_FAILURE(openStrengthening());
    EXPECT_FALSE(window.chosenPiece());
    EXPECT_EQ(listedPieces().size(), 4u);
    EXPECT_EQ(rowOf(sword)->data().as<game::EquipmentVO>()->strengthenLevel, 2);
    EXPECT_EQ(serverHoldings().bag[STARDUST], 0);
    EXPECT_LT(serverHoldings().bag[STRENGTHEN_STONE], 20);
    expectAllAgree("opened again");
}

// Above the sample's rules: a role of level 40 whose sword stands at 30, where no rule goes on.
TEST_F(StrengthenJourney, APieceAtTheTopOfItsRulesIsToldSoAndNeverSpentOn) {
    drive::Driver::Options options = JourneyFixture::journeyOptions();
    options.content = builtContent();
    driver = std::make_unique<drive::Driver>(options);
    ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
    practice::RoleStore roles(driver->server()->store());
    practice::Role veteran = roles.rolesOf(driver->server()->store().findAccount(VETERAN)->id).front();
    veteran.level = TOP_ROLE_LEVEL;
    roles.saveRole(veteran);
    for (const practice::ItemRow& item : roles.itemsOf(veteran.id))
        if (item.cid == STRENGTHEN_SWORD)
            roles.setStrengthenLevel(item.id, TOP_RULE_LEVEL);
    startTheRole();
    ASSERT_NO_FATAL_FAILURE(openStrengthening());

    const int sword = pieceOf(STRENGTHEN_SWORD);
    ASSERT_NO_FATAL_FAILURE(choosePiece(sword));
    EXPECT_EQ(driver->text("KUI_MsgBoxUI.txtContent"), "这件装备已强化到最高等级。");
    shot("strengthen-top-level");
    ASSERT_NO_FATAL_FAILURE(dismissTheAlert());
    EXPECT_FALSE(strengthenWindow().chosenPiece());
    EXPECT_EQ(panelText(strengthenWindow().txtHasName), "");
    std::size_t sent = requestsSent();
    pressStrengthen();
    EXPECT_EQ(requestsSent(), sent);
    EXPECT_EQ(levelOf(sword), TOP_RULE_LEVEL);
    // The next piece is drawn as before.
    ASSERT_NO_FATAL_FAILURE(choosePiece(pieceOf(HELM)));
    EXPECT_EQ(panelText(strengthenWindow().txtHasName), "史诗金龙盔+12");
}

// A new role whose next key point is strengthening, with a piece of quality 3 and the stone its
// first step needs: the guide points at the first row, then at the button, and the step's key
// point is stored on the server.
TEST_F(StrengthenJourney, TheTutorialLeadsANewRoleThroughItsFirstStep) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole([](practice::RoleStore& roles, int role) {
        for (const char* keyPoint :
             {"rookieBattle", "beastGuide1", "beastGuide2", "bagGuide", "bagGuideQuit", "beastGuide3",
              "beastGuide4", "firstCampaignBattle", "secondCampaignBattle"})
            roles.saveKeyPoint(role, keyPoint);
        roles.addItem(practice::ItemRow{0, role, STRENGTHEN_SWORD, 1, false, 0});
        roles.addItem(practice::ItemRow{0, role, STRENGTHEN_STONE, 2, false, 0});
    }));
    ASSERT_NO_FATAL_FAILURE(openStrengthening());
    game::RookieGuideModel& guide = *registry().fetchModel<game::RookieGuideModel>();
    EXPECT_TRUE(guide.isCurrentGuide(game::StrengthenWindow::GUIDE_SELECT_ITEM));
    shot("strengthen-guide-choose");

    ASSERT_NO_FATAL_FAILURE(choosePiece(pieceOf(STRENGTHEN_SWORD)));
    ASSERT_TRUE(strengthenWindow().chosenPiece()) << "the guide lets the first row be tapped";
    driver->frames(4);
    EXPECT_TRUE(guide.isCurrentGuide(game::StrengthenWindow::GUIDE_CLICK_START));
    shot("strengthen-guide-start");

    pressStrengthen();
    EXPECT_EQ(levelOf(pieceOf(STRENGTHEN_SWORD)), 1) << "the guide lets the button be tapped";
    EXPECT_FALSE(guide.currentGuide());
    practice::RoleStore roles(driver->server()->store());
    std::vector<std::string> keyPoints = roles.keyPointsOf(serverRole().id);
    EXPECT_NE(std::find(keyPoints.begin(), keyPoints.end(), "strengthenGuide"), keyPoints.end());
    EXPECT_TRUE(guide.isGuideKLeyPointCompleted("strengthenGuide"));
    expectAllAgree("after the guided step");
}

TEST_F(StrengthenJourney, ANewRoleWithNothingToStrengthenSeesAnEmptyList) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole({"rookieBattle", "beastGuide1", "beastGuide2", "bagGuide",
                                             "bagGuideQuit", "beastGuide3", "beastGuide4", "strengthenGuide",
                                             "SkillUpgrade", "firstCampaignBattle", "secondCampaignBattle"}));
    ASSERT_NO_FATAL_FAILURE(openStrengthening());
    EXPECT_TRUE(listedPieces().empty()) << "the starting weapon is of quality 1";
    std::size_t sent = requestsSent();
    pressStrengthen();
    EXPECT_EQ(requestsSent(), sent);
    shot("strengthen-empty");
}

TEST_F(StrengthenJourney, TheWindowFitsTheScreensTheGameIsPlayedOn) {
    struct Screen {
        int width;
        int height;
    };
    for (Screen screen : {Screen{1024, 768}, Screen{2340, 1080}}) {
        SCOPED_TRACE(screen.width);
        screenHeight = screen.height;
        ASSERT_NO_FATAL_FAILURE(enterTheHub(builtContent(), screen.width));
        ASSERT_NO_FATAL_FAILURE(openStrengthening());
        ASSERT_NO_FATAL_FAILURE(choosePiece(pieceOf(HELM)));
        rt::Rectangle body = strengthenWindow().bg->getBounds(nullptr);
        EXPECT_GE(body.x, 0);
        EXPECT_LE(body.x + body.width, screen.width);
        EXPECT_GE(body.y, 0);
        EXPECT_LE(body.y + body.height, screen.height);
        shot("strengthen-" + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        driver.reset();
        rt::Object::collect();
    }
}

} // namespace
} // namespace journeys

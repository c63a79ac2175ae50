/*
 * Drives the beast window from its plain rules up to whole answer round trips. Most tests take the
 * same path: holding() fills the bag and the beasts, open() shows the window, select() or a tap on
 * the stage acts on it, and a back command plays the server's answer. For a hatch or a release the
 * test changes the models itself before it sends that command. After a tap or a command the test
 * advances some frames, then reads the list, the pane, the buttons and the commands sent.
 */
#include <gtest/gtest.h>

#include "game/modules/beast/commands/BeastBackCommands.h"
#include "game/modules/beast/views/BeastReleaseConfirmView.h"
#include "game/modules/rookieGuide/RookieGuideModule.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "tests/game/modules/beast/views/BeastFixture.h"

namespace game {
namespace {

using test::BeastFixture;

// The cases fit a cap of ten levels per quality that must be met exactly. Level 20 at quality 2 is
// capped, while level 25 at quality 2 lies past 20 and still counts as uncapped, so a check for
// "at least" would fail here.
TEST(BeastPaneWindowRulesTest, ABeastAtItsEvolutionCapEvolvesAndAnyOtherIsFed) {
    struct Case {
        int level, quality;
        bool cap;
    };
    for (const Case& c : {Case{10, 1, true}, Case{20, 2, true}, Case{50, 5, true}, Case{20, 3, false},
                          Case{25, 2, false}, Case{10, 2, false}, Case{1, 1, false}}) {
        UnitVO beast;
        beast.level = c.level;
        beast.quality = c.quality;
        EXPECT_EQ(BeastPaneWindow::isAtEvolutionCap(beast), c.cap) << c.level << "/" << c.quality;
    }
}

// Three gifts stand 113 apart around 163, which is also the place of a single gift. Four gifts
// start at 0 with a step of 105, which puts the last at 3 * 105 = 315. The positions are compared
// as exact doubles, so a different rounding fails too.
TEST(BeastReleasePaneRulesTest, UpToThreeGiftsAreCentredInTheRowAndMoreStartAtItsLeft) {
    struct Case {
        int count;
        std::vector<double> xs;
    };
    for (const Case& c :
         {Case{1, {163}}, Case{2, {108, 228}}, Case{3, {50, 163, 276}}, Case{4, {0, 105, 210, 315}}}) {
        std::vector<double> xs;
        for (int i = 0; i < c.count; ++i)
            xs.push_back(BeastReleasePane::giftX(i, c.count));
        EXPECT_EQ(xs, c.xs) << c.count << " gifts";
    }
}

class BeastPaneWindowTest : public BeastFixture {};

TEST_F(BeastPaneWindowTest, EggsComeFirstThenTheBeastsAndTheFirstEntryIsChosen) {
    // The arguments of beast() are id, level, quality, whether it is in battle, and kind. One egg
    // stack takes one entry whatever its count, so these records make 1 + 3 = 4 entries.
    holding({egg(30, FIRE_EGG, 2)}, {beast(5, 25, 2, true), beast(6, 20, 2), beast(7, 20, 3, false, DRAGON)});
    open();
    ASSERT_EQ(window->listBeast->numItems(), 4);
    EXPECT_EQ(textOf(entry(0).txtQty), "×2");
    EXPECT_FALSE(entry(0).mcIsBattle->visible());
    EXPECT_EQ(frameOf(entry(0).mcBg), 1) << "an egg stands on the neutral frame";
    EXPECT_EQ(textOf(entry(1).txtQty), "");
    EXPECT_TRUE(entry(1).mcIsBattle->visible());
    EXPECT_FALSE(entry(2).mcIsBattle->visible());
    EXPECT_EQ(frameOf(entry(3).mcBg), 3) << "a beast's own quality, not its kind's";

    // Nothing has been selected by the test yet, so this is the window's own choice on opening. An
    // egg is chosen, and the two getters exclude each other: whichever kind of record is chosen,
    // the other getter gives nothing.
    EXPECT_EQ(window->listBeast->selectedIndex(), 0);
    EXPECT_EQ(window->getCurrentEgg(), bag->bagData()->eggs[0].as<BagItemVO>());
    EXPECT_FALSE(window->getCurrentBeast());
    EXPECT_EQ(textOf(pane()->txtName), "火焰蛋");
    EXPECT_EQ(label(window->bnActionState), "孵化");
    EXPECT_FALSE(window->bnJoinBattle->visible());
    EXPECT_FALSE(window->bnRelease->visible());

    struct Case {
        int index;
        const char* action;
        const char* join;
        const char* inBattle;
    };
    // Entry 1 is level 25 at quality 2, not at a cap, so it is fed; being in battle, its join
    // button offers rest. Entry 2 is level 20 at quality 2, exactly at its cap, so it evolves.
    // Entry 3 has the same level at quality 3, whose cap would be 30, so it is fed again.
    for (const Case& c :
         {Case{1, "喂养", "休息", "出战中"}, Case{2, "进化", "出战", ""}, Case{3, "喂养", "出战", ""}}) {
        select(c.index);
        // The egg holds index 0, so the beasts' own index runs one behind the list's.
        EXPECT_EQ(window->getCurrentBeast(), main->beasts()[c.index - 1]) << c.index;
        EXPECT_FALSE(window->getCurrentEgg());
        EXPECT_EQ(label(window->bnActionState), c.action) << c.index;
        EXPECT_EQ(label(window->bnJoinBattle), c.join) << c.index;
        EXPECT_EQ(textOf(pane()->txtIsBattle), c.inBattle) << c.index;
        EXPECT_TRUE(window->bnJoinBattle->visible());
        EXPECT_TRUE(window->bnRelease->visible()) << "a beast may be released";
    }
    // The loop leaves entry 3 chosen, so the pane still shows beast 7, the dragon of quality 3.
    EXPECT_EQ(textOf(pane()->txtName), "琉璃龙") << "the kind's name";
    EXPECT_EQ(textOf(pane()->txtAttP), "107");
    EXPECT_EQ(textOf(pane()->txtHP), "2007");
    EXPECT_EQ(pane()->mcQuality->shown(), 3);
}

TEST_F(BeastPaneWindowTest, TheBarReadsTheLevelsRowsAsRunningTotals) {
    // expLineOf() gets its unit as an argument, so the window can stay empty; it is opened just to
    // have a pane.
    holding({}, {});
    open();
    struct Case {
        int level, quality, exp;
        const char* text;
        int percent;
    };
    // The percentage is cut, not rounded: 30/120 gives 25, and 999/1000 is 99.9 but shows 99.
    // Level 20 at quality 2 is at its cap and reads MAX with a full bar, whatever its experience.
    // Experience beyond the level's total, 400 of 180, keeps its true text while the bar stops at
    // 100.
    for (const Case& c : {Case{1, 1, 30, "LV:1    EXP 30/120", 25}, Case{2, 1, 90, "LV:2    EXP 90/180", 50},
                          Case{25, 3, 999, "LV:25    EXP 999/1000", 99}, Case{20, 2, 0, "LV:20    MAX", 100},
                          Case{2, 1, 400, "LV:2    EXP 400/180", 100}}) {
        rt::Ref<UnitVO> shown = beast(1, c.level, c.quality);
        shown->exp = c.exp;
        BeastAvatarPane::ExpLine line = pane()->expLineOf(*shown);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.percent, c.percent) << c.text;
    }
}

TEST_F(BeastPaneWindowTest, AReusedEntryAndPaneKeepNothingOfThePreviousRecord) {
    holding({egg(30, FIRE_EGG, 2)}, {beast(5, 1, 3, true)});
    open();
    BeastListItem& first = entry(0);
    // The same entry view is given a beast and then the egg again, as happens when a list reuses
    // its entries. Each switch has to set every part that the other kind of record uses, or the
    // old count, battle mark or frame would stay.
    first.setData(rt::Value(main->beasts()[0]));
    EXPECT_EQ(textOf(first.txtQty), "") << "no egg count on a beast";
    EXPECT_FALSE(first.imgQtyPlate->visible());
    EXPECT_TRUE(first.mcIsBattle->visible());
    EXPECT_EQ(frameOf(first.mcBg), 3);
    first.setData(bag->bagData()->eggs[0]);
    EXPECT_EQ(textOf(first.txtQty), "×2");
    EXPECT_FALSE(first.mcIsBattle->visible());
    EXPECT_TRUE(first.imgQtyPlate->visible());
    EXPECT_EQ(frameOf(first.mcBg), 1);

    // The experience is set before the beast is chosen, so the pane reads it while filling: 30 of
    // 120 is 25 percent.
    main->beasts()[0]->exp = 30;
    select(1);
    EXPECT_EQ(textOf(pane()->txtExp), "LV:1    EXP 30/120");
    EXPECT_EQ(pane()->expBar()->percent(), 25);
    // Going back from a beast to the egg is the direction that can leave stale texts, because an
    // egg has no attack, battle state or experience to write over them.
    select(0);
    EXPECT_EQ(textOf(pane()->txtExp), "") << "an egg has no experience";
    EXPECT_EQ(pane()->expBar()->percent(), 100) << "an egg's bar is full";
    EXPECT_EQ(textOf(pane()->txtAttP), "");
    EXPECT_EQ(textOf(pane()->txtIsBattle), "");
    EXPECT_EQ(pane()->mcQuality->shown(), 1);
    EXPECT_FALSE(pane()->currentUnit());
}

TEST_F(BeastPaneWindowTest, ReopeningTheWindowChoosesTheEntryChosenBefore) {
    holding({egg(30, FIRE_EGG, 1)}, {beast(5, 3, 1), beast(6, 4, 1)});
    open();
    // With the egg at index 0, index 2 is the second beast, id 6. It differs from the entry chosen
    // on a first opening, so the check after reopening cannot pass by default.
    select(2);
    close();
    open();
    EXPECT_EQ(window->listBeast->selectedIndex(), 2);
    EXPECT_EQ(window->getCurrentBeast()->id, 6);
}

TEST_F(BeastPaneWindowTest, HatchingTheLastEggTakesItsEntryAndOneOfTwoKeepsItWithTheNewCount) {
    struct Case {
        int eggs;
        int entriesAfter;
        const char* eggText;
    };
    // One egg: its entry goes and the new beast comes, leaving 0 + 2 entries. Two eggs: the stack
    // stays with a count of 1, leaving 1 + 2 entries. In both cases the new beast stands last and
    // is chosen.
    for (const Case& c : {Case{1, 2, nullptr}, Case{2, 3, "×1"}}) {
        holding({egg(30, FIRE_EGG, c.eggs)}, {beast(5, 3, 1)});
        open();
        select(0);
        // The bag model's part, then its command.
        auto result = rt::make<EggHatchResultVO>();
        result->cid = FIRE_EGG;
        result->beastVO = beast(9, 1, 2, false, DRAGON);
        bag->setItemQty(FIRE_EGG, c.eggs - 1);
        main->addBeast(result->beastVO);
        registry().sendCommand<BeastHatchBackCommand>(rt::Value(result));
        frames(2);
        ASSERT_EQ(window->listBeast->numItems(), c.entriesAfter) << c.eggs;
        EXPECT_EQ(window->listBeast->selectedIndex(), c.entriesAfter - 1) << "the new beast, last";
        EXPECT_EQ(window->getCurrentBeast(), result->beastVO);
        // A null text marks the case without an egg entry, where index 0 must now hold a beast.
        if (c.eggText)
            EXPECT_EQ(textOf(entry(0).txtQty), c.eggText);
        else
            EXPECT_TRUE(entry(0).data().as<UnitVO>()) << "the egg's entry is gone";
        close();
    }
}

TEST_F(BeastPaneWindowTest, OnlyASuccessfulJoinAnswerTurnsTheBeastAndItsButtonAndMark) {
    holding({}, {beast(5, 3, 1, true), beast(6, 4, 1)});
    // The first and third key points are done and the second is left open, so the first tap on the
    // join button still has a key point to save.
    guide->setKeyPointsCompleted({std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1),
                                  std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3)});
    open();
    host_->tap(JOIN_X, JOIN_Y);
    frames(1);
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"SaveGuideKeyPoints", "BeastInOutBattle"}))
        << "the join's key point is saved before the request";
    // A state other than 0 is a failure. The beast, the button and the mark must all stay as they
    // were, since the change belongs to the answer and not to the tap.
    answerLast(64);
    orvane::MsgBox::clear();
    EXPECT_TRUE(main->beasts()[0]->inBattle) << "a failed answer changes nothing";
    EXPECT_EQ(label(window->bnJoinBattle), "休息");
    EXPECT_TRUE(entry(0).mcIsBattle->visible());

    // The same request goes out again and this time succeeds. It adds one command to the two
    // before, making three, because the key point is not saved a second time.
    host_->tap(JOIN_X, JOIN_Y);
    frames(1);
    EXPECT_EQ(commandsSent().size(), 3u) << "the key point is saved once";
    answerLast(0);
    EXPECT_FALSE(main->beasts()[0]->inBattle);
    EXPECT_EQ(label(window->bnJoinBattle), "出战");
    EXPECT_FALSE(entry(0).mcIsBattle->visible());
    EXPECT_EQ(textOf(pane()->txtIsBattle), "");
}

TEST_F(BeastPaneWindowTest, AFullBagStopsARelease) {
    struct Case {
        int entries;
        bool asks;
    };
    // The third argument of holding() sets how many entries the bag has. With 100 the question
    // with the beast's name still comes; with 101 the message about the full bag takes its place.
    // The limit is therefore passed at 101, not reached at 100.
    for (const Case& c : {Case{100, true}, Case{101, false}}) {
        holding({}, {beast(5, 3, 1)}, c.entries);
        open();
        host_->tap(RELEASE_X, RELEASE_Y);
        frames(2);
        ASSERT_EQ(boxes->numChildren(), 1) << c.entries;
        EXPECT_EQ(topBoxText(), c.asks ? "小火灵5" : "背包已满100") << c.entries;
        orvane::MsgBox::clear();
        close();
    }
    // Asking is not releasing: no command may leave before the player confirms, and none at all
    // when the bag is full.
    EXPECT_TRUE(commandsSent().empty());
}

TEST_F(BeastPaneWindowTest, AReleaseAsksWithTheEscapedNameAndItsAnswerShowsTheGifts) {
    // The name holds markup characters. The box must show them as plain text, so reading the text
    // back gives the same characters; if they were taken as markup, the tags would vanish from it.
    rt::Ref<UnitVO> odd = beast(5, 3, 1);
    odd->name = "<b>火</b>";
    holding({}, {odd, beast(6, 4, 1)});
    open();
    host_->tap(RELEASE_X, RELEASE_Y);
    frames(2);
    EXPECT_EQ(topBoxText(), "<b>火</b>") << "a name from the server is not markup";
    rt::DisplayObject* yes = named(boxes->getChildAt(0), "bnYes");
    ASSERT_TRUE(yes);
    // The button is found by name and tapped through its bounds on the stage, 5 pixels inside its
    // corner, so the tap takes the same way as a player's.
    rt::Rectangle at = yes->getBounds(&stage());
    host_->tap(at.x + 5, at.y + 5);
    frames(2);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"BeastRelease"});
    EXPECT_EQ(lastIntSent(), 5);

    auto result = rt::make<BeastReleaseResultVO>();
    result->oldBeastId = 5;
    result->getThings = rt::make<GetThingsVO>();
    rt::Value gift = rt::Value::object().set("cid", 110001).set("qty", 2);
    result->getThings->bagItemsList = rt::Value::array({gift, gift});
    // The released beast leaves the model before the command runs. Beast 6, second until now,
    // becomes the whole list, and the window has to choose it.
    main->setBeasts(std::vector<rt::Ref<UnitVO>>{main->beasts()[1]});
    registry().sendCommand<BeastReleaseBackCommand>(rt::Value(result));
    frames(3);
    ASSERT_EQ(window->listBeast->numItems(), 1);
    EXPECT_EQ(window->getCurrentBeast()->id, 6) << "the first entry is chosen";
    ASSERT_EQ(boxes->numChildren(), 1);
    EXPECT_EQ(&boxes->getChildAt(0), releasePane()->skin());
    std::vector<double> xs;
    for (const auto& item : releasePane()->listGift->allItems())
        xs.push_back(item->skin()->x());
    // The answer carries the same gift twice, so the row holds two items at the places giftX()
    // gives for a count of two.
    EXPECT_EQ(xs, (std::vector<double>{108, 228}));
    rt::Rectangle ok = releasePane()->bnOK->getBounds(&stage());
    host_->tap(ok.x + 5, ok.y + 5);
    frames(1);
    // Confirming takes the pane off the box layer and also empties its gift list, so a later
    // release starts without old gifts.
    EXPECT_EQ(boxes->numChildren(), 0);
    EXPECT_EQ(releasePane()->listGift->numItems(), 0);
}

TEST_F(BeastPaneWindowTest, ReleasingTheLastBeastClearsThePaneAndTheButtonsDoNothing) {
    holding({}, {beast(5, 3, 1)});
    open();
    ASSERT_TRUE(window->getCurrentBeast());
    // This answer carries no gifts, since getThings is left unset.
    auto result = rt::make<BeastReleaseResultVO>();
    result->oldBeastId = 5;
    main->setBeasts(std::vector<rt::Ref<UnitVO>>{});
    registry().sendCommand<BeastReleaseBackCommand>(rt::Value(result));
    frames(2);
    orvane::MsgBox::clear();
    EXPECT_EQ(window->listBeast->numItems(), 0);
    EXPECT_FALSE(window->listBeast->selection());
    EXPECT_FALSE(window->getCurrentBeast()) << "a released beast cannot be fed";
    EXPECT_FALSE(window->getCurrentEgg());
    EXPECT_EQ(textOf(pane()->txtName), "");
    // All three buttons are tapped with nothing chosen. Neither a command nor a box may follow,
    // which would be the case if a button still worked on the released beast.
    for (auto [x, y] : {std::pair{ACTION_X, ACTION_Y}, {JOIN_X, JOIN_Y}, {RELEASE_X, RELEASE_Y}})
        host_->tap(x, y);
    frames(2);
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_EQ(boxes->numChildren(), 0);

    close();
    open();
    EXPECT_FALSE(window->getCurrentBeast()) << "an empty list shows nothing on reopening";
}

TEST_F(BeastPaneWindowTest, AFeedAnswerReplacesTheChosenBeastAndAnEvolveAnswerOnlyOnSuccessRaisesItsQuality) {
    holding({}, {beast(5, 20, 2), beast(6, 4, 1)});
    // Three of the four key points are done, so the feed answer below has exactly the last one to
    // save.
    guide->setKeyPointsCompleted({std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1),
                                  std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_2),
                                  std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3)});
    open();
    select(1);
    auto fed = rt::make<FoodFeedingResultVO>();
    // The answer brings a new object with the id of the chosen beast. The list entry and the
    // window must both move to that object, or they would go on showing the old level.
    fed->beastVO = beast(6, 5, 1);
    fed->beastVO->exp = 10;
    registry().sendCommand<BeastFeedBackCommand>(rt::Value(fed));
    frames(2);
    EXPECT_EQ(entry(1).data().as<UnitVO>(), fed->beastVO);
    EXPECT_EQ(window->getCurrentBeast(), fed->beastVO);
    // rfind with position 0 tests for a prefix. The level is checked and the experience total
    // after it is left open.
    EXPECT_EQ(textOf(pane()->txtExp).rfind("LV:5    ", 0), 0u);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"SaveGuideKeyPoints"}) << "the last beast key point";

    select(0);
    ASSERT_EQ(label(window->bnActionState), "进化");
    struct Case {
        int state;
        int quality;
        const char* action;
    };
    // The failure comes first because both cases work on the same beast: quality 2 must survive it
    // for the second case to start right. After the success the beast is level 20 at quality 3,
    // below a cap of 30, so the action turns from evolving to feeding.
    for (const Case& c : {Case{64, 2, "进化"}, Case{0, 3, "喂养"}}) {
        auto evolved = rt::make<BeastEvolveResultVO>();
        evolved->quality = 3;
        auto answer = rt::make<HTTPResponseVO>();
        answer->state = c.state;
        answer->data = rt::Value(evolved);
        registry().sendCommand<BeastEvolveBackCommand>(rt::Value(answer));
        frames(2);
        EXPECT_EQ(main->beasts()[0]->quality, c.quality) << c.state;
        EXPECT_EQ(frameOf(entry(0).mcBg), c.quality) << c.state;
        EXPECT_EQ(pane()->mcQuality->shown(), c.quality) << c.state;
        EXPECT_EQ(label(window->bnActionState), c.action) << c.state;
    }
}

TEST_F(BeastPaneWindowTest, AnEffectStillPlayingEndsWhenAnotherEntryIsChosen) {
    holding({}, {beast(5, 20, 2), beast(6, 4, 1)});
    // All four key points are done, so the answers in this test leave the guide nothing to save.
    guide->setKeyPointsCompleted({std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1),
                                  std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_2),
                                  std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3),
                                  std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_4)});
    open();
    select(0);
    auto evolved = rt::make<BeastEvolveResultVO>();
    evolved->quality = 3;
    auto answer = rt::make<HTTPResponseVO>();
    // The state keeps its default, which the command takes as success.
    answer->data = rt::Value(evolved);
    registry().sendCommand<BeastEvolveBackCommand>(rt::Value(answer));
    frames(2);
    ASSERT_TRUE(pane()->mcEvolutionEffect->visible()) << "the evolved beast's effect plays on";

    // A new object with the same id 5 replaces the evolved beast. The effect must go by the
    // beast's identity, not by the object, or each answer would cut it short.
    auto fed = rt::make<FoodFeedingResultVO>();
    fed->beastVO = beast(5, 20, 3);
    fed->beastVO->exp = 10;
    registry().sendCommand<BeastFeedBackCommand>(rt::Value(fed));
    frames(1);
    EXPECT_TRUE(pane()->mcEvolutionEffect->visible()) << "an answer for the same beast keeps it";

    select(1);
    EXPECT_FALSE(pane()->mcEvolutionEffect->visible()) << "another beast chosen";
}

// The tips follow both the saved key points and what the player holds. With the second point done
// and the first open, the guide asks for an egg; without one it points at nothing rather than at
// an entry that is not there.
TEST_F(BeastPaneWindowTest, TheGuidePointsOnlyWhereThereIsAnEggToHatchOrABeastToFeed) {
    orvane::OrvaneFactory::moduleLocator().fetchModule<RookieGuideModule>()->startUp();
    struct Case {
        const char* what;
        std::vector<std::string> done;
        bool egg;
        const char* current;
    };
    const std::string first(RookieGuideKeyPointDefine::BEAST_GUIDE_1);
    const std::string second(RookieGuideKeyPointDefine::BEAST_GUIDE_2);
    for (const Case& c : {Case{"an egg to hatch", {second}, true, "selectedEgg"},
                          Case{"no egg: nothing to point at", {second}, false, nullptr},
                          Case{"hatched: feed the beast", {first, second}, false, "selectedBeast"},
                          Case{"a beast not yet fielded", {first}, false, "clickAddBattle"}}) {
        // The key points and the holdings are both in place before the window opens, since the
        // guide is read right after opening.
        guide->setKeyPointsCompleted(c.done);
        holding(c.egg ? std::vector<rt::Ref<BagItemVO>>{egg(30, FIRE_EGG, 1)}
                      : std::vector<rt::Ref<BagItemVO>>{},
                {beast(5, 3, 1)});
        open();
        // All three steps are tested in each case, so a second tip shown beside the expected one
        // fails as well. A null current expects none of them, and the && keeps it from being
        // turned into a string.
        for (const char* step : {"selectedEgg", "selectedBeast", "clickAddBattle"})
            EXPECT_EQ(guide->isCurrentGuide(step), c.current && std::string(c.current) == step)
                << c.what << ": " << step;
        close();
    }
}

} // namespace
} // namespace game

/*
 * Checks HeroTrainingWindow on small layouts made for the test: its countdown, its five opponent
 * slots, and what happens when data or an animation comes in after it was closed. Tests prepare
 * the model and the current role, open the window with show(), and step frames so that loading,
 * drawing and timers can run. answerOpponents() stands in for the server. Server time is set to
 * SOME_DAY in SetUp, so waits can be worked out exactly. The model keeps its opponents while the
 * window is hidden and shown again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/heroTraining/models/HeroTrainingModel.h"
#include "game/modules/heroTraining/views/HeroTrainingWindow.h"
#include "game/modules/heroTraining/views/RoleAndBeastVOItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/vo/BattleVOs.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

// Times are in milliseconds, as rt::Date takes them.
constexpr double MINUTE = 60000;
constexpr double SOME_DAY = 1700000000000.0;
/// A little more than a second of frames.
constexpr int SECOND_OF_FRAMES = 25;

class HeroTrainingWindowTest : public test::RewardsFixture {
protected:
    // The layouts, the training row, the role and the server time come first and the window last,
    // because it draws on all of them once shown.
    void SetUp() override {
        RewardsFixture::SetUp();
        trainingSkins = layouts().load("heroTraining");
        fillTable<CHeroTrainingDBModel>(table({{"30", record({{"id", 30}, {"rewardsLevel", 4}})}}));
        auto role = rt::make<RoleVO>();
        role->level = 30;
        role->cunitId = 100006;
        registry().fetchModel<MainModel>()->setCurrentRoleVO(role);
        ServerDateTime::setServerTime(rt::Date{SOME_DAY});
        model = registry().fetchModel<HeroTrainingModel>();
        window = registry().fetchView<HeroTrainingWindow>();
        window->registerKUI(HeroTrainingWindow::LAYOUT);
    }
    // Lets go of the window, the model and the skins before the base fixture takes its content
    // down, so that no reference held here outlasts it.
    void tearDownContent() override {
        ServerDateTime::reset();
        window = nullptr;
        model = nullptr;
        trainingSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    /// Five opponents whose roles are of the unit row 100006; the names given, the others plain.
    static rt::Ref<HeroTrainingOpponentVO> opponents(int fightingIndex, std::vector<std::string> names = {}) {
        auto vo = rt::make<HeroTrainingOpponentVO>();
        rt::Value list = rt::Value::array();
        // Ids run from 500 to 504 and levels from 28 to 32 by slot, so a wrong slot can be told by
        // its level text. A short list of names leaves the later slots with the plain one.
        for (std::size_t i = 0; i < 5; ++i) {
            auto role = rt::make<RoleVO>();
            role->id = 500 + int(i);
            role->cunitId = 100006;
            role->level = 28 + int(i);
            role->name = i < names.size() ? names[i] : "对手";
            auto entry = rt::make<RoleAndBeastsVO>();
            entry->role = role;
            entry->beasts = rt::Value::array();
            list.push(rt::Value(entry));
        }
        vo->opponents = list;
        vo->fightingIndex = fightingIndex;
        return vo;
    }
    /// What the server's answer does: the model takes the record and announces it.
    void answerOpponents(const rt::Ref<HeroTrainingOpponentVO>& record) {
        // Storing comes before announcing, so that a listener which reads the model on the event
        // finds the new record.
        model->takeOpponents(record);
        model->sendEvent(HeroTrainingModel::OPPONENTS_GETED);
        frames(2);
    }
    // Counts back from SOME_DAY, the time that SetUp gives the server. Call it before show(), so
    // that the countdown starts from the new time.
    void trainedAgo(double millis) {
        registry().fetchModel<MainModel>()->currentRoleVO()->heroTrainingTime =
            rt::Value(rt::Date{SOME_DAY - millis});
    }
    void show() {
        window->show(false);
        frames(4);
    }
    RoleAndBeastVOItem& slot(std::size_t index) {
        // The cast is to a reference, so an item of another type throws std::bad_cast and the test
        // fails instead of reading the wrong object.
        return dynamic_cast<RoleAndBeastVOItem&>(*window->listOpponent->allItems().at(index));
    }
    enum class Look { Beaten, Current, Locked };
    // Reads a slot's state from three signs that have to agree: the trained mark, the mask, and
    // whether the slot is enabled. A mix that fits none of the looks still returns Locked, but the
    // EXPECT_TRUE fails the test and names the slot.
    Look lookOf(std::size_t index) {
        RoleAndBeastVOItem& item = slot(index);
        if (item.mcTraininged->visible() && !item.mcMask->visible() && !item.enabled())
            return Look::Beaten;
        if (!item.mcTraininged->visible() && !item.mcMask->visible() && item.enabled())
            return Look::Current;
        EXPECT_TRUE(item.mcMask->visible() && !item.mcTraininged->visible() && !item.enabled()) << index;
        return Look::Locked;
    }

    rt::Ref<HeroTrainingModel> model;
    rt::Ref<HeroTrainingWindow> window;
    rt::Ref<rt::Package> trainingSkins;

private:
    // Child names such as listOpponent, txtCountDown or mcMask have to match the members through
    // which the window and its slots are read. One picture, Bmp_Face, serves for the button, the
    // mark and the mask, since the tests look at visibility and not at the image.
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        library.sprite("KUI_HeroTrainingItemUI",
                       {picture("bgCard", "Bmp_Cell", 0, 0), clip("mcBg", "KUI_ItemBgWithColor", 32, 14),
                        empty("ldIcon", 32, 14, 76, 76), text("txtName", 6, 98, 128),
                        text("txtLevel", 6, 150, 128), picture("mcTraininged", "Bmp_Face", 32, 14),
                        picture("mcMask", "Bmp_Face", 32, 14)});
        // The slots are named item0 to item4 and stand 168 apart, so the last one is at x 672.
        std::vector<rt::Ref<orvane::KUIChildVO>> slots;
        for (int i = 0; i < 5; ++i)
            slots.push_back(part("item" + std::to_string(i), "KUI_HeroTrainingItemUI", 168 * i, 0));
        library.sprite("KUI_HeroTrainingOpponentList", slots);
        library.sprite("KUI_HeroTrainingUI",
                       {picture("bg", "Bmp_Pane", -440, -300),
                        part("listOpponent", "KUI_HeroTrainingOpponentList", -406, -196),
                        empty("ldRole", -250, 236, 1, 1), text("txtLevel", 120, 56),
                        text("txtCountDown", 120, 100), button("bnStart", 96, 210),
                        picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Cell", 140, 190).picture("Bmp_Pane", 880, 600);
        return library;
    }
};

TEST_F(HeroTrainingWindowTest, TheCountDownShowsTheWaitLeftOfTenMinutes) {
    struct Case {
        const char* what;
        rt::Value trained;
        std::string shown;
    };
    // The wait is ten minutes less the time gone by: 600 - 65 = 535 seconds, shown as 08:55. A
    // missing date gives no wait, and a wait that is long over gives 0 and not a negative time.
    // The date before 2014 is the last millisecond of 2013 in UTC, and the weeks case lies almost
    // 21 days back.
    for (const Case& c : {
             Case{"never", nullptr, "0"},
             Case{"before 2014", rt::Value(rt::Date{1388534399999.0}), "0"},
             Case{"ten minutes ago", rt::Value(rt::Date{SOME_DAY - 10 * MINUTE}), "0"},
             Case{"weeks ago", rt::Value(rt::Date{SOME_DAY - 30000 * MINUTE}), "0"},
             Case{"65 seconds ago", rt::Value(rt::Date{SOME_DAY - 65000}), "08:55"},
         })
        EXPECT_EQ(HeroTrainingWindow::countDownText(HeroTrainingWindow::waitLeft(c.trained, SOME_DAY)),
                  c.shown)
            << c.what;
}

TEST_F(HeroTrainingWindowTest, TheCountDownTicksEachSecondAndItsTimerGoesWithTheWindow) {
    // Shown a little less than three seconds before the wait ends; each tick takes a second.
    trainedAgo(MINUTE * 10 - 2900);
    show();
    ASSERT_TRUE(window->counting());
    // Whole seconds are shown and the rest is cut: 2900, 1900 and 900 milliseconds give 00:02,
    // 00:01 and 00:00. The third tick passes the end, and the text becomes the plain 0 of a
    // finished wait.
    std::vector<std::string> shown{textOf(window->txtCountDown)};
    for (int tick = 0; tick < 3; ++tick) {
        frames(SECOND_OF_FRAMES);
        shown.push_back(textOf(window->txtCountDown));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:02", "00:01", "00:00", "0"}));
    EXPECT_FALSE(window->counting()) << "at 0 the timer stops";
    window->hide();
    frames(2);

    // Nine minutes are left this time, so the timer cannot have run out by itself when the window
    // is hidden.
    trainedAgo(MINUTE);
    show();
    ASSERT_TRUE(window->counting());
    window->hide();
    frames(1);
    EXPECT_FALSE(window->counting()) << "hiding the window ends its timer";
    // No check follows: these frames give a timer that was still alive the chance to tick on the
    // closed window and fail the test there.
    frames(5 * SECOND_OF_FRAMES);
}

TEST_F(HeroTrainingWindowTest, SlotsBeforeTheNextOpponentAreBeatenAndThoseAfterItLocked) {
    show();
    answerOpponents(opponents(2));
    // The level text is the training row's rewardsLevel, 4, not the role's level, 30.
    EXPECT_EQ(textOf(window->txtLevel), "4");
    std::vector<Look> looks;
    for (std::size_t i = 0; i < 5; ++i)
        looks.push_back(lookOf(i));
    EXPECT_EQ(looks,
              (std::vector<Look>{Look::Beaten, Look::Beaten, Look::Current, Look::Locked, Look::Locked}));
    EXPECT_TRUE(slot(2).goods()) << "the role's icon";

    window->hide();
    frames(2);
    // Changed while the window is closed, so the looks below have to come from the drawing done at
    // the next show.
    model->setFightingIndex(HeroTrainingModel::ALL_BEATEN);
    show();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lookOf(i), Look::Beaten) << "with none left every slot is beaten";
}

TEST_F(HeroTrainingWindowTest, AnOpponentsNameIsShownAsItIsNeverAsMarkup) {
    show();
    // The first name holds an escaped ampersand as well as tags. Text read as markup would lose
    // the tags and turn the escape into a bare ampersand, so comparing the whole name catches
    // both.
    answerOpponents(opponents(0, {"<b>虎</b>&amp;", "<font color='#ff0000'>红</font>"}));
    EXPECT_EQ(textOf(slot(0).txtName), "<b>虎</b>&amp;");
    EXPECT_EQ(textOf(slot(1).txtName), "<font color='#ff0000'>红</font>");
    EXPECT_EQ(textOf(slot(0).txtLevel), "Lv.28");
}

TEST_F(HeroTrainingWindowTest, OpponentsThatArriveAfterTheWindowClosedChangeNothing) {
    show();
    window->hide();
    frames(2);
    // The rest proves something only if the window is really closed when the answer comes, hence
    // ASSERT and not EXPECT.
    ASSERT_FALSE(window->isViewInited());
    answerOpponents(opponents(1));
    EXPECT_FALSE(window->isViewInited()) << "the closed window is not built again";
    // The one request comes from the first show. Its answer still reaches the model although the
    // window that asked is gone.
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"GetHeroTrainingOpponent"}));

    show();
    EXPECT_EQ(lookOf(1), Look::Current) << "the next show draws the opponents held";
    EXPECT_EQ(commandsSent().size(), 1u) << "and fetches them no more";
}

TEST_F(HeroTrainingWindowTest, TheRolesAnimationThatArrivesAfterTheWindowClosedIsNotShown) {
    // The role's unit row names an animation that the content holds.
    const rt::Ref<CUnitVo>& unit = registry().fetchModel<MainModel>()->roleCUnitVO();
    ASSERT_TRUE(unit);
    // The row is shared through the reference, so the window sees the change. It has to be made
    // before show(), which sets the loading of the animation going.
    unit->resource = orvane::KUIBmpMC::urlOf("KUI_ItemBgWithColor");
    show();
    frames(6);
    ASSERT_TRUE(window->roleClip()) << "the animation stands in the window";
    EXPECT_EQ(window->roleClip()->parent(), window->ldRole.get());
    window->hide();
    frames(2);
    EXPECT_FALSE(window->roleClip()) << "hiding gives it back";

    // Hidden with no frame in between, so the animation had no time to appear; the frames that
    // follow let it come in while the window is closed.
    window->show(false);
    window->hide();
    frames(6);
    EXPECT_FALSE(window->roleClip()) << "an animation that comes after the window closed is not kept";
    EXPECT_FALSE(window->isViewInited());
}

} // namespace
} // namespace game

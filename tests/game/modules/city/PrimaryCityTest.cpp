/*
 * Drives the city screen from its first showing to its hiding, against a map file, a layout
 * library and a unit table that the fixture writes itself. SetUp prepares all of these before a
 * test calls open(), which shows the city and steps frames until the role has its clip; a test
 * then hands in other players, pointer and key events or a covering window and looks at the
 * result. The city, the exclusive layer and the singletons are shared by these steps and are let
 * go in tearDownContent. While the city is shown the role is units()[0], so other players start at
 * index 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/common/components/LoadFailureNotice.h"
#include "game/common/layers/ExclusiveLayer.h"
#include "game/common/windows/GWindow.h"
#include "game/modules/assets/views/LoadingPanel.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/city/models/CityModel.h"
#include "game/modules/city/views/CityOtherRole.h"
#include "game/modules/city/views/CityPrimaryRole.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "game/modules/city/vo/CityUnitAIState.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/display/BitmapData.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/text/TextField.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

// The same number goes into the map file as fgWidth, so the walking cases and the wander targets
// can use it as the right edge.
constexpr int PRIMARY_CITY_MAP_WIDTH = 3000;
constexpr int HERO = 999991;
// Has the same clip as HERO but a moveSpeed of 0, so such a unit can enter its run state without
// getting nearer to its target.
constexpr int STILL = 999992;
// HERO's moveSpeed in the unit table, in pixels per step: a move at angle 0 takes x from 500 to
// 508.
constexpr int SPEED = 8;
constexpr const char* HERO_CLIP = "assets/res/units/Hero.bin";

// SetUp registers a plain sprite under this name and the covering window asks for its body by it,
// so both must use this constant.
constexpr const char* PRIMARY_CITY_BODY = "game.test.CityWindowBody";

// A window of a feature that covers the city while it is shown.
struct CityCoveringWindow : GWindow {
    RT_CLASS(CityCoveringWindow, GWindow, "game.test")

public:
    CityCoveringWindow() : GWindow(false, false, true, true, false, false) { registerUI(PRIMARY_CITY_BODY); }
};

// Keeps the references and files that the city tests share. The order in SetUp matters: files,
// tables and singletons have to be in place before open() shows the city, which reads them.
class PrimaryCityTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        writeLibrary();
        writeMap();
        // Eight frames with a label on each second one, so a label has two frames before the next
        // begins: idle_1 starts at 0, rush at 2, attack at 4 and dead_1 at 6.
        std::vector<orvane::test::FramePlan> frames(8);
        frames[0].label = "idle_1";
        frames[2].label = "rush";
        frames[4].label = "attack";
        frames[6].label = "dead_1";
        writeFile(HERO_CLIP, package("Hero", document("Bmpd_5_Hero", frames)));
        // The keys are the ids as text. An id without a row, such as the 424242 used further down,
        // stands for a player whose class is unknown.
        test::fillTable<CUnitDBModel>(test::table({
            {std::to_string(HERO),
             test::record({{"id", HERO}, {"resource", HERO_CLIP}, {"moveSpeed", SPEED}})},
            {std::to_string(STILL), test::record({{"id", STILL}, {"resource", HERO_CLIP}, {"moveSpeed", 0}})},
        }));
        // Kept so that a test can check that the city's skin hangs on this very layer.
        exclusive = layer();
        ExclusiveLayer::INIT(exclusive);
        // The word "gateway" in this address is what onlineRequests() looks for, so the two must
        // change together.
        HTTPSevice::Instance().setHttpHost("http://game.test/gateway.aspx");
        auto role = rt::make<RoleVO>();
        role->cunitId = HERO;
        // The markup is deliberate input: the name plate test expects these characters to appear
        // unchanged.
        role->name = "<b>云游</b>";
        registry().fetchSingleton<MainModel>()->setCurrentRoleVO(role);
        orvane::AssetUtil::Instance().registerClass(PRIMARY_CITY_BODY, [] { return rt::make<rt::Sprite>(); });
    }
    // The references are dropped before the base tears down its own content, so the fixture no
    // longer holds the city or the layer by then. The registered class goes too, since AssetUtil
    // is a singleton that outlives a test.
    void tearDownContent() override {
        orvane::AssetUtil::Instance().unregisterClass(PRIMARY_CITY_BODY);
        LoadFailureNotice::dismiss();
        city = nullptr;
        exclusive = nullptr;
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
        ScreenFixture::tearDownContent();
    }
    // Builds the smallest set of layouts that these tests need. The items refer to each other and
    // to their pictures by name, so a renamed item has to be renamed in the children that point to
    // it as well.
    void writeLibrary() {
        using orvane::test::child;
        using orvane::test::spriteItem;
        skins =
            orvane::test::LayoutLibrary()
                .item("KUI_CityUI", spriteItem("KUI_CityUI", {child("directionHandle", "KUI_Stick", 150, 618),
                                                              child("mcShowUserInfo", "KUI_Bubble")}))
                .item("KUI_Stick", spriteItem("KUI_Stick", {child("mcThumb", "KUI_Thumb")}))
                .item("KUI_Thumb",
                      spriteItem("KUI_Thumb", {child<orvane::KUIImageChildVO>("img", "Bmp_Dot")}))
                .item("KUI_Bubble",
                      spriteItem("KUI_Bubble", {child<orvane::KUIImageChildVO>("img", "Bmp_Bubble")}))
                .item("KUI_ShadowUI",
                      spriteItem("KUI_ShadowUI", {child<orvane::KUIImageChildVO>("img", "Bmp_Dot")}))
                .item("KUI_RoleHalo",
                      spriteItem("KUI_RoleHalo", {child<orvane::KUIImageChildVO>("img", "Bmp_Dot")}))
                .item("KUI_CityRoleNameUI",
                      spriteItem("KUI_CityRoleNameUI",
                                 {namePlateBack(), child<orvane::KUILabelChildVO>("txtName", "", -50, -120)}))
                .item("KUI_CoverWaitingUI", spriteItem("KUI_CoverWaitingUI", {}))
                .picture("Bmp_Dot", 4, 4)
                .picture("Bmp_Bubble", 60, 40)
                .picture("Bmp_Plate", 40, 30)
                .load();
        orvane::KUIManager::Instance();
    }
    /// The plate's back, cut in nine as the city's own is.
    static rt::Ref<orvane::KUIScale9SpriteChildVO> namePlateBack() {
        // With x at -20 and a width of 40 the back starts out centred on x 0, the foot point that
        // the plate test measures from.
        auto back = orvane::test::child<orvane::KUIScale9SpriteChildVO>(CityUnit::NAME_BACK, "", -20, -120);
        back->imageId = "Bmp_Plate";
        back->width = 40;
        back->height = 30;
        // The middle column covers x 10 to 30 of the 40-pixel picture, which leaves an end of 10
        // pixels on either side that keeps its width when the plate is stretched for a long name.
        back->scale9Grid = rt::make<orvane::RectangleVO>();
        back->scale9Grid->x = 10;
        back->scale9Grid->width = 20;
        back->scale9Grid->height = 30;
        return back;
    }
    // Writes a map with a single part, and can be called again to put the file back after a test
    // has removed it.
    void writeMap() {
        rt::Value group = rt::Value::array();
        rt::Value part = rt::Value::object();
        part.set("fileId", "street");
        part.set("x", 0);
        part.set("y", 0);
        part.set("type", 1);
        group.push(part);
        rt::Value map = rt::Value::object();
        map.set("group", group);
        map.set("fgWidth", PRIMARY_CITY_MAP_WIDTH);
        map.set("bgWidth", 2000);
        writeFile(CityMapField::CITY_MAP, rt::Amf3Writer::encode(map));
        // The file name is the part's fileId plus ".png". The picture covers 600 of the 3000 map
        // pixels, so the walking limits cannot come from it; they follow fgWidth.
        writeFile(std::string(CityMapField::CITY_PICTURES) + "street.png",
                  rt::BitmapData(600, 768, true, 0xFF8a6a4a).encodePng());
    }
    /// Opens the city as its module does and waits until the role stands in it.
    void open() {
        city = registry().fetchSingleton<PrimaryCity>();
        city->setSkin(orvane::KUIManager::Instance().getSprite(PrimaryCity::SKIN_LAYOUT));
        city->show();
        // The role appears after loading, not within show(), so frames are stepped until it has
        // its clip as well. The limit of 60 turns a load that never ends into a failed assertion
        // instead of a hang.
        for (int i = 0; i < 60 && !(city->primaryRole() && city->primaryRole()->clip()); ++i)
            frames(1);
        ASSERT_NE(city->primaryRole(), nullptr);
    }
    // Counts the transport's requests whose address contains "gateway". Request ids run from 1 to
    // count() inclusive, and each comparison adds 0 or 1.
    std::size_t onlineRequests() const {
        std::size_t count = 0;
        for (std::size_t id = 1; id <= transport_->count(); ++id)
            count += transport_->url(id).find("gateway") != std::string::npos;
        return count;
    }
    // Makes the record of one online player, with just a unit class and a name. The class decides
    // which row of the unit table applies, and so whether the player can be placed.
    static rt::Ref<RoleAndBeastsVO> other(int unitClass, const std::string& name) {
        auto record = rt::make<RoleAndBeastsVO>();
        record->role = rt::make<RoleVO>();
        record->role->cunitId = unitClass;
        record->role->name = name;
        return record;
    }

    rt::Ref<rt::Sprite> exclusive;
    rt::Ref<PrimaryCity> city;
};

TEST_F(PrimaryCityTest, OpensOnTheExclusiveLayerWithTheRoleAtItsPlaceAndAsksForOtherPlayers) {
    open();
    EXPECT_EQ(city->skin()->parent(), exclusive.get());
    // Index 0 is the bottom of the display list, so the map lies beneath the rest of the skin.
    EXPECT_EQ(&city->skin()->getChildAt(0), city->mapField());
    CityPrimaryRole& role = *city->primaryRole();
    EXPECT_EQ(role.x(), PrimaryCity::ROLE_START_X);
    EXPECT_EQ(role.y(), PrimaryCity::ROLE_START_Y);
    EXPECT_EQ(role.parent(), city->mapField()->unitsContainer());
    EXPECT_EQ(role.state(), UnitState::IDLE);
    EXPECT_FALSE(role.clip()->autoReturn());
    EXPECT_TRUE(role.isListening());
    // Opening asks the server once; a second request here would mean that loading and showing both
    // ask.
    EXPECT_EQ(onlineRequests(), 1U);
    EXPECT_EQ(city->directionHandle->x(), 150);
    EXPECT_EQ(city->directionHandle->y(), 768 - 150);
}

TEST_F(PrimaryCityTest, TheRoleWalksAtFullSpeedOnTheRoadAndInsideTheMap) {
    open();
    CityPrimaryRole& role = *city->primaryRole();
    // A start place, a direction with the stick's distance, and then the place, face and state
    // expected after one move.
    struct Case {
        double x, y, radian;
        int distance;
        double newX, newY;
        int face, state;
    };
    const double pi = std::numbers::pi;
    // Distance decides between running and standing, not the speed: 5 and 45 both give 8 pixels.
    // Vertically the step is cut at the road's edges, so 470 - 8 becomes 468 and 765 + 8 becomes
    // 768. Sideways a step past the edge is dropped: 2999 + 5 stays 2999 while y still goes from
    // 600 to 595, as 8 * sin(45°) is 5.66 and counts as 5. Straight up and straight down turn the
    // role left, but the dropped step at x 1 leaves its face alone.
    for (Case c : {Case{500, 500, 0, 45, 508, 500, CityUnit::FACE_RIGHT, UnitState::RUN},
                   Case{500, 500, pi, 5, 492, 500, CityUnit::FACE_LEFT, UnitState::RUN},
                   Case{500, 500, pi / 2, 45, 500, 508, CityUnit::FACE_LEFT, UnitState::RUN},
                   Case{500, 470, -pi / 2, 50, 500, 468, CityUnit::FACE_LEFT, UnitState::RUN},
                   Case{500, 765, pi / 2, 50, 500, 768, CityUnit::FACE_LEFT, UnitState::RUN},
                   Case{PRIMARY_CITY_MAP_WIDTH - 1, 600, -pi / 4, 45, PRIMARY_CITY_MAP_WIDTH - 1, 595,
                        CityUnit::FACE_RIGHT, UnitState::RUN},
                   Case{1, 600, pi, 45, 1, 600, CityUnit::FACE_RIGHT, UnitState::RUN},
                   Case{700, 600, 0, 0, 700, 600, CityUnit::FACE_RIGHT, UnitState::IDLE}}) {
        // Place and face are set anew for each case, so a FACE_LEFT in the result comes from the
        // move. The state is carried over, which lets the last case show a running role becoming
        // idle.
        role.setX(c.x);
        role.setY(c.y);
        role.setFace(CityUnit::FACE_RIGHT);
        role.move(c.radian, c.distance);
        EXPECT_EQ(role.x(), c.newX) << c.x << "," << c.y << " " << c.radian;
        EXPECT_EQ(role.y(), c.newY) << c.x << "," << c.y << " " << c.radian;
        EXPECT_EQ(role.face(), c.face) << c.x << "," << c.y << " " << c.radian;
        EXPECT_EQ(role.state(), c.state);
    }
}

TEST_F(PrimaryCityTest, TheStickAndTheKeysMoveTheRoleAndLettingGoStopsIt) {
    open();
    CityPrimaryRole& role = *city->primaryRole();
    double x = role.x();
    stage().keyDown(rt::Keyboard::D);
    // The key press moves the role at once, before a frame has passed.
    EXPECT_EQ(role.x(), x + SPEED);
    EXPECT_EQ(role.state(), UnitState::RUN);
    stage().keyUp(rt::Keyboard::D);
    EXPECT_EQ(role.state(), UnitState::IDLE);
    // The press lands 20 pixels right of the stick's centre at (150, 618), and the move then puts
    // the finger 82 pixels straight below it, which steers down.
    stage().pointerDown(2, 170, 618);
    stage().pointerMove(2, 150, 700);
    // Read after the pointer events, so the 16 pixels checked below belong to the two frames
    // alone.
    double y = role.y();
    frames(2);
    EXPECT_EQ(role.y(), y + 2 * SPEED);
    stage().pointerUp(2, 150, 700);
    EXPECT_EQ(role.state(), UnitState::IDLE);
}

TEST_F(PrimaryCityTest, OtherPlayersStandInTheirBandAndThoseWithoutAClassAreLeftOut) {
    open();
    // The middle player has no row in the unit table. Three records therefore give two units,
    // which with the role makes three.
    city->createOtherRoles({other(HERO, "甲"), other(424242, "无名"), other(STILL, "乙")});
    ASSERT_EQ(city->units().size(), 3U);
    // The places vary within a band, so its bounds are checked instead of exact values: the lower
    // ones may be met, the upper ones may not.
    for (std::size_t i = 1; i < 3; ++i) {
        const CityUnit& unit = *city->units()[i];
        EXPECT_GE(unit.x(), 100);
        EXPECT_LT(unit.x(), 1124);
        EXPECT_GE(unit.y(), 500);
        EXPECT_LT(unit.y(), 600);
    }
    EXPECT_EQ(city->units()[0].get(), city->primaryRole());
}

TEST_F(PrimaryCityTest, AWanderingPlayerArrivesWithoutOvershootingAndASpeedOfNothingNeverArrives) {
    open();
    city->createOtherRoles({other(HERO, "甲"), other(STILL, "乙")});
    frames(10);
    // Units follow the order of the records given, after the role: the walker is 1 and the
    // motionless one is 2.
    auto& walker = dynamic_cast<CityOtherRole&>(*city->units()[1]);
    auto& still = dynamic_cast<CityOtherRole&>(*city->units()[2]);
    ASSERT_EQ(walker.aiState(), CityUnitAIState::IDEL);
    EXPECT_GE(walker.idleFramesLeft(), 0);
    EXPECT_LT(walker.idleFramesLeft(), 264);
    bool arrived = false;
    // The limit has to cover a full wait and a full walk: up to 263 idle frames, then about 3000 /
    // 8 = 375 steps across the whole map, well below 2000.
    for (int i = 0; i < 2000 && !arrived; ++i) {
        frames(1);
        if (walker.aiState() == CityUnitAIState::RUN) {
            EXPECT_GE(walker.targetX(), 0);
            EXPECT_LE(walker.targetX(), PRIMARY_CITY_MAP_WIDTH);
            EXPECT_GE(walker.targetY(), 468);
            EXPECT_LT(walker.targetY(), 768);
            // The distance is taken one frame before the state is read again, so when the walker
            // has turned idle it tells how far the last step had to reach. The bound is one step
            // of 8 plus 2 pixels of slack.
            double before = std::hypot(walker.targetX() - walker.x(), walker.targetY() - walker.y());
            frames(1);
            if (walker.aiState() == CityUnitAIState::IDEL) {
                arrived = true;
                EXPECT_LT(before, SPEED + 2) << "it stops within one step of the target";
            }
        }
    }
    EXPECT_TRUE(arrived);
    // Its wait is shorter than 264 frames, so 400 are enough for it to start running. If it does
    // not, the check of its state below fails.
    for (int i = 0; i < 400 && still.aiState() != CityUnitAIState::RUN; ++i)
        frames(1);
    double x = still.x();
    frames(30);
    EXPECT_EQ(still.aiState(), CityUnitAIState::RUN);
    EXPECT_EQ(still.x(), x) << "it runs on the spot";
}

TEST_F(PrimaryCityTest, TappingAPlayerShowsTheBubbleAndTappingTheGroundHidesIt) {
    open();
    city->createOtherRoles({other(HERO, "甲")});
    CityUnit& unit = *city->units()[1];
    // Its place was picked by the city, so it is moved to a known one, away from the stick's touch
    // area at the lower left.
    unit.setX(900);
    unit.setY(550);
    frames(2);
    // Taken after the frames, so that the scroll of the map and steps of the unit are already
    // included in the screen position.
    rt::Point at = unit.localToGlobal({0, 0});
    stage().pointerDown(3, at.x + 2, at.y + 2);
    stage().pointerUp(3, at.x + 2, at.y + 2);
    ASSERT_TRUE(city->mcShowUserInfo->visible());
    EXPECT_EQ(city->mcShowUserInfo->data()->role->name, "甲");
    // A place above the road, whose upper edge is at 468, and far from the unit.
    stage().pointerDown(3, 1200, 300);
    stage().pointerUp(3, 1200, 300);
    EXPECT_FALSE(city->mcShowUserInfo->visible());
}

TEST_F(PrimaryCityTest, HidingDisposesTheOtherPlayersAndShowingBringsTheRoleBackWhereItStood) {
    open();
    city->createOtherRoles({other(HERO, "甲"), other(HERO, "乙")});
    // The reference keeps the unit alive after the city lets go of it; otherwise disposed() could
    // not be asked.
    rt::Ref<CityUnit> gone = city->units()[1];
    city->primaryRole()->setX(1234);
    city->hide();
    EXPECT_FALSE(city->isShown());
    EXPECT_EQ(city->skin()->parent(), nullptr);
    EXPECT_TRUE(gone->disposed());
    EXPECT_FALSE(city->primaryRole()->isListening());
    // Stands for an answer that arrives after the city was hidden. Placing its players would leave
    // units behind that the hiding had already cleared.
    city->createOtherRoles({other(HERO, "丙")});
    EXPECT_TRUE(city->units().empty()) << "a hidden city places nobody";
    city->show();
    // The role alone returns; the other players have to come from a new answer.
    ASSERT_EQ(city->units().size(), 1U);
    EXPECT_EQ(city->primaryRole()->x(), 1234);
    EXPECT_EQ(city->primaryRole()->parent(), city->mapField()->unitsContainer());
    EXPECT_TRUE(city->primaryRole()->isListening());
}

TEST_F(PrimaryCityTest, EachAnswerReplacesTheOtherPlayersOfTheOneBefore) {
    open();
    city->createOtherRoles({other(HERO, "甲"), other(HERO, "乙")});
    rt::Ref<CityUnit> replaced = city->units()[1];
    city->createOtherRoles({other(HERO, "丙")});
    ASSERT_EQ(city->units().size(), 2U);
    EXPECT_EQ(city->units()[0], city->primaryRole());
    EXPECT_EQ(dynamic_cast<CityOtherRole&>(*city->units()[1]).RoleAndBeastVO()->role->name, "丙");
    EXPECT_TRUE(replaced->disposed());
    EXPECT_EQ(replaced->parent(), nullptr) << "off the map";
    // Two children are the role and the new player, so the replaced units have left the display
    // list as well as units().
    EXPECT_EQ(city->mapField()->unitsContainer()->numChildren(), 2);
    city->createOtherRoles({});
    EXPECT_EQ(city->units().size(), 1U) << "nobody online leaves the role alone";
    EXPECT_EQ(city->mapField()->unitsContainer()->numChildren(), 1);
}

TEST_F(PrimaryCityTest, AWindowLinkedToTheCityHidesItAndItsClosingBringsNewOtherPlayers) {
    open();
    city->createOtherRoles({other(HERO, "甲")});
    rt::Ref<CityUnit> gone = city->units()[1];
    auto window = registry().fetchView<CityCoveringWindow>();
    window->show(true);
    frames(6);
    EXPECT_FALSE(city->isShown());
    EXPECT_TRUE(gone->disposed());
    // Counted once the city is hidden, so the one request more that is expected below comes from
    // the window's closing.
    std::size_t asked = onlineRequests();
    window->hide();
    frames(2);
    EXPECT_TRUE(city->isShown());
    EXPECT_EQ(city->skin()->parent(), exclusive.get());
    EXPECT_EQ(onlineRequests(), asked + 1);
}

TEST_F(PrimaryCityTest, AMapThatCannotBeLoadedTakesTheCoverDownTellsThePlayerAndMayBeTriedAgain) {
    // SetUp has already written the map, so it is removed before the city first asks for it.
    std::filesystem::remove(folder_ / CityMapField::CITY_MAP);
    // Repeats the steps of open() without calling it, because open() asserts that a role appears
    // and here none can.
    city = registry().fetchSingleton<PrimaryCity>();
    city->setSkin(orvane::KUIManager::Instance().getSprite(PrimaryCity::SKIN_LAYOUT));
    city->show();
    // The cover is up as soon as show() returns, and the failure a few frames later has to take it
    // down, or the player would be stuck behind it.
    EXPECT_TRUE(registry().fetchView<LoadingPanel>()->isShown());
    frames(5);
    EXPECT_FALSE(registry().fetchView<LoadingPanel>()->isShown());
    ASSERT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(LoadFailureNotice::file(), CityMapField::CITY_MAP);
    // The file must be back before the retry, which loads the same path again.
    writeMap();
    LoadFailureNotice::retry();
    for (int i = 0; i < 60 && !(city->primaryRole() && city->primaryRole()->clip()); ++i)
        frames(1);
    ASSERT_NE(city->primaryRole(), nullptr);
    EXPECT_EQ(city->primaryRole()->parent(), city->mapField()->unitsContainer());
}

TEST_F(PrimaryCityTest, NamePlatesShowTheNameAsGivenInTheirColours) {
    open();
    city->createOtherRoles({other(HERO, "甲")});
    auto* own = dynamic_cast<orvane::KUISprite*>(city->primaryRole()->namePlate());
    auto* others = dynamic_cast<orvane::KUISprite*>(city->units()[1]->namePlate());
    // Both casts give null for a plate of another type, so this check guards the uses below.
    ASSERT_TRUE(own && others);
    auto ownName = rt::cast<rt::TextField>(own->namedChild("txtName"));
    auto otherName = rt::cast<rt::TextField>(others->namedChild("txtName"));
    EXPECT_EQ(ownName->text(), "<b>云游</b>") << "a name is text, never markup";
    EXPECT_EQ(ownName->textColor(), CityUnit::ROLE_NAME_COLOUR);
    EXPECT_EQ(otherName->textColor(), CityUnit::OTHER_NAME_COLOUR);
}

TEST_F(PrimaryCityTest, APlateIsAsWideAsItsNameAndCentredOverTheFeet) {
    open();
    // One character against eight, to make the difference in width plain.
    city->createOtherRoles({other(HERO, "甲"), other(HERO, "甲乙丙丁戊己庚辛")});
    double widths[2] = {};
    for (std::size_t unit : {1u, 2u}) {
        auto* plate = dynamic_cast<orvane::KUISprite*>(city->units()[unit]->namePlate());
        ASSERT_TRUE(plate);
        rt::Ref<rt::DisplayObject> back = plate->namedChild(CityUnit::NAME_BACK);
        auto name = rt::cast<rt::TextField>(plate->namedChild(CityUnit::NAME_TEXT));
        ASSERT_TRUE(back && name);
        // The padding counts twice, once for each side of the text. A pixel of tolerance allows
        // for rounding.
        EXPECT_NEAR(back->width(), name->textWidth() + 2 * CityUnit::NAME_PADDING, 1);
        // A centre at 0 means that x is minus half the width: a plate 60 wide starts at -30.
        EXPECT_NEAR(back->x() + back->width() / 2, 0, 1) << "centred over the foot point";
        widths[unit - 1] = back->width();
    }
    EXPECT_GT(widths[1], widths[0] + 50) << "a long name has a wider plate than a short one";
}

} // namespace
} // namespace game

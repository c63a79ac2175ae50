/*
 * Takes a battle map field from loading to disposal over map files and pictures that each case
 * writes first, and checks its layout, its scrolling and its error reports. The field's completion
 * and error events feed the fixture's counters, and load steps frames until one of them moves.
 * Cases then index into the field's list of adorns, which holds the ground tiles first, then the
 * near pictures, then the far ones. A case disposes its field before it ends.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "game/modules/battle/views/map/BattleMapField.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/event/Event.h"
#include "runtime/load/ErrorEvent.h"
#include "tests/game/support/ScreenFixture.h"

namespace game {
namespace {

constexpr const char* MAP = "assets/res/map/test.tq418BattleMap";
constexpr const char* BATTLE_MAP_FIELD_CONFIG = "game.modules.battle.models.vo.BattleMapConfigVO";
constexpr const char* ADORN = "game.modules.battle.models.vo.BattleMapCfgAdornVO";

// The asset is a key below the picture folder, such as f/tree.png; x and y are its place on the
// map.
struct Picture {
    std::string asset;
    int x, y;
};

class BattleMapFieldTest : public test::ScreenFixture {
protected:
    // The class name goes on the vector as well as on each entry, so the written file carries
    // typed data throughout.
    rt::Value adorns(const std::vector<Picture>& pictures) {
        auto vector = std::make_shared<rt::ValueVector>();
        vector->typeName = ADORN;
        for (const Picture& p : pictures) {
            rt::Value adorn = rt::Value::object(ADORN);
            adorn.set("x", p.x);
            adorn.set("y", p.y);
            adorn.set("asset", p.asset);
            vector->items.push_back(adorn);
        }
        return rt::Value(vector);
    }
    // Only the number of tiles and the class name vary here. The default of 5 tiles of 512 fills
    // the ground width of 2560; that width stays 2560 with fewer tiles too. Another class name
    // gives a well-formed file that is not a battle map.
    void writeMap(const std::string& file, const std::vector<Picture>& fore, const std::vector<Picture>& back,
                  int tiles = 5, const std::string& className = BATTLE_MAP_FIELD_CONFIG) {
        rt::Value map = rt::Value::object(className);
        map.set("skyColor", 0x336699);
        // The name stands here without a folder, while the cases write the same picture as
        // ground/road.png.
        map.set("groundAsset", "road.png");
        map.set("groundAssetNum", tiles);
        map.set("groundCellWidth", 512);
        map.set("groundWidth", 2560);
        map.set("bgWidth", 1800);
        map.set("backGround", adorns(back));
        map.set("foreGround", adorns(fore));
        writeFile(file, BattleDataFile::write("test map", map));
    }
    // Writes a real PNG, 100 high. The width matters to the cases that check bounds and
    // visibility.
    void writePicture(const std::string& key, int width = 400) {
        writeFile(BattleDataFile::PICTURE_FOLDER + key,
                  rt::BitmapData(width, 100, true, 0xFF336699).encodePng());
    }
    // The listeners are added before any load starts, so an event raised during init is counted as
    // well.
    rt::Ref<BattleMapField> makeField() {
        auto field = rt::make<BattleMapField>();
        field->addEventListener(rt::Event::COMPLETE,
                                rt::Listener::fn(field.get(), [this](rt::Event&) { ++completions; }));
        field->addEventListener(rt::IOErrorEvent::IO_ERROR,
                                rt::Listener::fn(field.get(), [this](rt::Event& e) {
                                    ++failures;
                                    // The cast rests on the event type: this listener is
                                    // registered for IO_ERROR alone.
                                    failure = static_cast<rt::ErrorEvent&>(e).text();
                                }));
        return field;
    }
    // Waits for either outcome, for at most 60 frames, and returns quietly if neither comes, so
    // callers must check the counters themselves.
    void load(BattleMapField& field, const std::string& file = MAP) {
        // Taken before init: if the field finishes inside init, the loop runs no frame. Comparing
        // with the earlier sum also lets one field load twice, as the second wait starts from 1
        // and ends at 2.
        int before = completions + failures;
        field.init(file);
        for (int i = 0; i < 60 && completions + failures == before; ++i)
            frames(1);
    }
    int completions = 0;
    int failures = 0;
    std::string failure;
};

TEST_F(BattleMapFieldTest, LaysTheTilesThenTheNearPicturesAndTheFarOnesWithTheMapsSizesAndSky) {
    writePicture("ground/road.png", 512);
    writePicture("f/tree.png");
    writePicture("f/hills.png");
    writeMap(MAP, {{"f/tree.png", 300, 100}, {"f/tree.png", 900, 120}}, {{"f/hills.png", 0, 0}});
    // Kept to show that disposing the field gives the stage its former colour back.
    std::uint32_t before = stage().color();
    rt::Ref<BattleMapField> field = makeField();
    load(*field);
    ASSERT_EQ(completions, 1) << failure;
    EXPECT_EQ(field->mapWidth(), 2560);
    EXPECT_EQ(field->mapHeight(), BattleMapField::ROAD_BOTTOM) << "the fighters stand above the buttons";
    EXPECT_EQ(field->mapBgWidth(), 1800);
    EXPECT_EQ(stage().color(), 0xFF336699U);
    const auto& adorns = field->adorns();
    // Five tiles at 0 to 4, two trees at 5 and 6, and the hills at 7.
    ASSERT_EQ(adorns.size(), 8U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(adorns[std::size_t(i)]->x(), 512 * i);
        EXPECT_EQ(adorns[std::size_t(i)]->y(), BattleMapField::GROUND_Y);
        EXPECT_EQ(adorns[std::size_t(i)]->parent(), field->foreLayer());
    }
    EXPECT_EQ(field->foreLayer()->getChildIndex(*adorns[5]), 5) << "near pictures stand over the tiles";
    EXPECT_EQ(adorns[6]->y(), 120);
    EXPECT_EQ(adorns[7]->parent(), field->backLayer());
    // One load per key: both trees show the one bitmap.
    EXPECT_EQ(adorns[5]->bitmapData(), adorns[6]->bitmapData());
    EXPECT_EQ(adorns[5]->bounds().width, 400);
    EXPECT_EQ(BattleMapAdorn::loadingCount(), 0);
    field->dispose();
    EXPECT_EQ(stage().color(), before) << "the sky is the battle's alone";
}

TEST_F(BattleMapFieldTest, APictureShowsWhileAnyOfItTouchesTheScreen) {
    writePicture("ground/road.png", 512);
    writePicture("f/tree.png");
    // The tree spans map x 1400 to 1800; the screen is 1280 wide.
    writeMap(MAP, {{"f/tree.png", 1400, 100}}, {}, 1);
    rt::Ref<BattleMapField> field = makeField();
    load(*field);
    ASSERT_EQ(completions, 1) << failure;
    // The map has a single tile, at index 0, so the tree comes next.
    BattleMapAdorn& tree = *field->adorns()[1];
    EXPECT_FALSE(tree.visible()) << "it starts right of the screen";
    struct Case {
        double offset;
        bool visible;
    };
    // Both edges count as touching. At -120 the tree's left side is at 1400 - 120 = 1280, the
    // screen's right edge, and at -119 it is one pixel beyond. At -1800 its right side is at 0,
    // and at -1801 it has left the screen.
    for (Case c : {Case{-119, false}, Case{-120, true}, Case{-1800, true}, Case{-1801, false}}) {
        field->setScrollX(c.offset);
        EXPECT_EQ(tree.visible(), c.visible) << c.offset;
    }
    field->dispose();
}

TEST_F(BattleMapFieldTest, ASecondMapTakesThePlaceOfTheFirst) {
    writePicture("ground/road.png", 512);
    writePicture("f/tree.png");
    writePicture("f/rock.png");
    writeMap(MAP, {{"f/tree.png", 300, 100}}, {});
    writeMap("assets/res/map/second.tq418BattleMap", {{"f/rock.png", 10, 100}}, {}, 2);
    rt::Ref<BattleMapField> field = makeField();
    load(*field);
    ASSERT_EQ(completions, 1) << failure;
    // Index 5 is the tree, after five tiles. The reference keeps it alive once the field has
    // dropped it, so its parent can still be asked for.
    rt::Ref<BattleMapAdorn> first = field->adorns()[5];
    load(*field, "assets/res/map/second.tq418BattleMap");
    ASSERT_EQ(completions, 2) << failure;
    // Two tiles and the rock; nothing of the first map's six adorns is left.
    EXPECT_EQ(field->adorns().size(), 3U);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(field->foreLayer()->numChildren(), 3);
    EXPECT_TRUE(BattleMapAdorn::picturesOf("f/tree.png").empty());
    EXPECT_EQ(BattleMapAdorn::picturesOf("f/rock.png").size(), 1U);
    field->dispose();
}

TEST_F(BattleMapFieldTest, AMapThatCannotBeLoadedOrReadSaysWhyAndNeverCompletes) {
    writePicture("ground/road.png", 512);
    writeMap("assets/res/map/other.tq418BattleMap", {}, {}, 1, "game.service.vo.StageVO");
    writeMap("assets/res/map/missing.tq418BattleMap", {{"f/nowhere.png", 0, 100}}, {}, 1);
    // This key climbs out of the picture folder, and the field is expected to refuse the name
    // itself.
    writeMap("assets/res/map/outside.tq418BattleMap", {{"../../config/secret.png", 0, 100}}, {}, 1);
    writeFile("assets/res/map/garbage.tq418BattleMap", rt::Bytes{0, 3, 'a', 'b'});
    struct Case {
        const char* file;
        const char* says;
    };
    for (Case c : {Case{"assets/res/map/absent.tq418BattleMap", "cannot be loaded"},
                   Case{"assets/res/map/garbage.tq418BattleMap", "cannot be read"},
                   Case{"assets/res/map/other.tq418BattleMap",
                        "not a game.modules.battle.models.vo.BattleMapConfigVO"},
                   Case{"assets/res/map/missing.tq418BattleMap", "f/nowhere.png"},
                   Case{"assets/res/map/outside.tq418BattleMap", "does not name a file"}}) {
        // Failures are counted per case. The completions need no reset, as each case expects them
        // to stay at 0.
        failures = 0;
        failure.clear();
        rt::Ref<BattleMapField> field = makeField();
        load(*field, c.file);
        // Two more frames would bring out a late completion or a second error event.
        frames(2);
        EXPECT_EQ(failures, 1) << c.file;
        EXPECT_EQ(completions, 0) << c.file;
        EXPECT_TRUE(field->loadFailed()) << c.file;
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
        field->dispose();
    }
}

TEST_F(BattleMapFieldTest, AMapWithoutPicturesCompletesAtOnce) {
    // No road picture is written: with zero tiles the field must not wait for one.
    writeMap(MAP, {}, {}, 0);
    rt::Ref<BattleMapField> field = makeField();
    load(*field);
    EXPECT_EQ(completions, 1) << failure;
    EXPECT_TRUE(field->adorns().empty());
    field->dispose();
}

} // namespace
} // namespace game

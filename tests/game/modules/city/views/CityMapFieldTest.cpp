/*
 * Loads city maps from files that each test writes and checks which layer the parts land in, when
 * they are hidden, and how an empty map or an absent picture ends the loading. writeMap() stores
 * the description and, unless told otherwise, a picture for each part; load() then runs a field
 * until it reports completion or failure. The two counters collect those reports, and a test reads
 * them before it looks at the field.
 */
#include <gtest/gtest.h>

#include "game/modules/city/views/CityMapField.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/display/BitmapData.h"
#include "runtime/event/Event.h"
#include "runtime/load/ErrorEvent.h"
#include "tests/game/support/ScreenFixture.h"

namespace game {
namespace {

// One record of the map file. In these tests type 1 goes to the fore layer, while 0 and 2 go to
// the back layer. The width shapes the picture and is not written to the file, so the field has to
// learn it from the picture.
struct Part {
    std::string fileId;
    double x, y;
    int type;
    int width = 400;
};

class CityMapFieldTest : public test::ScreenFixture {
protected:
    // The default widths have fractions on purpose, so that a test can see them cut to 3000 and
    // 2000. With withPictures false, the file names pictures that do not exist.
    void writeMap(const std::vector<Part>& parts, double fgWidth = 3000.6, double bgWidth = 2000.4,
                  bool withPictures = true) {
        rt::Value map = rt::Value::object();
        rt::Value group = rt::Value::array();
        for (const Part& part : parts) {
            rt::Value record = rt::Value::object();
            record.set("fileId", part.fileId);
            record.set("x", part.x);
            record.set("y", part.y);
            record.set("type", part.type);
            group.push(record);
            if (withPictures)
                writeFile(std::string(CityMapField::CITY_PICTURES) + part.fileId + ".png",
                          rt::BitmapData(part.width, 100, true, 0xFF336699).encodePng());
        }
        map.set("group", group);
        map.set("fgWidth", fgWidth);
        map.set("bgWidth", bgWidth);
        writeFile(CityMapField::CITY_MAP, rt::Amf3Writer::encode(map));
    }
    // The listeners are added before init(), so an event sent while init() still runs is counted
    // as well. Waiting ends at the first report of either kind, or after 60 frames without one,
    // which leaves both counters at 0.
    rt::Ref<CityMapField> load() {
        auto field = rt::make<CityMapField>(CityMapField::CITY_PICTURES);
        field->addEventListener(rt::Event::COMPLETE,
                                rt::Listener::fn(field.get(), [this](rt::Event&) { ++completions; }));
        field->addEventListener(rt::IOErrorEvent::IO_ERROR,
                                rt::Listener::fn(field.get(), [this](rt::Event&) { ++failures; }));
        field->init(CityMapField::CITY_MAP);
        for (int i = 0; i < 60 && completions == 0 && failures == 0; ++i)
            frames(1);
        return field;
    }
    int completions = 0;
    int failures = 0;
};

TEST_F(CityMapFieldTest, LoadsThePartsInOrderIntoTheirLayersAndTakesTheWidthsIntegerParts) {
    writeMap({{"sky", 0, 0, 2}, {"hills", 300, 200, 0}, {"street", 0, 400, 1}, {"gate", 350, 300, 1}});
    rt::Ref<CityMapField> field = load();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(field->mapWidth(), 3000);
    EXPECT_EQ(field->mapBgWidth(), 2000);
    ASSERT_EQ(field->parts().size(), 4U);
    EXPECT_EQ(field->parts()[0]->parent(), field->backLayer());
    EXPECT_EQ(field->parts()[1]->parent(), field->backLayer());
    EXPECT_EQ(field->parts()[2]->parent(), field->foreLayer());
    // The gate is the fourth part of the file but the second of its layer, hence index 1, above
    // the street.
    EXPECT_EQ(field->foreLayer()->getChildIndex(*field->parts()[3]), 1) << "later parts cover earlier ones";
    EXPECT_EQ(field->parts()[1]->x(), 300);
    // Players in the city can be tapped, so the units' layer lets the mouse through to its
    // children, while the field itself takes no mouse events.
    EXPECT_TRUE(field->unitsContainer()->mouseChildren());
    EXPECT_FALSE(field->mouseEnabled());
    field->dispose();
}

TEST_F(CityMapFieldTest, APartIsHiddenOnlyWhenItLiesWhollyBesideTheScreen) {
    writeMap({{"near", 1000, 400, 1}, {"far", 2000, 400, 1}});
    rt::Ref<CityMapField> field = load();
    ASSERT_EQ(completions, 1);
    CityMapPart& near = *field->parts()[0];
    CityMapPart& far = *field->parts()[1];
    // Checked before any scrolling, so the visibility is already settled when loading completes:
    // 1000 lies within the 1280 pixels and 2000 does not.
    EXPECT_TRUE(near.visible());
    EXPECT_FALSE(far.visible()) << "it starts right of the screen";
    struct Case {
        double offset;
        bool nearVisible, farVisible;
    };
    // near spans map x 1000 to 1400, far 2000 to 2400; the screen is 1280 wide.
    for (Case c : {Case{-1400, true, true}, Case{-1401, false, true}, Case{-720, true, true},
                   Case{-719, true, false}}) {
        field->setScrollX(c.offset);
        EXPECT_EQ(near.visible(), c.nearVisible) << c.offset;
        EXPECT_EQ(far.visible(), c.farVisible) << c.offset;
    }
    field->dispose();
}

TEST_F(CityMapFieldTest, AMapWithoutPartsCompletesAtOnceWithTheFilesWidths) {
    // There is no picture to wait for, so completion has to follow from the description alone.
    writeMap({}, 3600, 2400);
    rt::Ref<CityMapField> field = load();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(field->mapWidth(), 3600);
    EXPECT_EQ(field->mapBgWidth(), 2400);
    field->dispose();
}

TEST_F(CityMapFieldTest, AMissingPictureStopsTheLoadingAndSaysSo) {
    writeMap({{"sky", 0, 0, 2}}, 3000, 2000, false);
    rt::Ref<CityMapField> field = load();
    EXPECT_EQ(completions, 0);
    // The failure is reported once and takes the place of completion, so a listener gets one of
    // the two.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(field->loadFailed());
    field->dispose();
}

} // namespace
} // namespace game

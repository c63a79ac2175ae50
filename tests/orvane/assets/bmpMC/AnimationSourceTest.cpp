/*
 * Checks how an animation XML turns into documents: the frame records, the art attributes kept
 * beside them, and the errors for input that describes no valid document. The first two tests
 * parse one animation each and read the result by index, so frame N of the XML is element N-1 of
 * arFrames. The last test puts a table of broken bodies into one fixed wrapper and compares the
 * message and the line of the error.
 */
#include <gtest/gtest.h>

#include "orvane/assets/bmpMC/AnimationSource.h"

namespace orvane {
namespace {

// Four segments cover frames 1 to 12 without a gap and none of them gives a close, so the way a
// segment ends has to follow from its label: idle_1 and attack go back to idle_1, dead_1 stops.
constexpr const char* TROLL = R"(<animations kind="unit" folder="assets/res/units">
  <animation name="BSTroll" frames="12" slow="3" stem="Bmpd_1_2" x="-113 -7" y="-228 -44" body="brute">
    <segment label="idle_1" frames="1-3"/>
    <segment label="skill_1" frames="4-6" action="5" move="stomp"/>
    <segment label="attack" frames="7-9" action="8"/>
    <segment label="dead_1" frames="10-12"/>
    <frame at="5" sound="BSFireAniSkill.mp3" glow="#ff8800"/>
    <frame at="11" edges="2 60 -105"/>
  </animation>
</animations>)";

TEST(AnimationSourceTest, SegmentsBecomeLabelsScriptsAndKeys) {
    std::vector<AnimationSource> sources = AnimationSource::parse(TROLL);
    ASSERT_EQ(sources.size(), 1U);
    const AnimationSource& troll = sources[0];
    const std::vector<BmpFrameRecord>& frames = troll.document.arFrames;
    ASSERT_EQ(frames.size(), 12U);
    EXPECT_EQ(troll.document.slow, 3);
    // A key is the stem, an underscore and 9000000 plus the zero-based index, so frame 12 ends in
    // 9000011.
    EXPECT_EQ(*frames[0].key, "Bmpd_1_2_9000000");
    EXPECT_EQ(*frames[11].key, "Bmpd_1_2_9000011");
    EXPECT_EQ(*frames[0].frameLabel, "idle_1");
    // The last frame of a segment takes the label with end_ in front and carries the closing
    // script; idle_1 spans 1-3, so that is index 2.
    EXPECT_EQ(*frames[2].frameLabel, "end_idle_1");
    EXPECT_EQ(*frames[2].asScript, "gotoAndPlay");
    EXPECT_EQ(*frames[2].asPara.asString(), "idle_1");
    // The action number counts from the start of the animation, not of the segment: 5 marks index
    // 4 and 8 marks index 7.
    EXPECT_EQ(*frames[4].frameLabel, "skill_1_action");
    EXPECT_EQ(*frames[7].frameLabel, "attack_action");
    EXPECT_EQ(*frames[8].asPara.asString(), "idle_1");
    EXPECT_EQ(*frames[11].asScript, "stop");
    EXPECT_TRUE(frames[11].asPara.isNull());
    EXPECT_EQ(*frames[4].sound, "BSFireAniSkill.mp3");
    EXPECT_FALSE(frames[3].sound.has_value());
    EXPECT_EQ(frames[10].edges["type"].toInt(), 2);
    EXPECT_EQ(troll.xBounds, std::make_pair(-113, -7));
    // The attributes body, move and glow land in separate art lists for the animation, the segment
    // and the frame. frameArt is indexed like arFrames, so frame 5 is element 4.
    EXPECT_EQ(*troll.art.find("body"), "brute");
    EXPECT_EQ(*troll.segments[1].art.find("move"), "stomp");
    EXPECT_EQ(*troll.frameArt[4].find("glow"), "#ff8800");
    EXPECT_EQ(troll.segmentOf(8)->label, "attack");
}

TEST(AnimationSourceTest, ScriptArgumentsKeepTheirType) {
    std::vector<AnimationSource> sources =
        AnimationSource::parse(R"(<animations kind="ui" folder="assets/ui/mcs">
      <animation name="BSWaitingMotion" frames="10" slow="2" sound="absent">
        <frame at="1" script="resetSlow 24"/>
        <frame at="2" script="resetSlow '-1'"/>
        <frame at="10" script="gotoAndPlay 3"/>
        <frame at="4-5" x="-3" y="7"/>
      </animation></animations>)");
    const BmpDocument& document = sources[0].document;
    // A bare number in a script arrives as a number, while single quotes keep '-1' a string.
    EXPECT_EQ(document.arFrames[0].asPara.toInt(), 24);
    EXPECT_TRUE(document.arFrames[0].asPara.isNumber());
    EXPECT_EQ(*document.arFrames[1].asPara.asString(), "-1");
    EXPECT_TRUE(document.arFrames[9].asPara.isNumber());
    // With sound="absent" the converted records have no sound field, so reading it gives undefined
    // rather than null.
    EXPECT_FALSE(document.soundField);
    EXPECT_TRUE(document.toValue()["arFrames"][0]["sound"].isUndefined());
    // The range 4-5 gives both frames the offset; index 4 is the second of them.
    EXPECT_TRUE(sources[0].fixedOffset[4]);
    EXPECT_EQ(document.arFrames[3].x, -3);
    // The animation names no stem, so its frames get no key.
    EXPECT_FALSE(document.arFrames[0].key.has_value());
}

TEST(AnimationSourceTest, RefusesWhatMakesNoDocumentWithItsLine) {
    // The message is a fragment that what() must contain, so the wording around it is free to
    // change.
    struct Case {
        const char* body;
        const char* message;
    };
    // The overlap row closes both segments explicitly, since the labels a and b have no closing of
    // their own and would otherwise fail for that reason.
    const Case cases[] = {
        {R"(<segment label="idle_1" frames="1-9"/>)", "within 1 to 4"},
        {R"(<segment label="a" frames="1-2" close="stop"/><segment label="b" frames="2-3" close="stop"/>)",
         "overlaps"},
        {R"(<segment label="a" frames="1-2"/>)", "needs close"},
        {R"(<frame at="1" label="x"/><frame at="1" label="y"/>)", "carries \"x\" already"},
        {R"(<frame at="1" sound="../secret.mp3"/>)", "plain file name"},
        {R"(<frame at="1" x="3"/>)", "both x and y"},
        {R"(<frame at="1" script="gotoAndPlay a b"/>)", "at most one argument"},
        {R"(<segment label="attack" frames="1-3" close="stop" action="1"/>)", "outside"},
        {R"(<clip/>)", "no place"},
    };
    for (const Case& c : cases) {
        std::string xml = std::string(R"(<animations kind="effect" folder="f">
<animation name="A" frames="4" slow="1">
)") + c.body + "</animation></animations>";
        try {
            AnimationSource::parse(xml);
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const AnimationSourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.line(), 3) << c.body;
        }
    }
}

} // namespace
} // namespace orvane

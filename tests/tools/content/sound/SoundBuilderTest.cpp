/*
 * Runs the sound builder on small recipe files and checks the MP3 files it writes, its rebuild
 * decisions and its refusals. The fixture keeps source and out side by side in a temporary folder;
 * tests write recipe files, build, then look at the report or scan the encoded bytes. Refusals are
 * checked for the file and line they blame as well as for their wording, and a refused source must
 * leave no output behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <unistd.h>

#include "runtime/sound/Mp3Frames.h"
#include "tools/content/ContentError.h"
#include "tools/content/sound/Mp3Encoder.h"
#include "tools/content/sound/SoundBuilder.h"
#include "tools/content/sound/SoundRecipeBook.h"
#include "tools/content/sound/SoundSource.h"

namespace tq::content::sound {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The number of samples that one MPEG-1 Layer III frame holds for each channel.
constexpr int MP3_FRAME_SAMPLES = 1152;

class SoundBuilderTest : public ::testing::Test {
protected:
    // Creates the sounds folder up front, because the sounds helper only opens its file and does
    // not create directories.
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("sound-builder-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "source" / "sounds");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path sounds(const std::string& file, const std::string& body) {
        fs::path path = folder_ / "source" / "sounds" / file;
        std::ofstream(path, std::ios::binary) << "<sounds>\n" << body << "</sounds>\n";
        return path;
    }
    SoundBuilder::Report build(bool force = false) {
        return SoundBuilder::build(folder_ / "source", folder_ / "out", force);
    }
    // A sound that was not written gives an empty list, so callers check the size before they
    // index.
    std::vector<std::uint8_t> built(const std::string& file) const {
        std::ifstream in(SoundBuilder::soundPath(folder_ / "out", file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Each call overwrites the same bad.xml, so a case never meets the source of the one before.
    // The result is the error's line, a colon and the message. A build that succeeds fails the
    // test and returns an empty string.
    std::string refusal(const std::string& body) {
        fs::path file = sounds("bad.xml", body);
        try {
            build();
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), file);
            return std::to_string(e.line()) + ": " + e.what();
        }
        ADD_FAILURE() << "built " << body;
        return {};
    }

    fs::path folder_;
};

TEST_F(SoundBuilderTest, WritesEachSoundAsAnMp3ThatLastsItsLength) {
    sounds("a.xml", R"(    <sound file="Swing.mp3" recipe="swish" length="0.5"/>
    <sound file="Boom.mp3">
        <layer recipe="impact" length="0.3"/>
        <layer recipe="crunch" at="0.2" gain="0.5" length="0.6"/>
    </sound>
)");
    SoundBuilder::Report report = build();
    // The report follows the order in the source, not the alphabet.
    EXPECT_THAT(report.built, ElementsAre("Swing.mp3", "Boom.mp3"));

    // Boom lasts until its latest layer ends: the first stops at 0.3 s, the second starts at 0.2 s
    // and runs 0.6 s, which makes 0.8 s.
    for (auto [file, seconds] : {std::pair{"Swing.mp3", 0.5}, std::pair{"Boom.mp3", 0.8}}) {
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> bytes = built(file);
        ASSERT_GT(bytes.size(), 4u);
        EXPECT_EQ(bytes[0], 0xFF); // a frame's sync word, no tag in front
        // The sync word is eleven set bits: the whole first byte and the top three bits of the
        // second. The mask leaves out the lower five, which hold other header fields.
        EXPECT_EQ(bytes[1] & 0xE0, 0xE0);
        rt::Mp3Summary summary = rt::scanMp3(bytes);
        EXPECT_EQ(summary.sampleRate, SoundSignal::SAMPLE_RATE);
        EXPECT_EQ(summary.channels, 1);
        // The frames hold the sound and the encoder's delay and padding, under two frames' worth.
        double frameSeconds = static_cast<double>(MP3_FRAME_SAMPLES) / SoundSignal::SAMPLE_RATE;
        EXPECT_GE(summary.lengthMillis, seconds * 1000);
        EXPECT_LE(summary.lengthMillis, (seconds + 2 * frameSeconds) * 1000);
        // A constant modest bit rate: the size follows from the frames.
        double bytesPerFrame = Mp3Encoder::KILOBITS_PER_SECOND * 1000.0 / 8 * frameSeconds;
        // The file is expected to hold one frame more than the scan counts. The tolerance is one
        // byte for each frame, as a frame's size in bytes need not come out whole: 20 counted
        // frames must give the bytes of 21, within 21 bytes.
        EXPECT_NEAR(static_cast<double>(bytes.size()),
                    (static_cast<double>(summary.frames) + 1) * bytesPerFrame,
                    static_cast<double>(summary.frames + 1));
    }
}

TEST_F(SoundBuilderTest, WritesASoundAgainOnlyWhenItsSourceIsNewer) {
    fs::path a = sounds("a.xml", "<sound file=\"A.mp3\" recipe=\"punch\"/>\n");
    sounds("b.xml", "<sound file=\"B.mp3\" recipe=\"chime\"/>\n<sound file=\"C.mp3\" recipe=\"hiss\"/>\n");
    EXPECT_EQ(build().built.size(), 3u);

    SoundBuilder::Report again = build();
    EXPECT_THAT(again.built, IsEmpty());
    EXPECT_THAT(again.upToDate, UnorderedElementsAre("A.mp3", "B.mp3", "C.mp3"));

    // Sets the source one second past the built file instead of waiting, so the result does not
    // hang on the clock or on how finely the file system keeps times.
    fs::last_write_time(a, fs::last_write_time(SoundBuilder::soundPath(folder_ / "out", "A.mp3")) +
                               std::chrono::seconds(1));
    SoundBuilder::Report touched = build();
    EXPECT_THAT(touched.built, ElementsAre("A.mp3"));
    // B and C come from b.xml, whose time was not touched, so they stay as they are.
    EXPECT_THAT(touched.upToDate, ElementsAre("B.mp3", "C.mp3"));

    // A forced build writes all three again, though none of the sources has changed since the last
    // build.
    EXPECT_EQ(build(true).built.size(), 3u);
}

TEST_F(SoundBuilderTest, ASourceWithoutSoundsBuildsNothing) {
    // Takes away the folder that SetUp made, so the builder meets a source with no sounds folder
    // at all.
    fs::remove_all(folder_ / "source" / "sounds");
    SoundBuilder::Report report = build();
    EXPECT_THAT(report.built, IsEmpty());
    EXPECT_THAT(report.upToDate, IsEmpty());
}

TEST_F(SoundBuilderTest, RefusesWhatItCannotMakeWithTheFileAndLine) {
    struct Case {
        std::string body;
        std::string says;
    };
    const Case cases[] = {
        {"\n<sound file=\"A.mp3\" recipe=\"kazoo\"/>\n", "3: "},
        {"\n<sound file=\"A.mp3\" recipe=\"kazoo\"/>\n", "no sound recipe \"kazoo\""},
        {"<sound file=\"A.mp3\"\n  recipe=\"swish\"\n  wobble=\"1\"/>\n", "4: "},
        {"<sound file=\"A.mp3\" recipe=\"swish\" wobble=\"1\"/>\n",
         "the recipe swish has no parameter wobble"},
        {"<sound file=\"A.mp3\" recipe=\"swish\" pitch=\"high\"/>\n", "pitch=\"high\" is not a number"},
        {"<sound file=\"A.mp3\" recipe=\"swish\" pitch=\"9\"/>\n", "pitch=9 lies outside 0.25 to 4"},
        {"<sound file=\"A.mp3\" recipe=\"swish\" level=\"-6\"/>\n", "level=-6 lies outside -30 to -12"},
        {"<sound file=\"A.mp3\">\n<layer recipe=\"swish\" at=\"1\" length=\"0.5\"/></sound>\n",
         "lasts 1.50 s"},
        {"<sound file=\"A.mp3\" recipe=\"swish\" length=\"0.06\"/>\n", "lasts 0.06 s"},
        {"<sound file=\"A.mp3\" recipe=\"swish\"><layer recipe=\"punch\"/></sound>\n", "not both"},
        {"<sound file=\"A.mp3\"/>\n", "neither a recipe nor layers"},
        {"<sound file=\"A.mp3\"><layer recipe=\"swish\" file=\"B.mp3\"/></sound>\n", "no parameter file"},
        {"<sound file=\"A.mp3\" recipe=\"swish\" at=\"0.1\"/>\n", "no parameter at"},
        {"<sound file=\"../A.mp3\" recipe=\"swish\"/>\n", "not the name of an MP3 file"},
        {"<sound file=\"A.wav\" recipe=\"swish\"/>\n", "not the name of an MP3 file"},
        {"<sound recipe=\"swish\"/>\n", "needs the attribute file"},
        {"<noise file=\"A.mp3\" recipe=\"swish\"/>\n", "not <noise>"},
        {"<sound file=\"A.mp3\" recipe=\"swish\"/>\n\n<sound file=\"A.mp3\" recipe=\"punch\"/>\n",
         "4: " + (folder_ / "source" / "sounds" / "bad.xml").string() +
             ":4: the sound A.mp3 is already made at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_THAT(refusal(c.body), HasSubstr(c.says));
    }
    // Checked once after all the cases: a file written by any one of them would still be there,
    // since nothing clears the folder in between.
    EXPECT_FALSE(fs::exists(folder_ / "out")) << "nothing is written from a refused source";
}

// The same name is refused across files too, not only within one.
TEST_F(SoundBuilderTest, RefusesASoundMadeInTwoFiles) {
    fs::path first = sounds("a.xml", "<sound file=\"A.mp3\" recipe=\"swish\"/>\n");
    fs::path second = sounds("b.xml", "<sound file=\"A.mp3\" recipe=\"punch\"/>\n");
    try {
        build();
        ADD_FAILURE() << "built a sound twice";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), second);
        EXPECT_THAT(e.what(), HasSubstr("already made at " + first.string() + ":2"));
    }
}

} // namespace
} // namespace tq::content::sound

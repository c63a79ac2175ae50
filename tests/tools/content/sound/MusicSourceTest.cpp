/*
 * Renders every shipped music loop and measures its length, peak, loudness and the joint between
 * end and start. A separate test checks how a signal is folded so that its tail sounds over its
 * beginning. The last test writes faulty pieces to a temporary file and checks the message and
 * line of each refusal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <unistd.h>

#include "tools/content/ContentError.h"
#include "tools/content/sound/MusicSource.h"
#include "tools/content/sound/SoundBuilder.h"

namespace tq::content::sound {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Full scale, a level of 1, gives 0 dB and a level of 0.5 about -6 dB. Silence gives minus
// infinity.
double decibels(double level) {
    return 20 * std::log10(level);
}

// The squares are summed in double, so that a long loop of floats does not lose precision. An
// empty list would divide zero by zero.
double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// How far the loop jumps where its end meets its start, against the usual step between samples.
double joinJumpInSteps(const std::vector<float>& samples) {
    double sum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        sum += std::pow(samples[i] - samples[i - 1], 2);
    double usual = std::sqrt(sum / static_cast<double>(samples.size() - 1));
    return std::abs(samples.front() - samples.back()) / usual;
}

TEST(MusicSourceTest, EveryShippedLoopIsGentleOfItsLengthAndJoinsWithoutAClick) {
    std::vector<MusicOrder> pieces;
    for (const fs::path& file : SoundBuilder::musicFiles(fs::path(TQ_CONTENT_SOURCES))) {
        std::vector<MusicOrder> read = MusicSource::read(file);
        pieces.insert(pieces.end(), read.begin(), read.end());
    }
    // The login's, the world map's and the city's loops, two fighting tunes and the boss theme.
    ASSERT_EQ(pieces.size(), 6u);
    std::set<double> tempos;
    for (const MusicOrder& piece : pieces) {
        SCOPED_TRACE(piece.file);
        SoundSignal signal = MusicSource::render(piece);
        EXPECT_GE(signal.seconds(), MusicSource::SHORTEST);
        EXPECT_LE(signal.seconds(), MusicSource::LONGEST);
        EXPECT_NEAR(decibels(signal.peak()), piece.level, 0.01);
        double loudness = decibels(rms(signal.samples()));
        // The peak sits at the piece's level, so these two bounds limit how far the average lies
        // below the peak. For a level of -14 the loudness must fall between -32 and -18 dB.
        EXPECT_GT(loudness, piece.level - 18) << "too thin to carry a scene";
        EXPECT_LT(loudness, piece.level - 4) << "too dense for music under the game";
        EXPECT_LT(joinJumpInSteps(signal.samples()), 4) << "the loop clicks where it joins";
        tempos.insert(piece.tempo);
    }
    // The set drops equal tempos, so the sizes agree only when every piece has its own.
    EXPECT_EQ(tempos.size(), pieces.size()) << "no two moods share a pace";
}

TEST(MusicSourceTest, FoldingCarriesWhatRingsPastTheEndOntoTheStart) {
    // The tone runs from 0.9 s to 1.5 s, so 0.6 s long, and crosses the 1 s mark at which the
    // signal is folded.
    SoundSignal signal(1.5);
    signal.add({.wave = WaveForm::Sine,
                .pitch = {100, 100},
                .start = 0.9,
                .length = 0.6,
                .gain = 0.5,
                .envelope = {.attack = 0, .decay = 0, .release = 0}});
    // A copy, because folding changes the signal.
    std::vector<float> before = signal.samples();
    signal.foldInto(1);
    ASSERT_EQ(signal.samples().size(), static_cast<std::size_t>(SoundSignal::SAMPLE_RATE));
    std::size_t past = static_cast<std::size_t>(SoundSignal::SAMPLE_RATE) + 100;
    // Sample 100 was silent before the fold, as the tone starts only at 0.9 s. What it holds now
    // is therefore just the sample from 100 places past the one-second mark.
    EXPECT_FLOAT_EQ(signal.samples()[100], before[past]);
}

class MusicRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = fs::temp_directory_path() / ("music-test-" + std::to_string(::getpid()) + ".xml");
    }
    void TearDown() override { fs::remove(file_); }
    std::string refusal(const std::string& piece) {
        std::ofstream(file_, std::ios::binary) << "<music>\n" << piece << "\n</music>\n";
        try {
            MusicSource::read(file_);
        } catch (const ContentError& e) {
            return std::to_string(e.line()) + ": " + e.what();
        }
        ADD_FAILURE() << "read " << piece;
        return {};
    }
    fs::path file_;
};

TEST_F(MusicRefusalTest, RefusesAPieceThatDoesNotReadWithItsLine) {
    // Eight chords last 32 beats, which is 20 s at tempo 96 and 32 s at tempo 60. Both are within
    // the permitted length, so these pieces are refused for their intended fault and not for their
    // duration.
    const std::string eightBars = R"(<pad chords="C G Am F C G Am F"/>)";
    struct Case {
        std::string piece;
        std::string says;
    } cases[] = {
        {R"(<piece file="a.mp3" tempo="96">)" + eightBars + R"(<melody>C5:4</melody></piece>)",
         "the melody lasts 4 beats where the 8 chords last 32"},
        {R"(<piece file="a.mp3" tempo="96"><pad chords="C H"/></piece>)", "the chord H has no root"},
        {R"(<piece file="a.mp3" tempo="96"><pad chords="C C7"/></piece>)", "neither major nor minor"},
        {R"(<piece file="a.mp3" tempo="120"><pad chords="C G"/></piece>)", "a loop lasts 20 to 40 s"},
        {R"(<piece file="a.mp3" tempo="60">)" + eightBars + R"(<melody>C5:31 X5:1</melody></piece>)",
         "the note X5:1 is no note name"},
        {R"(<piece file="a.mp3" tempo="60">)" + eightBars + R"(<melody>C5</melody></piece>)",
         "has no length"},
        {R"(<piece file="a.mp3" level="-3">)" + eightBars + "</piece>", "level=-3 lies outside"},
        {R"(<piece file="a.wav">)" + eightBars + "</piece>", "is not the name of an MP3 file"},
        {R"(<piece file="a.mp3" speed="2">)" + eightBars + "</piece>", "has no attribute speed"},
        {R"(<piece file="a.mp3">)" + eightBars + "<drums/></piece>", "not <drums>"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(refusal(c.piece), HasSubstr(c.says)) << c.piece;
    EXPECT_THAT(refusal("\n" + cases[1].piece), HasSubstr("3: "));
}

} // namespace
} // namespace tq::content::sound

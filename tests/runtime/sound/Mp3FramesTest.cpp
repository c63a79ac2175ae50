/*
 * Checks that scanMp3 finds the length, rate and channels of MP3 data by its frames, and that it
 * throws AudioError when there are none to be found. Samples are generated, then extended, cut or
 * damaged.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/sound/AudioDevice.h"
#include "runtime/sound/Mp3Frames.h"
#include "tests/runtime/sound/Mp3Samples.h"

namespace rt {
namespace {

TEST(Mp3Frames, TheLengthComesFromTheFramesBehindTagsAndTheEncodersSummary) {
    Mp3Summary plain = scanMp3(test::mp3Frames(50));
    EXPECT_EQ(plain.frames, 50u);
    EXPECT_DOUBLE_EQ(plain.lengthMillis, 50 * test::mp3FrameMillis);
    EXPECT_EQ(plain.sampleRate, 48000);
    EXPECT_EQ(plain.channels, 2);

    // Whatever the two flags add to the sample must not be counted as sound, so the result is
    // still 50 frames.
    Mp3Summary tagged = scanMp3(test::mp3Frames(50, true, true));
    EXPECT_EQ(tagged.frames, 50u);
    EXPECT_DOUBLE_EQ(tagged.lengthMillis, 50 * test::mp3FrameMillis);

    Bytes trailing = test::mp3Frames(10);
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5, 6, 7});
    EXPECT_DOUBLE_EQ(scanMp3(trailing).lengthMillis, 10 * test::mp3FrameMillis);
}

TEST(Mp3Frames, DataWithoutAudioFramesIsRefused) {
    Bytes cut = test::mp3Frames(1);
    cut.resize(100);
    std::string text = "<html>not a sound</html>";
    Bytes falseSync = {0xFF, 0xFB, 0x94, 0x00, 1, 2, 3};
    for (const Bytes& bad : {Bytes{}, Bytes(text.begin(), text.end()), Bytes(5000, 0xFF), cut, falseSync})
        EXPECT_THROW(scanMp3(bad), AudioError);
    // An ID3 tag that claims more than there is.
    Bytes tagOnly = {'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F};
    // Each of the four size bytes carries seven bits, so the tag claims 268,435,455 bytes in data
    // that is ten bytes long.
    EXPECT_THROW(scanMp3(tagOnly), AudioError);
}

TEST(Mp3Frames, DamagedDataGivesALengthOrAnErrorAndNeverACrash) {
    Bytes good = test::mp3Frames(20, true, true);
    // A fixed seed makes every run try the same damage, so a failure can be repeated.
    std::mt19937 random(418);
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = good;
        damaged.resize(random() % (good.size() + 1));
        // Rounds go through 0 to 5 overwritten bytes, so every sixth one tests a cut alone. A cut
        // to nothing skips the overwriting, which would otherwise divide by zero.
        for (int flips = round % 6; flips > 0 && !damaged.empty(); --flips)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        try {
            Mp3Summary summary = scanMp3(damaged);
            EXPECT_GT(summary.lengthMillis, 0);
        } catch (const AudioError&) {
        }
    }
}

} // namespace
} // namespace rt

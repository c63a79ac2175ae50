#include <gtest/gtest.h>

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
    EXPECT_THROW(scanMp3(tagOnly), AudioError);
}

} // namespace
} // namespace rt

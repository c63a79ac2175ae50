/*
 * Checks how GSoundManager registers sounds under ids, plays them for a number of passes, and
 * handles positions, volumes and missing files. The fixture writes a short and a long mp3 to a
 * temporary folder and makes that folder the content root, so addresses load from real files.
 * Frames run by the host let the sounds load and play. Manager, mixer volume and content root
 * outlive a single test, so the teardown puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/sound/SoundMixer.h"
#include "tests/orvane/support/DisplayFixture.h"
#include "tests/runtime/sound/Mp3Samples.h"

namespace orvane {
namespace {

// Counts mp3 frames of 24 ms, not display frames: 50 * 24 = 1200 ms, and 250 * 24 = 6000 ms.
constexpr int SHORT_FRAMES = 50; // 1200 ms
constexpr int LONG_FRAMES = 250; // 6000 ms

class GSoundManagerTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        // The test's name is part of the folder name, so two tests do not write to the same
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("sound-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "bgm");
        writeMp3("bgm/short.mp3", SHORT_FRAMES);
        writeMp3("bgm/long.mp3", LONG_FRAMES);
        previousRoot_ = rt::ContentRoot::current();
        rt::ContentRoot::setCurrent(rt::ContentRoot(folder_));
    }
    void tearDownManagers() override {
        // The volume for all sounds is held by the mixer, and a test that lowered it would affect
        // the ones after it.
        sounds().setVolume(1);
        sounds().dispose();
        rt::SoundMixer::stopAll();
        rt::ContentRoot::setCurrent(previousRoot_);
        std::filesystem::remove_all(folder_);
    }
    void writeMp3(const std::string& name, int frames) {
        rt::Bytes data = rt::test::mp3Frames(frames);
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    static GSoundManager& sounds() { return GSoundManager::Instance(); }
    int passesEnded() const {
        // rfind with position 0 tests whether the line starts with the text the manager logs at
        // the end of a pass.
        return static_cast<int>(std::count_if(logged.begin(), logged.end(),
                                              [](auto& line) { return line.rfind("声音播放完毕", 0) == 0; }));
    }
    /// Lets the sound load and start.
    void settle() { host().frames(3); }

private:
    std::filesystem::path folder_;
    rt::ContentRoot previousRoot_;
};

TEST_F(GSoundManagerTest, PassesPlayAndStopOrGoOnEndlessly) {
    // The last argument is the number of passes, and 0 means without end.
    std::uint32_t three = sounds().addSoundUrl("bgm/short.mp3", true, 3);
    std::uint32_t endless = sounds().addSoundUrl("bgm/short.mp3", true, 0);
    EXPECT_EQ(three, 1u);
    EXPECT_EQ(endless, 2u);
    settle();
    EXPECT_TRUE(sounds().isPlaying(three));
    // 24 frames are about a second. Three passes take 3.6 seconds, so the sound is still playing
    // after two seconds and done after five. By then the endless one has ended about four passes,
    // which with the other three makes at least 6.
    host().frames(24 * 2);
    EXPECT_TRUE(sounds().isPlaying(three));
    host().frames(24 * 3);
    EXPECT_FALSE(sounds().isPlaying(three));
    EXPECT_TRUE(sounds().isPlaying(endless));
    // Three passes of each, and the endless one goes on.
    EXPECT_GE(passesEnded(), 6);
    host().frames(24 * 5);
    EXPECT_TRUE(sounds().isPlaying(endless));
    EXPECT_GE(passesEnded(), 10);
}

TEST_F(GSoundManagerTest, ANegativeStartGoesOnWhilePlayingAndStartsOverOnceStopped) {
    std::uint32_t id = sounds().addSoundUrl("bgm/long.mp3", true, 0);
    settle();
    host().frames(24);
    double before = sounds().sound(id)->position();
    EXPECT_GT(before, 900);
    // A start of -1 keeps the position while the sound is playing. After the stop there is none to
    // keep, so the same call starts at 0.
    sounds().play(id, 0, -1);
    EXPECT_NEAR(sounds().sound(id)->position(), before, 1);
    sounds().stop(id);
    EXPECT_FALSE(sounds().isPlaying(id));
    sounds().play(id, 0, -1);
    EXPECT_EQ(sounds().sound(id)->position(), 0);
    EXPECT_TRUE(sounds().isPlaying(id));
}

TEST_F(GSoundManagerTest, LaterPassesStartFromTheBeginningWithTheSoundsOwnVolume) {
    std::uint32_t id = sounds().addSoundUrl("bgm/long.mp3", true, 1);
    settle();
    sounds().setVolume(id, 0.25);
    // Starts 1000 ms before the end of a 6000 ms sound, so the second pass begins within the next
    // 24 frames. A position below 1000 shows that it began at 0 and not at 5000 again.
    sounds().play(id, 2, 5000);
    EXPECT_NEAR(sounds().sound(id)->position(), 5000, 1);
    host().frames(24);
    EXPECT_TRUE(sounds().isPlaying(id));
    EXPECT_LT(sounds().sound(id)->position(), 1000);
    EXPECT_EQ(sounds().sound(id)->channel()->soundTransform().volume, 0.25);
}

TEST_F(GSoundManagerTest, TheFirstPlayOfAWaitingAddressStartsAtZero) {
    std::uint32_t id = sounds().addSoundUrl("bgm/long.mp3", false, 1);
    EXPECT_FALSE(sounds().isPlaying(id));
    EXPECT_EQ(sounds().sound(id)->channel(), nullptr);
    // The sound has not been loaded yet, so the 3000 is not used and the first play begins at 0.
    sounds().play(id, 1, 3000);
    settle();
    EXPECT_TRUE(sounds().isPlaying(id));
    EXPECT_LT(sounds().sound(id)->position(), 500);
}

TEST_F(GSoundManagerTest, AGivenSoundPlaysAtOnceAndIdsStartOverAfterRemoveAll) {
    auto given = rt::make<rt::Sound>();
    given->loadBytes(rt::test::mp3Frames(SHORT_FRAMES));
    std::uint32_t id = sounds().addSoundEntity(given, true, 1);
    // No settle is needed, because the bytes were loaded before the sound was handed over.
    EXPECT_TRUE(sounds().isPlaying(id));
    sounds().removeSound(id);
    EXPECT_FALSE(sounds().hasSound(id));
    // Removing sound 1 does not free its id, so the next one is 2. Only removeAll starts the ids
    // at 1 again.
    EXPECT_EQ(sounds().addSoundUrl("bgm/short.mp3", false, 1), 2u);
    sounds().removeAll();
    EXPECT_FALSE(sounds().hasSound(2));
    EXPECT_EQ(sounds().addSoundUrl("bgm/short.mp3", false, 1), 1u);
    EXPECT_EQ(rt::SoundMixer::channelCount(), 0u);
}

TEST_F(GSoundManagerTest, VolumesAreCheckedPerSoundAndSetForAll) {
    // No sound 99 exists, so the range is checked before the id is looked up. The form without an
    // id sets the mixer's volume for all sounds.
    EXPECT_THROW(sounds().setVolume(99u, 1.5), ArgumentError);
    EXPECT_THROW(sounds().setVolume(99u, -0.1), ArgumentError);
    sounds().setVolume(0.5);
    EXPECT_EQ(rt::SoundMixer::volume(), 0.5);
    EXPECT_EQ(sounds().volume(), 0.5);
    // Playing or stopping an unknown id has no effect and does not throw.
    sounds().play(42, 1);
    sounds().stop(42);
    EXPECT_FALSE(sounds().isPlaying(42));
}

TEST_F(GSoundManagerTest, AMissingFileLeavesTheIdRegisteredAndSilent) {
    std::uint32_t id = sounds().addSoundUrl("bgm/none.mp3", true, 1);
    settle();
    // The id is given out before the file is found missing, so the caller can still use it: stop
    // does nothing harmful and isPlaying stays false.
    EXPECT_TRUE(sounds().hasSound(id));
    EXPECT_TRUE(loggedStart("---GSound-----_onIOError--------- bgm/none.mp3"));
    sounds().stop(id);
    EXPECT_FALSE(sounds().isPlaying(id));
}

} // namespace
} // namespace orvane

/*
 * Plays MP3 files through BGMnSE and checks its rules for background music and effects. SetUp
 * writes the samples into a temporary folder, makes that the content root and parses a
 * configuration that maps ids to files. The policy keeps its on and off settings in Cookies and
 * its sounds in GSoundManager, so a test asks the policy for an id and then asks the manager
 * whether that sound plays and at which position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/modules/config/models/ConfigModel.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/sound/SoundMixer.h"
#include "tests/orvane/support/DisplayFixture.h"
#include "tests/runtime/sound/Mp3Samples.h"

namespace game {
namespace {

// At 24 ms a frame a click is over within aSecond(), while the music, at six seconds, is still
// playing after it.
constexpr int CLICK_FRAMES = 10;  // 240 ms
constexpr int MUSIC_FRAMES = 250; // 6000 ms

constexpr const char* BG_MN_SE_CONFIG = R"(<data version="v1">
  <dirs><snd value="assets/snd/"/></dirs>
  <files>
    <file id="LOGIN_SND" type="snd" url="bgm/BGM-login.mp3" platform="*"/>
    <file id="MAIN_SND" type="snd" url="bgm/BGM-main.mp3" platform="*"/>
    <file id="CLICK_SND" type="snd" url="sound/click.mp3" platform="*"/>
  </files>
</data>)";

class BGMnSETest : public orvane::test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        // The process id and the test's name keep runs side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bgm-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        writeMp3("assets/snd/bgm/BGM-login.mp3", MUSIC_FRAMES);
        writeMp3("assets/snd/bgm/BGM-main.mp3", MUSIC_FRAMES);
        writeMp3("assets/snd/sound/click.mp3", CLICK_FRAMES);
        // Has no extension and no entry in the configuration: the frame sound test reaches it by
        // its path.
        writeMp3("assets/snd/sound/hit", CLICK_FRAMES);
        previousRoot_ = rt::ContentRoot::current();
        rt::ContentRoot::setCurrent(rt::ContentRoot(folder_));
        orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>()->parse(BG_MN_SE_CONFIG);
    }
    void tearDownManagers() override {
        // Instance() would build a policy just to dispose it, so exists() is asked first. The
        // folder is deleted last, after the sounds have been stopped and the earlier content root
        // is back.
        if (BGMnSE::exists())
            BGMnSE::Instance().dispose();
        orvane::BmpPlayer::Instance().dispose();
        sounds().dispose();
        rt::SoundMixer::stopAll();
        orvane::MVCCharge::Instance().dispose();
        rt::ContentRoot::setCurrent(previousRoot_);
        std::filesystem::remove_all(folder_);
    }
    void writeMp3(const std::string& name, int frames) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        rt::Bytes data = rt::test::mp3Frames(frames);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    static orvane::GSoundManager& sounds() { return orvane::GSoundManager::Instance(); }
    static BGMnSE& policy() { return BGMnSE::Instance(); }
    // Needs music that is registered: musicId() is 0 for music chosen while off, and the result of
    // sound() is used unchecked.
    double musicPosition() const { return sounds().sound(BGMnSE::Instance().musicId())->position(); }
    bool musicPlaying() const { return sounds().isPlaying(BGMnSE::Instance().musicId()); }
    /// Lets sounds load and play for a second.
    void aSecond() { host().frames(24); }

private:
    std::filesystem::path folder_;
    rt::ContentRoot previousRoot_;
};

TEST_F(BGMnSETest, StartsWithBothOnAndTheSoundDirectoryOfTheConfiguration) {
    EXPECT_FALSE(policy().bgmOFF());
    EXPECT_FALSE(policy().seOFF());
    EXPECT_EQ(policy().soundDirectory(), "assets/snd/");
    EXPECT_THROW(rt::make<BGMnSE>(), orvane::Error);
}

TEST_F(BGMnSETest, AskingAgainForThePlayingMusicGoesOnWhereItIs) {
    policy().playBGM(std::string(SE::LOGIN), true);
    EXPECT_EQ(policy().musicUrl(), "assets/snd/bgm/BGM-login.mp3");
    aSecond();
    double before = musicPosition();
    // Half a second is far enough from 0 to tell music that goes on from music that starts again.
    EXPECT_GT(before, 500);
    policy().playBGM(std::string(SE::LOGIN), true);
    EXPECT_NEAR(musicPosition(), before, 1);
    // An id the configuration does not list keeps the music.
    policy().playBGM(std::string("NO_SUCH_SND"), true);
    EXPECT_EQ(policy().musicUrl(), "assets/snd/bgm/BGM-login.mp3");
    EXPECT_TRUE(musicPlaying());
}

TEST_F(BGMnSETest, MusicSwitchedOffAndOnStartsAgainFromItsBeginning) {
    policy().playBGM(std::string(SE::LOGIN), true);
    aSecond();
    policy().setBgmOFF(true);
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(orvane::Cookies::read(BGMnSE::BGM_OFF_KEY, BGMnSE::SETTING_FILE), rt::Value(true));
    policy().setBgmOFF(false);
    EXPECT_TRUE(musicPlaying());
    // No frame runs between switching on and this check, so the position is still exactly 0.
    // Resumed music would stand where it was stopped.
    EXPECT_EQ(musicPosition(), 0);
}

TEST_F(BGMnSETest, MusicChosenWhileOffIsTheOneThatPlaysWhenSwitchedOn) {
    policy().playBGM(std::string(SE::LOGIN), true);
    policy().setBgmOFF(true);
    policy().playBGM(std::string(SE::MAIN), true);
    // While off, the choice is remembered but has no sound yet, which the id 0 shows. Switching on
    // then plays MAIN and not the LOGIN that was playing before.
    EXPECT_EQ(policy().musicId(), 0u);
    policy().setBgmOFF(false);
    EXPECT_EQ(policy().musicUrl(), "assets/snd/bgm/BGM-main.mp3");
    host().frames(3);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(BGMnSETest, ASettingGivenItsOwnValueWritesNothingButEffectsOffAlwaysWrites) {
    // Music is on from the start, so this changes nothing and the cookie stays undefined.
    policy().setBgmOFF(false);
    EXPECT_TRUE(orvane::Cookies::read(BGMnSE::BGM_OFF_KEY, BGMnSE::SETTING_FILE).isUndefined());
    policy().playSE(SE::CLICK, 1, true);
    policy().setSeOFF(true);
    EXPECT_EQ(policy().effectCount(), 0u);
    // The cookie is removed so that the value read afterwards can come from the second call alone,
    // although that call sets what is already set.
    orvane::Cookies::deleteData(BGMnSE::SE_OFF_KEY, BGMnSE::SETTING_FILE);
    policy().setSeOFF(true);
    EXPECT_EQ(orvane::Cookies::read(BGMnSE::SE_OFF_KEY, BGMnSE::SETTING_FILE), rt::Value(true));
    // Off, nothing plays and nothing is cached.
    policy().playSE(std::string(SE::CLICK), 1, true);
    EXPECT_EQ(policy().effectCount(), 0u);
}

TEST_F(BGMnSETest, TheStoredSettingsAreReadWhenThePolicyIsBuiltAgain) {
    policy().setBgmOFF(true);
    policy().setSeOFF(true);
    policy().dispose();
    EXPECT_FALSE(BGMnSE::exists());
    // Calling policy() after dispose() builds a new instance, which takes both settings from the
    // cookies.
    EXPECT_TRUE(policy().bgmOFF());
    EXPECT_TRUE(policy().seOFF());
}

TEST_F(BGMnSETest, AnEffectStillPlayingIsNotRestartedAndOneThatEndedPlaysAgainFromItsBeginning) {
    policy().playSE(std::string(SE::CLICK), 1, true);
    std::uint32_t id = policy().effectId(std::string(SE::CLICK));
    // Two frames are about 83 ms of the click's 240, so it is still playing.
    host().frames(2);
    ASSERT_TRUE(sounds().isPlaying(id));
    double position = sounds().sound(id)->position();
    policy().playSE(std::string(SE::CLICK), 1, true);
    EXPECT_GE(sounds().sound(id)->position(), position);
    aSecond();
    EXPECT_FALSE(sounds().isPlaying(id));
    policy().playSE(std::string(SE::CLICK), 1, true);
    EXPECT_TRUE(sounds().isPlaying(id));
    // The ended click keeps its id and its one place in the cache; the same sound is started
    // again.
    EXPECT_EQ(policy().effectId(std::string(SE::CLICK)), id);
    EXPECT_EQ(policy().effectCount(), 1u);
}

TEST_F(BGMnSETest, EffectsSwitchedOffAndOnAreRegisteredAnew) {
    policy().playSE(std::string(SE::CLICK), 1, true);
    std::uint32_t first = policy().effectId(std::string(SE::CLICK));
    policy().setSeOFF(true);
    // Switching effects off takes the sound out of the manager, so a later play has to register it
    // again and gets a different id.
    EXPECT_FALSE(sounds().hasSound(first));
    policy().setSeOFF(false);
    policy().playSE(std::string(SE::CLICK), 1, true);
    EXPECT_NE(policy().effectId(std::string(SE::CLICK)), first);
    // An id that is not listed still takes its place in the cache, silent.
    policy().playSE(std::string("NO_SUCH_SND"), 1, true);
    EXPECT_EQ(policy().effectCount(), 2u);
}

TEST_F(BGMnSETest, AFrameSoundPlaysFromTheSoundFolderOnceAtATime) {
    policy();
    auto clip = rt::make<orvane::BmpMC>();
    orvane::BmpPlayer::Instance().playMCSoundTag(*clip, "hit");
    host().frames(2);
    orvane::BmpPlayer::Instance().playMCSoundTag(*clip, "hit");
    EXPECT_EQ(policy().effectCount(), 1u);
    // The tag hit is cached under sound/hit, which with assets/snd/ in front leads to the file
    // written in SetUp. The second tag found the sound playing and added no entry.
    std::uint32_t id = policy().effectId(std::string("sound/hit"));
    ASSERT_NE(id, 0u);
    // The file below the sound folder was found and plays.
    EXPECT_TRUE(sounds().isPlaying(id));
    clip->dispose();
}

} // namespace
} // namespace game

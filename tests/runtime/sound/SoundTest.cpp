/*
 * Drives sound loading, playback and mixing through a ManualHost, where time moves by
 * host_->advance and pending work runs in host_->turn, so positions can be compared exactly
 * instead of within a tolerance. The fixtures share the global SoundMixer and, for files, the
 * global ContentRoot, and put both back after each test. An Ear counts the events that reach it,
 * which lets a test check that something did not happen as well as that it did. The last test
 * leaves the fixtures aside and works on the device that SdlAudioDevice opens.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/load/ContentRoot.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/sound/SdlAudioDevice.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundMixer.h"
#include "tests/runtime/load/ManualHost.h"
#include "tests/runtime/sound/Mp3Samples.h"

namespace rt {
namespace {

/// Counts the events it hears, by type.
struct Ear : Object {
    // Reading a type that was never heard creates its entry with 0, so a test can compare a count
    // with 0 without looking the key up first.
    std::map<std::string, int> heard;
    std::string lastError;
    void onEvent(Event& e) {
        ++heard[e.type()];
        if (auto* error = dynamic_cast<ErrorEvent*>(&e))
            lastError = error->text();
    }
    // A type has to be listed here before its count can rise. An expectation of 0 for an unlisted
    // type would hold whatever the source sent.
    void listenTo(EventDispatcher& source, std::initializer_list<const char*> types) {
        for (const char* type : types)
            source.addEventListener(type, listener(this, &Ear::onEvent));
    }
};

// The 50 has to match the frame count that readySound and the click.mp3 file are made with.
constexpr double soundMillis = 50 * test::mp3FrameMillis; // 1200 ms

// Checks every test for leaks: the number of live objects after TearDown must equal the number
// before SetUp.
class SoundTest : public ::testing::Test {
protected:
    // The count is taken before the host and the ear exist, so both must be gone again when
    // TearDown compares.
    void SetUp() override {
        before_ = Object::liveCount();
        host_ = std::make_unique<test::ManualHost>();
        ear_ = make<Ear>();
    }
    // The order matters. The mixer holds playing channels and its volume is global, so both are
    // reset first, or channels would count as leaks and the volume would carry over into the next
    // test. Then the fixture's own references go, and only then can collect free what is left
    // before the count.
    void TearDown() override {
        SoundMixer::stopAll();
        SoundMixer::setVolume(1);
        ear_ = nullptr;
        host_.reset();
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    // Valid data is usable as soon as loadBytes returns: the tests ask for length() and play()
    // without a turn in between.
    Ref<Sound> readySound() {
        auto sound = make<Sound>();
        sound->loadBytes(test::mp3Frames(50));
        return sound;
    }
    std::size_t before_ = 0;
    std::unique_ptr<test::ManualHost> host_;
    Ref<Ear> ear_;
};

// The first playback starts at 0 and stands at 300 when the second starts at 500. Another 200 ms
// bring them to 500 and 700, so each counts from its own start.
TEST_F(SoundTest, PlaybacksOverlapAndKeepTheirOwnPositions) {
    auto sound = readySound();
    EXPECT_DOUBLE_EQ(sound->length(), soundMillis);
    auto first = sound->play();
    host_->advance(300);
    auto second = sound->play(500);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(host_->silentAudio().playingCount(), 2);
    EXPECT_DOUBLE_EQ(first->position(), 300);
    EXPECT_DOUBLE_EQ(second->position(), 500);
    host_->advance(200);
    EXPECT_DOUBLE_EQ(first->position(), 500);
    EXPECT_DOUBLE_EQ(second->position(), 700);
}

// Both playbacks end at the same instant, 1200 ms. The second begins at 600 and repeats once, and
// the repeat begins at 600 again: 600 + 600 = 1200. A repeat from 0 would end at 1800 instead.
TEST_F(SoundTest, TheEndIsNoticedOnceBetweenFramesAfterTheLastPass) {
    auto sound = readySound();
    auto once = sound->play();
    auto twice = sound->play(600, 1);
    ear_->listenTo(*once, {Event::SOUND_COMPLETE});
    auto earTwice = make<Ear>();
    earTwice->listenTo(*twice, {Event::SOUND_COMPLETE});
    // Nobody else holds the channels: the mixer keeps them until they end.
    once = nullptr;
    twice = nullptr;

    host_->advance(soundMillis - 1);
    EXPECT_EQ(ear_->heard[Event::SOUND_COMPLETE], 0);
    EXPECT_EQ(earTwice->heard[Event::SOUND_COMPLETE], 0); // 600 ms of each of two passes
    host_->advance(1);
    EXPECT_EQ(ear_->heard[Event::SOUND_COMPLETE], 1);
    EXPECT_EQ(earTwice->heard[Event::SOUND_COMPLETE], 1);
    // Goes far past the end to show that completion is not sent a second time and that the mixer
    // has let go of both channels.
    host_->advance(2000);
    EXPECT_EQ(ear_->heard[Event::SOUND_COMPLETE], 1);
    EXPECT_EQ(SoundMixer::channelCount(), 0u);
}

TEST_F(SoundTest, AStoppedPlaybackKeepsItsPositionAndReportsNoEnd) {
    // The sound's only reference in the test ends with this statement, so the playback has to
    // manage without the test holding it.
    auto channel = readySound()->play();
    ear_->listenTo(*channel, {Event::SOUND_COMPLETE});
    host_->advance(400);
    channel->stop();
    // Passes the natural end at 1200 ms. A stop that merely silenced the voice would send
    // SOUND_COMPLETE here and move the position on.
    host_->advance(2000);
    EXPECT_DOUBLE_EQ(channel->position(), 400);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(ear_->heard[Event::SOUND_COMPLETE], 0);
    EXPECT_EQ(host_->silentAudio().playingCount(), 0);
}

TEST_F(SoundTest, VolumesMultiplyAndFollowChanges) {
    auto sound = readySound();
    auto channel = sound->play(0, 0, SoundTransform{0.5, -1});
    SilentAudioDevice& device = host_->silentAudio();
    // The device's one voice is the one just started.
    auto volumeNow = [&] {
        // Looks through the first nine ids for a playing voice. The -1 for "none" cannot be
        // mistaken for one of the volumes expected below.
        for (AudioDevice::VoiceId id = 1; id < 10; ++id)
            if (device.playing(id))
                return device.voiceVolume(id);
        return -1.0;
    };
    // The volume of a voice is the channel's times the mixer's: 0.5 * 1 = 0.5, then 0.5 * 0.5 =
    // 0.25, then 1 * 0.5 = 0.5. Each change has to reach the voice that is already playing.
    EXPECT_DOUBLE_EQ(volumeNow(), 0.5);
    SoundMixer::setVolume(0.5);
    EXPECT_DOUBLE_EQ(volumeNow(), 0.25);
    channel->setSoundTransform(SoundTransform{1, 0});
    EXPECT_DOUBLE_EQ(volumeNow(), 0.5);
    auto later = sound->play();
    // Asks for voice 2 by number, because volumeNow would stop at voice 1, which is still playing.
    EXPECT_DOUBLE_EQ(device.voiceVolume(2), 0.5); // the global volume holds for later playbacks too
}

TEST_F(SoundTest, DataThatIsNotASoundGivesAnErrorEventAndNoPlayback) {
    auto sound = make<Sound>();
    ear_->listenTo(*sound, {Event::COMPLETE, IOErrorEvent::IO_ERROR});
    std::string page = "<html>404</html>";
    sound->loadBytes(Bytes(page.begin(), page.end()));
    EXPECT_EQ(ear_->heard[IOErrorEvent::IO_ERROR], 0); // not inside the call
    host_->turn();
    EXPECT_EQ(ear_->heard[IOErrorEvent::IO_ERROR], 1);
    EXPECT_EQ(ear_->heard[Event::COMPLETE], 0);
    EXPECT_NE(ear_->lastError.find("not a sound"), std::string::npos);
    EXPECT_FALSE(sound->play());
    EXPECT_FALSE(make<Sound>()->play()); // never loaded
}

// Adds a content folder with one playable file and one that is not a sound.
class SoundFileTest : public SoundTest {
protected:
    // The base runs first so that its object count comes before anything made here. The process id
    // in the folder name keeps test processes running side by side apart.
    void SetUp() override {
        SoundTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "sound");
        write("sound/click.mp3", test::mp3Frames(50));
        std::string junk = "not an mp3 at all";
        write("sound/junk.mp3", Bytes(junk.begin(), junk.end()));
        ContentRoot::setCurrent(ContentRoot(folder_));
    }
    // The content root is reset before its folder is deleted, and the base comes last because it
    // does the leak check.
    void TearDown() override {
        ContentRoot::setCurrent(ContentRoot());
        std::filesystem::remove_all(folder_);
        SoundTest::TearDown();
    }
    void write(const std::string& name, const Bytes& data) {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before any load reads it.
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    std::filesystem::path folder_;
};

TEST_F(SoundFileTest, APlaybackAskedForWhileLoadingStartsWhenTheSoundIsIn) {
    auto sound = make<Sound>();
    ear_->listenTo(*sound, {Event::OPEN, Event::COMPLETE, IOErrorEvent::IO_ERROR});
    // The file on disk is plain click.mp3: the query after the question mark must not become part
    // of the file name.
    sound->load("sound/click.mp3?version=1.0.1");
    // A sound that is still loading gives a channel that waits, unlike one that never got a load,
    // whose play() gives null.
    auto channel = sound->play(0, 0);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(channel->playing());
    sound = nullptr; // the load and the waiting playback hold it
    host_->turn();
    EXPECT_EQ(ear_->heard[Event::OPEN], 1);
    EXPECT_EQ(ear_->heard[Event::COMPLETE], 1);
    EXPECT_TRUE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->sound()->length(), soundMillis);
    EXPECT_EQ(channel->sound()->bytesLoaded(), test::mp3Frames(50).size());
    host_->advance(100);
    EXPECT_DOUBLE_EQ(channel->position(), 100);
}

// Covers two failures: a file that does not exist, and one that can be read but not decoded. The
// ear is new in each round, so its counts start at 0.
TEST_F(SoundFileTest, AMissingOrBrokenFileGivesAnErrorEvent) {
    for (const char* address : {"sound/none.mp3", "sound/junk.mp3"}) {
        auto sound = make<Sound>();
        auto ear = make<Ear>();
        ear->listenTo(*sound, {Event::COMPLETE, IOErrorEvent::IO_ERROR});
        sound->load(address);
        auto waiting = sound->play();
        host_->turn();
        EXPECT_EQ(ear->heard[IOErrorEvent::IO_ERROR], 1) << address;
        EXPECT_EQ(ear->heard[Event::COMPLETE], 0) << address;
        EXPECT_FALSE(waiting->playing());
        // The waiting playback must be dropped along with the failed load, or the mixer would keep
        // its channel.
        EXPECT_EQ(SoundMixer::channelCount(), 0u);
    }
}

TEST(SdlAudioDevice, OpeningNeverFailsAndADeviceThatOpensPlays) {
    test::ManualHost host;
    auto device = SdlAudioDevice::openOrSilent([] { return 0.0; });
    ASSERT_TRUE(device);
    auto clip = device->decode(test::mp3Frames(50));
    // The tolerance of 30 ms is a little more than one frame of 24 ms.
    EXPECT_NEAR(device->clipLength(clip), soundMillis, 30);
    auto voice = device->play(clip, 0, 0, 1, 0);
    EXPECT_NE(voice, AudioDevice::none);
    EXPECT_TRUE(device->playing(voice));
    device->stop(voice);
    EXPECT_FALSE(device->playing(voice));
    // A hundred bytes of value 7 hold no 0xFF, the byte an MP3 frame starts with.
    EXPECT_THROW(device->decode(Bytes(100, 7)), AudioError);
    device->release(clip);
}

} // namespace
} // namespace rt

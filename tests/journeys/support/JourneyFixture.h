#pragma once
// A journey plays the real game through the driver on the built content, or on a copy of it that
// the journey may damage, and leaves screenshots in the build folder to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/windows/IOSWindow.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "tests/support/TestFolder.h"
#include "tools/drive/Driver.h"

namespace journeys {

class JourneyFixture : public ::testing::Test {
protected:
    /// The road's files load from disk at once, so a minute of game time is plenty.
    static constexpr int ROAD_FRAMES = 24 * 60;

    void SetUp() override {
        // Made once for the whole run.
        orvane::OrvaneFactory::GBC();
        game::IOSWindow::MODAL_BMPD();
        before_ = rt::Object::liveCount();
    }
    void TearDown() override {
        rt::Object::trackLive(false);
        driver.reset();
        if (!scratch_.empty())
            std::filesystem::remove_all(scratch_);
        rt::Object::collect();
        EXPECT_EQ(rt::Object::liveCount(), before_);
        endLogCapture();
    }

    /// Keeps every log line in `logged` from now until the journey ends, however it ends: a road
    /// cut short by a failed step must not leave the log writing into a test that is gone.
    void captureLog() {
        if (capturing_)
            return;
        capturing_ = true;
        previousSink_ = rt::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }

    static std::filesystem::path builtContent() { return TQ_BUILT_CONTENT; }

    /// The folders of the built content that the road reads, copied to a folder of the test's.
    std::filesystem::path copyOfBuiltContent() {
        scratch_ = testsupport::ownTemporaryPath("journey");
        std::filesystem::remove_all(scratch_);
        for (const char* part : {"config", "gameres", "assets/ui", "assets/snd"}) {
            std::filesystem::create_directories(scratch_ / part);
            std::filesystem::copy(builtContent() / part, scratch_ / part,
                                  std::filesystem::copy_options::recursive);
        }
        return scratch_;
    }

    /// A journey checks the play, what the game shows and keeps and what the server was told, and
    /// leaves shots to be looked at, each of which draws the frame it shows. Drawing every frame
    /// of the road between them took nearly two thirds of a journey's time; four frames a second
    /// still draw every screen and every fight on the road, under the sanitizers too.
    static constexpr int DRAW_INTERVAL = 6;

    /// The driver's options of a journey.
    static drive::Driver::Options journeyOptions() {
        drive::Driver::Options options;
        options.drawInterval = DRAW_INTERVAL;
        return options;
    }

    void startOn(const std::filesystem::path& content, std::string gateway = {}) {
        drive::Driver::Options options = journeyOptions();
        options.content = content;
        options.gateway = std::move(gateway);
        driver = std::make_unique<drive::Driver>(options);
    }

    /// Frames until the splash has gone, which the road's last command does.
    bool runTheRoad() {
        for (int i = 0; i < ROAD_FRAMES && driver->game().splashShown(); ++i)
            driver->frames(1);
        return !driver->game().splashShown();
    }

    void shot(const std::string& name) {
        std::filesystem::path folder = TQ_JOURNEY_SHOTS;
        std::filesystem::create_directories(folder);
        driver->shot(folder / (name + ".png"));
    }

    using ObjectCounts = std::map<std::string, std::size_t>;

    /// What is alive once a few frames have let go of what was left, by class. The clips that
    /// wait in the animation player's pool for reuse are let go first: how many wait depends on
    /// how many were shown, such as the gifts that a battle rolled.
    ObjectCounts settledObjects() {
        driver->frames(10);
        // Like the clip pool, the effect cache keeps one sound for each effect heard so far, and
        // which effects a fight plays depends on its random blows: caches are not what is counted.
        game::BGMnSE::Instance().clearAllSE();
        orvane::BmpPlayer::Instance().clearAllPools();
        rt::Object::collect();
        return rt::Object::liveByClass();
    }
    /// The classes with more live objects in `after` than in `before`, with how many more.
    static std::string growth(const ObjectCounts& before, const ObjectCounts& after) {
        std::ostringstream text;
        for (const auto& [name, count] : after) {
            auto old = before.find(name);
            std::size_t was = old == before.end() ? 0 : old->second;
            if (count > was)
                text << name << " +" << count - was << "\n";
        }
        return text.str();
    }

    /// Sends a request as the client sends it and plays frames until its answer comes, for
    /// ASK_FRAMES at most: the answer's data, or nothing.
    rt::Value ask(std::string_view command, const rt::Value& data) {
        auto answer = rt::make<AnswerKeeper>();
        game::HTTPSevice::Instance().send(
            command, data, game::HTTPSevice::CallBack::of(answer.get(), &AnswerKeeper::onAnswer));
        for (int i = 0; i < ASK_FRAMES && answer->data.isNothing(); ++i)
            driver->frames(1);
        return answer->data;
    }

    std::unique_ptr<drive::Driver> driver;
    /// The log lines since captureLog(), oldest first.
    std::vector<std::string> logged;

private:
    static constexpr int ASK_FRAMES = 50;

    /// Keeps the data of the answer it hears.
    struct AnswerKeeper : rt::Object {
        void onAnswer(const rt::Ref<game::HTTPResponseVO>& answer) { data = answer->data; }
        rt::Value data = nullptr;
    };

    void endLogCapture() {
        if (!capturing_)
            return;
        rt::setLogSink(std::move(previousSink_));
        capturing_ = false;
    }

    std::size_t before_ = 0;
    std::filesystem::path scratch_;
    bool capturing_ = false;
    rt::LogSink previousSink_;
};

} // namespace journeys

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/animotion/BmpFrame.h"
#include "runtime/core/Log.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"
#include "tools/content/tables/TableBuilder.h"

namespace tq::content {
namespace {

namespace fs = std::filesystem;

/// The content that the build made from content/ (the `content` target).
const fs::path BUILT = TQ_BUILT_CONTENT;

/// A run of frames that playback enters by a label and leaves at its end.
struct Segment {
    std::string label;
    int first = 1;
    int last = 1;
};

bool opensASegment(const std::string& label) {
    return !label.starts_with("end_") && !label.starts_with("else_end_") &&
           label.find("_action") == std::string::npos;
}

/// Where the segment begun at a label ends: its end label, else before the next segment.
int lastOf(const orvane::BmpMC& clip, const std::string& label, int first) {
    std::string end = "end_" + label;
    for (const char* prefix : {"else_start_", "else_hide_"})
        if (label.starts_with(prefix))
            end = "else_end_" + label.substr(std::string(prefix).size());
    if (int frame = clip.getFrameLabelIndex(end); frame >= first)
        return frame;
    for (int frame = first + 1; frame <= clip.totalFrames(); ++frame) {
        const auto& own = clip.frames()[static_cast<std::size_t>(frame - 1)]->frameLabel();
        if (own && opensASegment(*own) && clip.getFrameLabelIndex(*own) == frame)
            return frame - 1;
    }
    return clip.totalFrames();
}

std::vector<Segment> segmentsOf(const orvane::BmpMC& clip) {
    std::vector<Segment> segments;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        const auto& own = clip.frames()[static_cast<std::size_t>(frame - 1)]->frameLabel();
        // A label that stands again later names its first frame only.
        if (own && opensASegment(*own) && clip.getFrameLabelIndex(*own) == frame)
            segments.push_back({*own, frame, lastOf(clip, *own, frame)});
    }
    if (segments.empty())
        segments.push_back({"", 1, clip.totalFrames()});
    return segments;
}

/// Tells when a frame is entered, even by a step that its script turns into a jump at once.
struct EndWatch : rt::Object {
    bool entered = false;
    void enter(const orvane::Arguments&) { entered = true; }
    orvane::Handler handler() { return orvane::handler(this, &EndWatch::enter); }
};

class AnimationPlaythroughTest : public orvane::test::AnimFixture {
protected:
    /// Longer than any segment can take: the longest hold is 25 ticks.
    static constexpr int TICKS_PER_FRAME = 26;

    void SetUp() override {
        AnimFixture::SetUp();
        rt::ContentRoot::setCurrent(rt::ContentRoot(BUILT));
    }

    /// Plays each segment from its label until its last frame is entered, playback comes back
    /// to an earlier frame or the clip stops; says what went wrong, or nothing.
    std::string playSegments(orvane::BmpMC& clip) {
        std::string faults;
        for (const Segment& segment : segmentsOf(clip)) {
            std::size_t errors = rt::reportedErrorCount();
            auto watch = rt::make<EndWatch>();
            try {
                clip.addFrameAction(watch->handler(), rt::Value(segment.last));
                if (segment.label.empty())
                    clip.gotoAndPlay(rt::Value(1));
                else
                    clip.gotoAndPlay(rt::Value(segment.label));
                int before = clip.currentFrame();
                auto ended = [&](int now) {
                    return watch->entered || now == segment.last || now < before || !clip.isPlay();
                };
                bool done = ended(before);
                const int limit = (segment.last - segment.first + 2) * TICKS_PER_FRAME;
                for (int tick = 0; tick < limit && !done; ++tick) {
                    frames(1);
                    done = ended(clip.currentFrame());
                    before = clip.currentFrame();
                }
                clip.removeFrameAction(watch->handler(), rt::Value(segment.last));
                if (!done)
                    faults += fmt::format(" segment {} (frames {} to {}) never ended;", segment.label,
                                          segment.first, segment.last);
            } catch (const std::exception& e) {
                faults += fmt::format(" segment {}: {};", segment.label, e.what());
            }
            if (rt::reportedErrorCount() != errors)
                faults += fmt::format(" segment {} reported an error;", segment.label);
        }
        return faults;
    }

    rt::Ref<orvane::BmpMC> loaded(const std::string& url) {
        rt::Ref<orvane::BmpMC> clip;
        bool failed = false;
        player().createMCByUrl(
            url,
            orvane::BmpPlayer::ClipCallback::fn([&](const rt::Ref<orvane::BmpMC>& made) { clip = made; }),
            orvane::BmpPlayer::FailCallback::fn([&] { failed = true; }));
        for (int tick = 0; tick < 10 && !clip && !failed; ++tick)
            frames(1);
        return clip;
    }
};

TEST_F(AnimationPlaythroughTest, EveryBuiltAnimationPlaysEachOfItsSegmentsToItsEnd) {
    std::vector<std::string> files;
    if (fs::is_directory(BUILT / "assets"))
        for (const auto& entry : fs::recursive_directory_iterator(BUILT / "assets"))
            if (entry.path().extension() == ".bin" && entry.path().stem() != "BuiltInAnimations")
                files.push_back(fs::relative(entry.path(), BUILT).string());
    std::sort(files.begin(), files.end());
    // Every document of the catalogue but the five that the client carries in itself.
    constexpr std::size_t ANIMATION_FILES = 133;
    ASSERT_EQ(files.size(), ANIMATION_FILES) << "animation files built into " << BUILT;
    // Every sound tag that playback hands to the game names a file the build wrote.
    std::set<std::string> heard;
    player().setSoundScopeMethod(
        orvane::BmpPlayer::SoundHook::fn([&](orvane::BmpMC&, const std::string& tag) { heard.insert(tag); }));

    for (const std::string& url : files) {
        SCOPED_TRACE(url);
        rt::Ref<orvane::BmpMC> clip = loaded(url);
        ASSERT_TRUE(clip) << url << " does not load";
        stage().addChild(clip);
        EXPECT_EQ(playSegments(*clip), "");
        clip->dispose(true);
        rt::Object::collect();
    }
    RecordProperty("animations", static_cast<int>(files.size()));
    EXPECT_FALSE(heard.empty()) << "no clip sounded a tag";
    for (const std::string& tag : heard)
        EXPECT_TRUE(fs::is_regular_file(BUILT / "assets" / "snd" / "sound" / tag))
            << tag << " was never built";
}

// A unit's AI casts its n-th attack skill by the label skill_n of its figure.
TEST_F(AnimationPlaythroughTest, EveryUnitsFigureHasALabelForEachOfItsAttackSkills) {
    if (!fs::is_directory(BUILT / "assets" / "res" / "units"))
        GTEST_SKIP() << "the content is not built yet";
    rt::Value units = tables::TableBuilder::tableSet(TQ_CONTENT_SOURCES)["CUnit"];
    ASSERT_TRUE(units.isObject());
    for (const auto& [key, unit] : units.asObject()->members) {
        SCOPED_TRACE(key);
        rt::Ref<orvane::BmpMC> clip = loaded(unit["resource"].toString());
        ASSERT_TRUE(clip) << unit["resource"].toString() << " does not load";
        for (std::size_t skill = 1; skill <= unit["attatckSkills"].size(); ++skill)
            EXPECT_TRUE(clip->hasFrameLabel("skill_" + std::to_string(skill)))
                << unit["resource"].toString() << " has no skill_" << skill;
        clip->dispose(true);
        rt::Object::collect();
    }
}

TEST_F(AnimationPlaythroughTest, TheBuiltInAnimationsPlayFromTheirEmbeddedDocumentsAndTheirPackage) {
    std::ifstream in(BUILT / orvane::BuiltInAnimations::PACKAGE_URL, std::ios::binary);
    ASSERT_TRUE(in) << "the built-in pictures were not built";
    rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rt::PackageDomain::add(rt::Package::read(std::move(bytes), orvane::BuiltInAnimations::PACKAGE_URL));
    for (const std::string& name : orvane::BuiltInAnimations::names()) {
        SCOPED_TRACE(name);
        rt::Ref<orvane::BmpMC> clip = player().createMCBy(orvane::BuiltInAnimations::document(name));
        stage().addChild(clip);
        EXPECT_EQ(playSegments(*clip), "");
        clip->dispose(true);
    }
}

} // namespace
} // namespace tq::content

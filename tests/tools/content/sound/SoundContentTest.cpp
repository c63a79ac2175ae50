#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tests/tools/content/sound/SoundMeasure.h"
#include "tools/content/sound/SoundBuilder.h"
#include "tools/content/sound/SoundSource.h"

namespace tq::content::sound {
namespace {

namespace fs = std::filesystem;

std::vector<SoundOrder> shippedSounds() {
    std::vector<SoundOrder> orders;
    for (const fs::path& file : SoundBuilder::sourceFiles(fs::path(TQ_CONTENT_SOURCES))) {
        std::vector<SoundOrder> read = SoundSource::read(file);
        orders.insert(orders.end(), read.begin(), read.end());
    }
    return orders;
}

/// The sound tags of every animation document of the content, by the document that names it.
std::map<std::string, std::string> animationSoundTags() {
    std::map<std::string, std::string> tags;
    fs::path animations = fs::path(TQ_CONTENT_SOURCES) / "animations";
    if (!fs::is_directory(animations))
        return tags;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(animations)) {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (xml.find("<animations") == std::string::npos)
            continue; // a file of looks
        for (const orvane::AnimationSource& source : orvane::AnimationSource::parse(xml))
            for (const orvane::BmpFrameRecord& frame : source.document.arFrames)
                if (frame.sound)
                    tags.emplace(*frame.sound, source.name);
    }
    return tags;
}

TEST(SoundContentTest, EveryShippedSoundIsShortQuietAndItsOwn) {
    std::vector<SoundOrder> orders = shippedSounds();
    ASSERT_FALSE(orders.empty());
    std::set<std::vector<float>> heard;
    for (const SoundOrder& order : orders) {
        SCOPED_TRACE(order.file);
        SoundSignal signal = SoundSource::render(order);
        EXPECT_GE(signal.seconds(), SoundSource::SHORTEST);
        EXPECT_LE(signal.seconds(), SoundRecipeBook::LONGEST);
        EXPECT_LE(signal.peak(), std::pow(10.0, SoundSource::LOUDEST / 20) * 1.0001);
        EXPECT_TRUE(heard.insert(signal.samples()).second) << "sounds exactly like another";
    }
}

TEST(SoundContentTest, EverySoundTagOfTheAnimationsHasASound) {
    std::map<std::string, std::string> tags = animationSoundTags();
    if (tags.empty())
        GTEST_SKIP() << "the content has no animation documents yet";
    std::set<std::string> made;
    for (const SoundOrder& order : shippedSounds())
        made.insert(order.file);
    for (const auto& [tag, document] : tags)
        EXPECT_TRUE(made.contains(tag)) << document << " sounds " << tag << ", which no recipe makes";
}

/// How far apart two sounds are in colour, in steps of a clear difference: the larger of half an
/// octave of brightness, a quarter of the share of weight below 250 Hz, or the brightness
/// sweeping the other way by two thirds of an octave.
double colourApart(const test::SoundMeasure& a, const test::SoundMeasure& b) {
    auto octaves = [](double x, double y) {
        return std::abs(std::log2(std::max(x, 1.0) / std::max(y, 1.0)));
    };
    auto sweep = [](const test::SoundMeasure& m) {
        return std::log2(std::max(m.lateCentroid, 1.0) / std::max(m.earlyCentroid, 1.0));
    };
    return std::max({octaves(a.centroid, b.centroid) / 0.5, std::abs(a.lowShare - b.lowShare) / 0.25,
                     std::abs(sweep(a) - sweep(b)) / 0.67});
}

/// As colourApart, or in time: 80 ms of where they peak, or 120 ms of length.
double apart(const test::SoundMeasure& a, const test::SoundMeasure& b) {
    return std::max({colourApart(a, b), std::abs(a.loudestAt - b.loudestAt) / 0.08,
                     std::abs(a.seconds - b.seconds) / 0.12});
}

// A hero's strokes and skills are told apart by ear: none is a louder or slower copy of another.
TEST(SoundContentTest, EachSoundOfAHeroIsClearlyUnlikeHisOthers) {
    std::map<std::string, std::vector<std::pair<std::string, test::SoundMeasure>>> heroes;
    for (const SoundOrder& order : shippedSounds())
        for (const char* hero : {"BSSwordmanAni", "BSMagicanAnimation", "BSMonkAnimation"})
            if (order.file.starts_with(hero))
                heroes[hero].emplace_back(order.file, test::SoundMeasure::of(SoundSource::render(order)));
    ASSERT_EQ(heroes.size(), 3u);
    for (const auto& [hero, sounds] : heroes)
        for (std::size_t i = 0; i < sounds.size(); ++i)
            for (std::size_t j = i + 1; j < sounds.size(); ++j) {
                const auto& [one, oneMeasure] = sounds[i];
                const auto& [other, otherMeasure] = sounds[j];
                EXPECT_GE(apart(oneMeasure, otherMeasure), 1) << one << " sounds like " << other;
                // The strokes of a combo differ in more than their timing and weight.
                if (one.find("Attack") != std::string::npos && other.find("Attack") != std::string::npos) {
                    EXPECT_GE(colourApart(oneMeasure, otherMeasure), 1)
                        << one << " has the colour of " << other;
                }
            }
}

} // namespace
} // namespace tq::content::sound

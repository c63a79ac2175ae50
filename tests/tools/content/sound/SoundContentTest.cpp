#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/sound/SoundBuilder.h"
#include "tools/content/sound/SoundSource.h"

namespace tq::content::sound {
namespace {

namespace fs = std::filesystem;

// The program runs from build/<preset>/bin; the sources are beside the build folder.
fs::path content() {
    fs::path at = fs::read_symlink("/proc/self/exe").parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path())
        if (fs::is_directory(at / "content" / "sounds"))
            return at / "content";
    return {};
}

std::vector<SoundOrder> shippedSounds() {
    std::vector<SoundOrder> orders;
    for (const fs::path& file : SoundBuilder::sourceFiles(content())) {
        std::vector<SoundOrder> read = SoundSource::read(file);
        orders.insert(orders.end(), read.begin(), read.end());
    }
    return orders;
}

/// The sound tags of every animation document of the content, by the document that names it.
std::map<std::string, std::string> animationSoundTags() {
    std::map<std::string, std::string> tags;
    fs::path animations = content() / "animations";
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

} // namespace
} // namespace tq::content::sound

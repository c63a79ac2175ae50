/*
 * Paints every frame of the listed documents into memory and compares the raw pixels, so that a
 * blank frame or two equal frames of one document fail. The documents are read from the sample
 * content and looked up by name, and each frame goes through the painter that the standard catalog
 * gives for its document. Pictures are compared within one document only, so two documents may
 * share a picture.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/AnimationBuilder.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

using orvane::AnimationSource;

/// The documents whose frames are pictures chosen by number or by id, each of its own.
constexpr const char* PICTURE_SETS[] = {"BSItemIcons",     "BSSkillIcons",        "BSUnitIcons",
                                        "CurrencyIcon",    "KUI_ItemBgWithColor", "mcArenaTopIcon",
                                        "BSCampaignTitle", "BSCampaignStageFlag", "BsBattleWinFlag"};
constexpr int ICON_CANVAS = 400;
constexpr int ORIGIN = 200;

/// The documents of the sample content, each given the art of its look.
std::map<std::string, AnimationSource> dressedIconDocuments() {
    AnimationBuilder::Sources sources = AnimationBuilder().read(TQ_CONTENT_SOURCES);
    // A reading problem fails the test without stopping it, so the documents that were read are
    // still compared.
    for (const std::string& problem : sources.problems)
        ADD_FAILURE() << problem;
    std::map<std::string, AnimationSource> documents;
    for (AnimationEntry& entry : sources.entries)
        documents.emplace(entry.source.name, std::move(entry.source));
    return documents;
}

/// The pixels of one frame, or nothing for a frame that draws none.
std::string picture(const AnimationSource& document, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ICON_CANVAS, ICON_CANVAS);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, ORIGIN, ORIGIN);
    ArtCatalog::standard().painterFor(document).paint(cr, FrameArt::of(document, frame));
    cairo_destroy(cr);
    // The pixels belong to the surface, so they are copied out after the flush has finished the
    // drawing and before the surface is destroyed.
    cairo_surface_flush(surface);
    const char* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    std::string pixels(data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface) * ICON_CANVAS));
    cairo_surface_destroy(surface);
    // A new ARGB32 surface is all zero, so one nonzero byte is enough to show that the frame
    // painted something.
    bool drawn = pixels.find_first_not_of('\0') != std::string::npos;
    return drawn ? pixels : std::string();
}

TEST(IconSheetsTest, EveryIconAndEveryPickedPictureIsAPictureOfItsOwn) {
    auto documents = dressedIconDocuments();
    for (const char* name : PICTURE_SETS) {
        ASSERT_TRUE(documents.contains(name)) << name;
        const AnimationSource& document = documents.at(name);
        ArtCatalog::standard().painterFor(document).check(document);
        // Maps a picture to the first frame that showed it. If frame 7 equals frame 3, emplace
        // adds nothing and first->second is 3. Two blank frames count as a repeat too, since both
        // are the empty string.
        std::map<std::string, int> seen;
        for (int frame = 1; frame <= static_cast<int>(document.document.arFrames.size()); ++frame) {
            std::string pixels = picture(document, frame);
            EXPECT_FALSE(pixels.empty()) << name << " frame " << frame << " draws nothing";
            auto [first, added] = seen.emplace(std::move(pixels), frame);
            EXPECT_TRUE(added) << name << ": frame " << frame << " repeats frame " << first->second;
        }
    }
}

} // namespace
} // namespace tq::content::anim

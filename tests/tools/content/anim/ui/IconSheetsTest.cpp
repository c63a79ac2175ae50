#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "runtime/text/XmlTree.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

using orvane::AnimationSource;

/// The documents whose frames are pictures chosen by number or by id, each of its own.
constexpr const char* PICTURE_SETS[] = {"BSItemIcons",     "BSSkillIcons",        "BSUnitIcons",
                                        "CurrencyIcon",    "KUI_ItemBgWithColor", "mcArenaTopIcon",
                                        "BSCampaignTitle", "BSCampaignStageFlag", "BsBattleWinFlag"};
constexpr int CANVAS = 400;
constexpr int ORIGIN = 200;

std::string readSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TQ_CONTENT_SOURCES) / "animations" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The documents of the files, each given the art of its look.
std::map<std::string, AnimationSource> dressed(const std::vector<std::string>& files,
                                               const std::vector<std::string>& looks) {
    std::map<std::string, AnimationSource> documents;
    for (const std::string& file : files)
        for (AnimationSource& document : AnimationSource::parse(readSource(file)))
            documents.emplace(document.name, std::move(document));
    for (const std::string& file : looks)
        for (const rt::XmlNode& look : rt::XmlTree::parse(readSource(file)).children) {
            auto found = documents.find(*look.attribute("name"));
            if (found == documents.end())
                continue;
            AnimationSource& document = found->second;
            for (const rt::XmlAttribute& attribute : look.attributes)
                if (attribute.name != "name")
                    document.art.items.push_back(attribute);
            for (const rt::XmlNode& frames : look.children) {
                const std::string& at = *frames.attribute("at");
                std::size_t dash = at.find('-');
                int first = std::stoi(at.substr(0, dash));
                int last = dash == std::string::npos ? first : std::stoi(at.substr(dash + 1));
                for (int frame = first; frame <= last; ++frame)
                    for (const rt::XmlAttribute& attribute : frames.attributes)
                        if (attribute.name != "at")
                            document.frameArt.at(static_cast<std::size_t>(frame - 1))
                                .items.push_back(attribute);
            }
        }
    return documents;
}

/// The pixels of one frame, or nothing for a frame that draws none.
std::string picture(const AnimationSource& document, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CANVAS, CANVAS);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, ORIGIN, ORIGIN);
    ArtCatalog::standard().painterFor(document).paint(cr, FrameArt::of(document, frame));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const char* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    std::string pixels(data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface) * CANVAS));
    cairo_surface_destroy(surface);
    bool drawn = pixels.find_first_not_of('\0') != std::string::npos;
    return drawn ? pixels : std::string();
}

TEST(IconSheetsTest, EveryIconAndEveryPickedPictureIsAPictureOfItsOwn) {
    auto documents =
        dressed({"icons/icons.xml", "ui/ui.xml", "ui/pickers.xml"}, {"looks/icons.xml", "looks/ui.xml"});
    for (const char* name : PICTURE_SETS) {
        ASSERT_TRUE(documents.contains(name)) << name;
        const AnimationSource& document = documents.at(name);
        ArtCatalog::standard().painterFor(document).check(document);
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

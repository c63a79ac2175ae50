#pragma once
// Builds the sample content: every folder under <source>/ui is one skin library, whose XML
// layouts and SVG pictures become the package <output>/assets/ui/<folder>.pkg. Every layout and
// picture is known to all libraries, and every reference is checked before anything is written.
// A package is written again only when one of its sources, its folder (a source added or taken
// away) or any layout source (styles are shared) is newer than it. Then the sounds under
// <source>/sounds, the animation documents under <source>/animations, the city map under
// <source>/city and the battle maps and stages under <source>/battle are built (see
// sound/SoundBuilder.h, anim/AnimationBuilder.h, city/CityMapBuilder.h and the two builders of
// battle/) into the same report.

#include <filesystem>
#include <string>
#include <vector>

namespace tq::content {

namespace anim {
class ArtCatalog;
}

class ContentBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    ContentBuilder(std::filesystem::path source, std::filesystem::path output)
        : source_(std::move(source)), output_(std::move(output)) {}

    /// Writes every package, even those that look up to date.
    void setForce(bool force) { force_ = force; }
    /// Builds the skin libraries alone, without sounds and animations.
    void setLayoutsOnly(bool only) { layoutsOnly_ = only; }

    /// Throws ContentError for a source that cannot be built; then nothing is written.
    Report build();

    static std::filesystem::path packagePath(const std::filesystem::path& output, const std::string& library);

private:
    std::filesystem::path source_;
    std::filesystem::path output_;
    bool force_ = false;
    bool layoutsOnly_ = false;
    const anim::ArtCatalog* catalog_ = nullptr;
};

} // namespace tq::content

#pragma once
// Builds the animation documents of the sample content: reads every document and every look
// under <source>/animations, gives each document the art of its look, checks painters and the
// unit grammar, paints every frame, trims it to its pixels and writes one animation file per
// document (the five built-in documents share one package of pictures). Documents are painted
// on a small pool of threads, and only when their source, their look or the builder itself is
// newer than what was built from them.

#include <filesystem>
#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/ContentBuilder.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

/// One document with the places of its source and of its look.
struct AnimationEntry {
    orvane::AnimationSource source;
    std::filesystem::path file;
    std::filesystem::path lookFile;
    int lookLine = 0;

    bool isBuiltIn() const;
};

/// A frame of a document at the place the builder gave it.
struct FramePlace {
    int x = 0;
    int y = 0;
};

class AnimationBuilder {
public:
    static constexpr const char* ANIMATIONS_FOLDER = "animations";
    static constexpr const char* BUILT_IN_KIND = "builtin";
    static constexpr const char* BUILT_IN_PACKAGE = "assets/res/BuiltInAnimations.bin";
    static constexpr const char* FILE_EXTENSION = ".bin";

    /// What the sources hold, and every fault found while reading and checking them.
    struct Sources {
        std::vector<AnimationEntry> entries;
        std::vector<std::string> problems;
    };

    explicit AnimationBuilder(const ArtCatalog& catalog = ArtCatalog::standard()) : catalog_(catalog) {}

    /// Paints every document, even those that look up to date.
    void setForce(bool force) { force_ = force; }
    /// The number of painting threads; 0 for one per core.
    void setThreads(unsigned threads) { threads_ = threads; }

    /// Reads and checks every document and look below the folder; each fault is a line that
    /// starts with its file and line.
    Sources read(const std::filesystem::path& source) const;
    /// Builds every document into the output and names what it built and what was up to
    /// date. Documents with faults are left out and the others built; then ContentError tells
    /// every fault. Without an animations folder there is nothing to do.
    void build(const std::filesystem::path& source, const std::filesystem::path& output,
               ContentBuilder::Report& report) const;

    /// Where a document's animation file goes (the package of pictures for a built-in one).
    static std::filesystem::path filePath(const std::filesystem::path& output,
                                          const orvane::AnimationSource& animation);

private:
    const ArtCatalog& catalog_;
    bool force_ = false;
    unsigned threads_ = 0;
};

} // namespace tq::content::anim

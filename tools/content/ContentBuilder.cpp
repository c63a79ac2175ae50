/*
 * Turns the source folder into packages in two passes over the skin libraries, followed by the
 * other builders. The first pass reads every layout and declares all items, pictures and styles;
 * the second compiles the layouts against that complete catalog, so the order of libraries and
 * files does not limit what a layout may name. Only then are file times compared and the stale
 * packages written. The sounds, animations, maps, tables and configuration come after that, and
 * their results join the same report.
 */
#include "tools/content/ContentBuilder.h"

#include <algorithm>
#include <fstream>

#include "orvane/framework/kui/vo/LayoutRecords.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/load/PackageWriter.h"
#include "tools/content/ContentCatalog.h"
#include "tools/content/ContentError.h"
#include "tools/content/LayoutCompiler.h"
#include "tools/content/OutputFile.h"
#include "tools/content/PictureRenderer.h"
#include "tools/content/StyleSheet.h"
#include "tools/content/anim/AnimationBuilder.h"
#include "tools/content/battle/BattleMapBuilder.h"
#include "tools/content/battle/BattleStageBuilder.h"
#include "tools/content/city/CityMapBuilder.h"
#include "tools/content/config/ConfigBuilder.h"
#include "tools/content/config/SkillsBuilder.h"
#include "tools/content/sound/SoundBuilder.h"
#include "tools/content/tables/TableBuilder.h"

namespace tq::content {
namespace {

namespace fs = std::filesystem;

constexpr const char* LIBRARIES_FOLDER = "ui";
constexpr const char* PACKAGES_FOLDER = "assets/ui";
constexpr const char* ROOT_TAG = "ui";

// One folder on its way through the build: findLibraries fills the paths, readSources the
// documents and compileLibraries the items, and packageOf needs the items and pictures.
struct Library {
    std::string name;
    /// Its time changes when a source is added, removed or renamed.
    fs::path folder;
    std::vector<fs::path> layouts;
    std::vector<fs::path> pictures;
    // The parsed layouts are kept between the passes, so no file is read twice.
    std::vector<SourceNode> documents;
    std::vector<std::pair<std::string, rt::Ref<orvane::KUILibItemVO>>> items;
};

// A directory is listed in no fixed order; sorting keeps the order of packages, report and errors
// the same on every machine. The search does not go into subfolders.
std::vector<fs::path> sortedEntries(const fs::path& folder, bool folders) {
    std::vector<fs::path> out;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (folders ? entry.is_directory() : entry.is_regular_file())
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Library> findLibraries(const fs::path& source) {
    fs::path root = source / LIBRARIES_FOLDER;
    if (!fs::is_directory(root))
        throw ContentError(root, 0, "is not a folder of skin libraries");
    std::vector<Library> libraries;
    for (const fs::path& folder : sortedEntries(root, true)) {
        // The values follow the order of the struct's fields, so a field added in the middle must
        // be added here too.
        Library library{folder.filename().string(), folder, {}, {}, {}, {}};
        // The extension is compared exactly: "a.xml" is a layout, while "a.XML" and every other
        // kind of file are passed over without an error.
        for (const fs::path& file : sortedEntries(folder, false)) {
            if (file.extension() == ".xml")
                library.layouts.push_back(file);
            else if (file.extension() == ".svg")
                library.pictures.push_back(file);
        }
        libraries.push_back(std::move(library));
    }
    return libraries;
}

// Must have finished for all libraries before the first layout is compiled, since a layout may use
// an item, picture or style from a folder that sorts later.
void readSources(std::vector<Library>& libraries, ContentCatalog& catalog, StyleSheet& styles) {
    for (Library& library : libraries) {
        // A picture is known by its file name without folder and extension, so icon.svg in two
        // libraries is a duplicate and ends the build.
        for (const fs::path& picture : library.pictures)
            catalog.declarePicture(picture.stem().string(), picture);
        for (const fs::path& layout : library.layouts) {
            SourceNode document = SourceDocument::read(layout);
            if (document.tag != ROOT_TAG)
                document.fail("a layout source is one <ui> element, not <" + document.tag + ">");
            for (const SourceNode& node : document.children) {
                // Styles go to the one sheet that all libraries share; any other tag has to be an
                // item, and declareItem refuses those it does not know.
                if (node.tag == "style")
                    styles.add(node);
                else
                    catalog.declareItem(node);
            }
            // Moved away only now, because the loop above still reads the document's children.
            library.documents.push_back(std::move(document));
        }
    }
}

// Compiles even the libraries whose packages are up to date, so a broken reference is found
// wherever it is, before any package is written.
void compileLibraries(std::vector<Library>& libraries, const LayoutCompiler& compiler) {
    for (Library& library : libraries)
        for (const SourceNode& document : library.documents)
            for (const SourceNode& node : document.children)
                if (node.tag != "style")
                    library.items.emplace_back(node.required("id"), compiler.compile(node));
}

// The given time is the lower bound and comes back unchanged for an empty list, which lets calls
// be chained over several lists.
fs::file_time_type newest(const std::vector<fs::path>& files, fs::file_time_type from) {
    for (const fs::path& file : files)
        from = std::max(from, fs::last_write_time(file));
    return from;
}

// Builds the whole package in memory. The pictures are rendered here and not earlier, so a library
// that is up to date costs no rendering.
rt::Bytes packageOf(const Library& library) {
    rt::PackageWriter writer;
    for (const auto& [id, item] : library.items)
        writer.addBytes(id, rt::Amf3Writer::encode(rt::toPlain(rt::Value(rt::Ref<rt::Object>(item)))));
    for (const fs::path& picture : library.pictures)
        writer.addBitmap(picture.stem().string(), PictureRenderer::renderPng(picture));
    return writer.write();
}

} // namespace

fs::path ContentBuilder::packagePath(const fs::path& output, const std::string& library) {
    // The ending is appended, not exchanged, so a folder named "a.b" gives "a.b.pkg".
    return output / PACKAGES_FOLDER / (library + ".pkg");
}

ContentBuilder::Report ContentBuilder::build() {
    // Comes before the layouts are compiled and their records encoded by packageOf.
    orvane::registerLayoutAliases();
    std::vector<Library> libraries = findLibraries(source_);
    ContentCatalog catalog;
    StyleSheet styles;
    readSources(libraries, catalog, styles);
    compileLibraries(libraries, LayoutCompiler(styles, catalog));

    // One time for the layouts of all libraries: if a layout in library a changed at 12:00, the
    // package of library b from 11:00 is stale as well.
    fs::file_time_type layoutsChanged = fs::file_time_type::min();
    for (const Library& library : libraries)
        layoutsChanged = newest(library.layouts, layoutsChanged);

    Report report;
    for (const Library& library : libraries) {
        fs::path target = packagePath(output_, library.name);
        // Pictures count only for their own library. The folder's time is needed because a removed
        // picture leaves no newer file behind.
        fs::file_time_type changed =
            newest(library.pictures, std::max(layoutsChanged, fs::last_write_time(library.folder)));
        // The target must be known to exist before its time is asked for, since last_write_time
        // throws for a missing file. Equal times count as up to date.
        if (!force_ && fs::exists(target) && fs::last_write_time(target) >= changed) {
            report.upToDate.push_back(library.name);
            continue;
        }
        // The package is complete before the writing starts, so an error in packageOf leaves the
        // old file in place.
        writeAtomically(target, packageOf(library));
        report.built.push_back(library.name);
    }

    if (layoutsOnly_)
        return report;
    sound::SoundBuilder::Report sounds = sound::SoundBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), sounds.built.begin(), sounds.built.end());
    report.upToDate.insert(report.upToDate.end(), sounds.upToDate.begin(), sounds.upToDate.end());
    // Without a catalog of its own the builder falls back to the standard one.
    anim::AnimationBuilder animations(catalog_ ? *catalog_ : anim::ArtCatalog::standard());
    animations.setForce(force_);
    // Adds to the report directly, where the other builders return one of their own to be
    // appended.
    animations.build(source_, output_, report);
    city::CityMapBuilder::Report city = city::CityMapBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), city.built.begin(), city.built.end());
    report.upToDate.insert(report.upToDate.end(), city.upToDate.begin(), city.upToDate.end());
    battle::BattleMapBuilder::Report maps = battle::BattleMapBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), maps.built.begin(), maps.built.end());
    report.upToDate.insert(report.upToDate.end(), maps.upToDate.begin(), maps.upToDate.end());
    battle::BattleStageBuilder::Report stages = battle::BattleStageBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), stages.built.begin(), stages.built.end());
    report.upToDate.insert(report.upToDate.end(), stages.upToDate.begin(), stages.upToDate.end());
    tables::TableBuilder::Report tables = tables::TableBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), tables.built.begin(), tables.built.end());
    report.upToDate.insert(report.upToDate.end(), tables.upToDate.begin(), tables.upToDate.end());
    config::SkillsBuilder::Report skills = config::SkillsBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), skills.built.begin(), skills.built.end());
    report.upToDate.insert(report.upToDate.end(), skills.upToDate.begin(), skills.upToDate.end());
    // Last, since it checks that what it lists was built.
    config::ConfigBuilder::Report config = config::ConfigBuilder::build(source_, output_, force_);
    report.built.insert(report.built.end(), config.built.begin(), config.built.end());
    report.upToDate.insert(report.upToDate.end(), config.upToDate.begin(), config.upToDate.end());
    return report;
}

} // namespace tq::content

/*
 * Checks that the output holds the files that the configuration needs, then copies the
 * configuration there. requiredFiles reads the XML, lets collect gather directories and file
 * entries, and joins them into paths; build tests each path before it looks at the times. It must
 * run after whatever produces those files.
 */
#include "tools/content/config/ConfigBuilder.h"

#include <map>
#include <system_error>

#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/SourceDocument.h"

namespace tq::content::config {
namespace {

namespace fs = std::filesystem;

constexpr const char* SOUND_TYPE = "snd";
constexpr const char* PRELOADED = "1";

// Searches the tree to any depth, but does not descend into a file element. A directory is stored
// under its tag, and a later one with the same tag replaces the earlier. The pointers in files
// point into the tree, which must outlive them.
void collect(const SourceNode& node, std::map<std::string, std::string>& dirs,
             std::vector<const SourceNode*>& files) {
    for (const SourceNode& child : node.children) {
        if (child.tag == "dirs") {
            for (const SourceNode& dir : child.children)
                dirs[dir.tag] = dir.required("value");
        } else if (child.tag == "file") {
            files.push_back(&child);
        } else {
            collect(child, dirs, files);
        }
    }
}

bool isPreloaded(const SourceNode& file) {
    const SourceAttribute* preload = file.attribute("preload");
    return preload && preload->value == PRELOADED;
}

} // namespace

std::vector<ConfigBuilder::Required> ConfigBuilder::requiredFiles(const fs::path& config) {
    SourceNode root = SourceDocument::read(config);
    std::map<std::string, std::string> dirs;
    std::vector<const SourceNode*> files;
    collect(root, dirs, files);
    // Paths are formed after the whole tree is read, so a dirs element may stand below the files
    // that use it.
    std::vector<Required> required;
    for (const SourceNode* file : files) {
        // The id is not used; the call refuses an entry that lacks one.
        file->required("id");
        const std::string& type = file->required("type");
        const std::string& url = file->required("url");
        if (isPreloaded(*file) || type == SOUND_TYPE)
            required.push_back({dirs[type] + url, file->line});
    }
    return required;
}

ConfigBuilder::Report ConfigBuilder::build(const fs::path& source, const fs::path& output, bool force) {
    Report report;
    fs::path config = source / CONFIG_FILE;
    if (!fs::is_regular_file(config))
        return report;
    for (const Required& file : requiredFiles(config))
        if (!fs::is_regular_file(output / file.path))
            throw ContentError(config, file.line,
                               "lists " + file.path + ", which the content does not build");
    fs::path target = output / CONFIG_FILE;
    std::error_code error;
    // With the error code a missing target does not throw; the error is set and leads to the copy.
    fs::file_time_type targetTime = fs::last_write_time(target, error);
    if (!force && !error && targetTime >= fs::last_write_time(config)) {
        report.upToDate.push_back(CONFIG_FILE);
        return report;
    }
    copyAtomically(config, target);
    report.built.push_back(CONFIG_FILE);
    return report;
}

} // namespace tq::content::config

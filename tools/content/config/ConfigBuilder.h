#pragma once
// Publishes the configuration: <source>/config/config.xml is copied to <output>/config/config.xml
// once every file that it marks for preloading and every sound that it lists stands in the
// output, at the directory of its type followed by its url. Files that are not preloaded and are
// no sounds (the skin libraries of later features) may be missing. The check runs on every build,
// the copy only when the source is newer than the copy.

#include <filesystem>
#include <string>
#include <vector>

namespace tq::content::config {

class ConfigBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    static constexpr const char* CONFIG_FILE = "config/config.xml";

    /// Nothing when the source has no configuration. Throws ContentError, with the line of the
    /// file element, for a listed file that the output lacks or an entry without id, type or url.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);

    /// The output's paths of the files that must exist, with the line of each entry.
    struct Required {
        std::string path;
        int line = 0;
    };
    static std::vector<Required> requiredFiles(const std::filesystem::path& config);
};

} // namespace tq::content::config

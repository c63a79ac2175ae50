#pragma once
// Builds the skills configuration: <source>/config/skills.xml, one <skill id> per skill of the
// skill table with its settings as attributes, becomes <output>/assets/config/skills.tq418Skill:
// the root's header text (a 16-bit big-endian byte count and UTF-8), then one AMF3 object of
// settings objects keyed by the decimal skill id. A setting is an int, a Number, a Boolean
// ("true", "false") or a String, read from its text. Written again only when the source or the
// skill table is newer than the file.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tq::content::config {

class SkillsBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    static constexpr const char* SOURCE = "config/skills.xml";
    static constexpr const char* SKILL_TABLE = "tables/CSkill.csv";
    static constexpr const char* OUTPUT = "assets/config/skills.tq418Skill";

    /// Nothing when the source has no skills file. Throws ContentError, with the line, for a skill
    /// that the skill table lacks or that stands twice, and for a setting that no skill reads.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);

    /// The settings by skill id, checked against the skill table.
    static rt::Value settings(const std::filesystem::path& source);
    /// The file's bytes for a header and the settings.
    static rt::Bytes encode(const std::string& header, const rt::Value& settings);
};

} // namespace tq::content::config

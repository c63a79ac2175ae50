/*
 * Turns the XML of skill settings into one binary file, keyed by skill id. build has settings read
 * and check the source on each run, compares times, and then passes the result with the root's
 * header text to encode. settings checks each id against the skill table and lets skillSettings
 * convert the attributes, whose types follow from their text alone.
 */
#include "tools/content/config/SkillsBuilder.h"

#include <cctype>
#include <charconv>
#include <set>

#include "runtime/bytes/ByteArray.h"
#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/SourceDocument.h"
#include "tools/content/tables/TableSource.h"

namespace tq::content::config {
namespace {

namespace fs = std::filesystem;

constexpr const char* ROOT_TAG = "skills";
constexpr const char* SKILL_TAG = "skill";
constexpr const char* ID_ATTRIBUTE = "id";
constexpr const char* HEADER_ATTRIBUTE = "header";

/// The settings that the battle's skills read from a plain record.
const std::set<std::string, std::less<>>& knownSettings() {
    // A new setting must be added here before a source may use it. The list catches misspelt
    // names, which would otherwise be written unnoticed.
    static const std::set<std::string, std::less<>> names = {
        "stateId",     "activeX",   "activeY",      "left",      "right",   "top",        "bottom",
        "hitDuration", "speed",     "rushDuration", "endLabel",  "flyItem", "flightshot", "hitRange",
        "through",     "singleHit", "hitRangeX",    "hitRangeY", "height",  "initSpeed",  "trapEffectUrl",
        "xRadii",      "yRadii",    "duration",     "buffId",    "itemUrl", "times",      "reattackLabel"};
    return names;
}

bool isInteger(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    // The whole text must be used up. A leading plus sign is not accepted by from_chars, so "+5"
    // is no number here and stays text.
    return error == std::errc() && at == end && !text.empty();
}

bool isNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// Tries the narrowest type first, so the order matters: "12" becomes an int, "0.5" a double,
// "true" a boolean and "endLabel2" stays text. A whole number too large for an int, such as
// 99999999999, falls through to double.
rt::Value settingOf(const std::string& text) {
    int whole = 0;
    double number = 0;
    if (isInteger(text, whole))
        return whole;
    if (isNumber(text, number))
        return number;
    if (text == "true" || text == "false")
        return text == "true";
    return text;
}

// Keys are kept as text and compared as such, so an id must be written just as in the table: "07"
// does not match "7".
std::set<std::string> skillIds(const fs::path& source) {
    tables::TableSourceData table = tables::TableSource::read(source / SkillsBuilder::SKILL_TABLE);
    std::set<std::string> ids;
    for (const tables::TableRow& row : table.rows)
        ids.insert(table.recordKey(row));
    return ids;
}

rt::Value skillSettings(const SourceNode& skill) {
    rt::Value record = rt::Value::object();
    for (const SourceAttribute& attribute : skill.attributes) {
        // The id is the key of the record in the outer object, so it is not repeated as a setting.
        if (attribute.name == ID_ATTRIBUTE)
            continue;
        // Thrown directly instead of through fail, to name the line of the attribute rather than
        // that of its element.
        if (!knownSettings().contains(attribute.name))
            throw ContentError(*skill.file, attribute.line,
                               "no skill reads a setting \"" + attribute.name + "\"");
        record.set(attribute.name, settingOf(attribute.value));
    }
    return record;
}

SourceNode readSource(const fs::path& file) {
    SourceNode root = SourceDocument::read(file);
    if (root.tag != ROOT_TAG)
        root.fail("the skills file is one <skills> element, not <" + root.tag + ">");
    return root;
}

} // namespace

rt::Value SkillsBuilder::settings(const fs::path& source) {
    SourceNode root = readSource(source / SOURCE);
    std::set<std::string> known = skillIds(source);
    rt::Value all = rt::Value::object();
    for (const SourceNode& skill : root.children) {
        if (skill.tag != SKILL_TAG)
            skill.fail("a skill is a <skill> element, not <" + skill.tag + ">");
        const std::string& id = skill.required(ID_ATTRIBUTE);
        if (!known.contains(id))
            skill.fail("the skill table has no skill " + id);
        // Without this test a second entry would silently replace the first, as set is called with
        // the same key.
        if (!all[id].isUndefined())
            skill.fail("the skill " + id + " stands twice");
        all.set(id, skillSettings(skill));
    }
    return all;
}

// Writes the header as a length and UTF-8 text, followed by the settings object in the ByteArray's
// object encoding.
rt::Bytes SkillsBuilder::encode(const std::string& header, const rt::Value& settings) {
    rt::Ref<rt::ByteArray> file = rt::make<rt::ByteArray>();
    file->writeUTF(header);
    file->writeObject(settings);
    return file->take();
}

SkillsBuilder::Report SkillsBuilder::build(const fs::path& source, const fs::path& output, bool force) {
    Report report;
    const fs::path file = source / SOURCE;
    if (!fs::is_regular_file(file))
        return report;
    const fs::path target = output / OUTPUT;
    // The table counts as a source too, because a skill removed from it can make the settings
    // wrong. Its time is read without a test, so it must exist once there is a skills file.
    const fs::file_time_type changed =
        std::max(fs::last_write_time(file), fs::last_write_time(source / SKILL_TABLE));
    // Runs before the time check, so a wrong source is refused even when the output is up to date.
    rt::Value all = settings(source);
    if (!force && fs::exists(target) && fs::last_write_time(target) >= changed) {
        report.upToDate.push_back(OUTPUT);
        return report;
    }
    // settings returns just the skills, so the root is read again for its header; without that
    // attribute the header is empty.
    const SourceNode root = readSource(file);
    const SourceAttribute* header = root.attribute(HEADER_ATTRIBUTE);
    writeAtomically(target, encode(header ? header->value : std::string(), all));
    report.built.push_back(OUTPUT);
    return report;
}

} // namespace tq::content::config

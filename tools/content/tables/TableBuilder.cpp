/*
 * Reads the whole set of tables, proves that their references hold, and packs them into one
 * compressed file. A build first compares file times and stops early when the target is new
 * enough, in which case no table is read or checked. Otherwise the tables are loaded completely
 * before the first reference is checked, because a row may name a row of any table, its own
 * included. An error throws before the write begins, so the target of an earlier build stays as it
 * was.
 */
#include "tools/content/tables/TableBuilder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/Zlib.h"
#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/SourceDocument.h"

namespace tq::content::tables {
namespace {

namespace fs = std::filesystem;

constexpr const char* TABLES_FOLDER = "tables";
constexpr const char* TABLE_EXTENSION = ".csv";
constexpr const char* ICON_SHEETS = "animations/icons/icons.xml";
constexpr int KIND_DIVISOR = 10000;
/// Ids are six digits; a longer run of digits is no id.
constexpr std::size_t MAX_ID_DIGITS = 9;
/// The file is built once and loaded often: the smallest stream is worth the time.
constexpr int SMALLEST = 9;

/// The item table of an id by its kind, as the bag picks it; empty for a kind without a table.
std::string itemTableOf(long id) {
    // The division drops the last four digits: 100001 gives kind 10 and so CUnit, while a
    // five-digit id such as 15000 gives 1 and has no table.
    switch (id / KIND_DIVISOR) {
    case 10:
    case 99: return "CUnit";
    case 11: return "CItem";
    case 15: return "CUtilityItem";
    case 22: return "CEgg";
    case 70: return "CEquipmentItem";
    default: return {};
    }
}

/// The id an entry names: its leading digits ("100001:2" names 100001, "1|0.5" names 1).
std::string leadingId(const std::string& entry) {
    // The cast matters for bytes above 127: as a negative char they would be undefined input to
    // isdigit. Text without a leading digit, such as -5, yields an empty string.
    std::size_t end = 0;
    while (end < entry.size() && std::isdigit(static_cast<unsigned char>(entry[end])))
        ++end;
    return entry.substr(0, end);
}

// One cell with all that an error message needs to place it. It holds references only, so it must
// not outlive the tables; checkReferences makes one for each cell and drops it after the check.
struct Reference {
    const TableSourceData& table;
    const TableRow& row;
    const TableCell& cell;
    const TableColumn& column;

    [[noreturn]] void fail(const std::string& what) const {
        throw ContentError(table.file, row.line,
                           fmt::format("column {} ({}): {}", cell.column, column.name, what));
    }
};

// Collects the record keys of every table once, then answers each check by lookup. The icon sheets
// are held by reference and must outlive the checker, whereas the keys are its own.
class ReferenceChecker {
public:
    ReferenceChecker(const std::vector<TableSourceData>& tables,
                     const std::map<std::string, std::set<std::string>>& icons)
        : icons_(icons) {
        for (const TableSourceData& table : tables) {
            // Made even for a table without rows, so that a reference into it is reported as a
            // missing row and not as a missing table.
            std::set<std::string>& keys = keys_[table.key];
            for (const TableRow& row : table.rows)
                keys.insert(table.recordKey(row));
        }
    }

    void check(const Reference& reference) const {
        const std::string& target = targetOf(reference.column);
        if (target.empty() || reference.cell.text.empty())
            return;
        // Each entry of a list is a reference of its own. An empty cell has passed as naming
        // nothing, but an empty entry between two separators is refused.
        if (reference.column.type == ColumnType::Array) {
            for (const std::string& entry : TableSourceData::entries(reference.cell.text))
                checkOne(reference, target, entry);
        } else {
            checkOne(reference, target, reference.cell.text);
        }
    }

private:
    static const std::string& targetOf(const TableColumn& column) {
        // Static because the function returns a reference, which a local string would leave
        // dangling. A target written in the header wins over the name's suffix.
        static const std::string LANGUAGE = TableBuilder::LANGUAGE_TABLE;
        const std::string& name = column.name;
        std::string_view suffix = TableBuilder::LANGUAGE_SUFFIX;
        if (column.target.empty() && name.size() > suffix.size() && name.ends_with(suffix))
            return LANGUAGE;
        return column.target;
    }

    void checkOne(const Reference& reference, const std::string& target, const std::string& value) const {
        // Sheets are looked up before tables, so a sheet wins over a table of the same name. Its
        // labels are compared as whole text, with no id cut out.
        if (auto sheet = icons_.find(target); sheet != icons_.end()) {
            if (!sheet->second.contains(value))
                reference.fail("the icon \"" + value + "\" is no label of the sheet " + target);
            return;
        }
        std::string id = leadingId(value);
        if (id.empty() || id.size() > MAX_ID_DIGITS)
            reference.fail("\"" + value + "\" does not begin with an id");
        // Nine digits at most fit a long even where it has 32 bits, so stol cannot overflow here.
        long number = std::stol(id);
        if (number == 0)
            return;
        // Writing the number back drops leading zeros, as recordKey does, so 007 finds the row 7.
        // For an item, 100001:2 becomes 100001 and is looked up in CUnit.
        id = std::to_string(number);
        std::string table = target == TableBuilder::ANY_ITEM ? itemTableOf(number) : target;
        if (table.empty())
            reference.fail("the id " + id + " is of no kind of item");
        auto keys = keys_.find(table);
        if (keys == keys_.end())
            reference.fail("names the table " + table + ", which has no source");
        if (!keys->second.contains(id))
            reference.fail("the id " + id + " is no row of " + table);
    }

    const std::map<std::string, std::set<std::string>>& icons_;
    std::map<std::string, std::set<std::string>> keys_;
};

// Reads the time of the running program through Linux's /proc, so that a rebuilt builder makes
// older output stale. If that fails, the earliest time leaves the other times to decide.
fs::file_time_type builderTime() {
    std::error_code error;
    fs::file_time_type time = fs::last_write_time("/proc/self/exe", error);
    return error ? fs::file_time_type::min() : time;
}

std::vector<fs::path> tableFiles(const fs::path& source) {
    std::vector<fs::path> files;
    fs::path folder = source / TABLES_FOLDER;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == TABLE_EXTENSION)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of the tables, and which error is
    // met first, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

const std::vector<std::string>& TableBuilder::tableKeys() {
    static const std::vector<std::string> KEYS = {
        "CUnit",
        "CLanguage",
        "CServerResponseState",
        "CAttributeFormulaRatio",
        "CState",
        "CSkill",
        "CTask",
        "CStoreGoods",
        "CRoleExperienceLevelRule",
        "CEquipmentItem",
        "CItem",
        "CEgg",
        "CUtilityItem",
        "COperation",
        "CTaskFinishRule",
        "CLoginGifts",
        "CEquipmentStrengthenRule",
        "CBeastQualityExperienceLevelRule",
        "CSkillUpgradeRule",
        "CFood",
        "CStage",
        "CGiftRule",
        "CGiftPool",
        "CAI",
        "CWaveUnit",
        "CCampaign",
        "CPlotDialog",
        "Cwudishouxue",
        "CHeroTraining",
    };
    return KEYS;
}

fs::path TableBuilder::dataBasePath(const fs::path& output) {
    return output / DATA_BASE;
}

std::vector<TableSourceData> TableBuilder::readTables(const fs::path& source) {
    std::vector<TableSourceData> tables;
    for (const fs::path& file : tableFiles(source)) {
        TableSourceData table = TableSource::read(file);
        const std::vector<std::string>& keys = tableKeys();
        if (std::find(keys.begin(), keys.end(), table.key) == keys.end())
            throw ContentError(file, 0,
                               "is no table of the game (a table is named by its key, such as CUnit.csv)");
        tables.push_back(std::move(table));
    }
    // The loop above refuses tables that the game does not know, and this one refuses gaps. A file
    // with another extension, even .CSV, was not collected, so its table counts as missing here.
    for (const std::string& key : tableKeys()) {
        bool present =
            std::any_of(tables.begin(), tables.end(), [&](const TableSourceData& t) { return t.key == key; });
        if (!present)
            throw ContentError(source / TABLES_FOLDER / (key + TABLE_EXTENSION), 0,
                               "is missing: the game reads that table");
    }
    return tables;
}

TableBuilder::IconSheets TableBuilder::readIconSheets(const fs::path& source) {
    IconSheets sheets;
    fs::path file = source / ICON_SHEETS;
    // Without the file there are no sheets, and a target that names one is then treated as a table
    // and refused for any id but 0.
    if (!fs::is_regular_file(file))
        return sheets;
    SourceNode root = SourceDocument::read(file);
    for (const SourceNode& animation : root.children) {
        const SourceAttribute* name = animation.attribute("name");
        if (!name)
            continue;
        // Two animations of the same name share one set of labels. One without labelled frames
        // still counts as a sheet, but no value matches it.
        std::set<std::string>& labels = sheets[name->value];
        for (const SourceNode& frame : animation.children)
            if (const SourceAttribute* label = frame.attribute("label"))
                labels.insert(label->value);
    }
    return sheets;
}

void TableBuilder::checkReferences(const std::vector<TableSourceData>& tables, const IconSheets& icons) {
    ReferenceChecker checker(tables, icons);
    for (const TableSourceData& table : tables)
        for (const TableRow& row : table.rows)
            for (std::size_t i = 0; i < table.columns.size(); ++i)
                checker.check({table, row, row.cells[i], table.columns[i]});
}

rt::Value TableBuilder::tableSet(const fs::path& source) {
    std::vector<TableSourceData> tables = readTables(source);
    checkReferences(tables, readIconSheets(source));
    rt::Value set = rt::Value::object();
    for (const TableSourceData& table : tables) {
        rt::Value records = rt::Value::object();
        for (const TableRow& row : table.rows)
            records.set(table.recordKey(row), TableSource::record(table, row));
        set.set(table.key, records);
    }
    return set;
}

rt::Bytes TableBuilder::encode(const rt::Value& tableSet) {
    rt::Bytes plain = rt::Amf3Writer::encode(tableSet);
    return rt::Zlib::deflate(plain, rt::Zlib::Format::Zlib, SMALLEST);
}

TableBuilder::Report TableBuilder::build(const fs::path& source, const fs::path& output, bool force) {
    Report report;
    std::vector<fs::path> files = tableFiles(source);
    if (files.empty())
        return report;
    // The folder's own time counts too: removing a table changes the folder but none of the files
    // that remain.
    fs::file_time_type changed = std::max(builderTime(), fs::last_write_time(source / TABLES_FOLDER));
    for (const fs::path& file : files)
        changed = std::max(changed, fs::last_write_time(file));
    std::error_code error;
    fs::file_time_type iconsTime = fs::last_write_time(source / ICON_SHEETS, error);
    if (!error)
        changed = std::max(changed, iconsTime);
    fs::path target = dataBasePath(output);
    // A successful call clears the error left by the icon sheets, so from here it tells only
    // whether the target could be dated. A missing target sets it and leads to a build; equal
    // times count as up to date.
    fs::file_time_type targetTime = fs::last_write_time(target, error);
    if (!force && !error && targetTime >= changed) {
        report.upToDate.push_back(DATA_BASE);
        return report;
    }
    // The bytes are complete before writeAtomically is called, so a failed check never reaches the
    // target.
    writeAtomically(target, encode(tableSet(source)));
    report.built.push_back(DATA_BASE);
    return report;
}

} // namespace tq::content::tables

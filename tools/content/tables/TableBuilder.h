#pragma once
// Builds the static data base: every table under <source>/tables (see TableSource.h) becomes one
// member of <output>/gameres/config/total.bin, a zlib stream of one AMF3 object of tables keyed
// by table key, each table an object of records keyed by the decimal text of the record key,
// each record an object of its columns. Before anything is written every reference is checked:
// a value of a column marked `@Table` must be a record key of that table, one marked `@item` an
// item of the table its id's kind names, one marked with an icon sheet a label of that sheet, and
// every `*_lang_id` column names a row of CLanguage. 0 and empty cells name nothing. The file is
// written again only when a table, the icon sheets or the builder is newer than it.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "tools/content/tables/TableSource.h"

namespace tq::content::tables {

class TableBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    /// The name under which the data base stands in built content and in the report.
    static constexpr const char* DATA_BASE = "gameres/config/total.bin";
    /// The target that names an item of any item table, by the kind of its id.
    static constexpr const char* ANY_ITEM = "item";
    static constexpr const char* LANGUAGE_TABLE = "CLanguage";
    static constexpr const char* LANGUAGE_SUFFIX = "_lang_id";

    /// The 29 tables that the game reads; each must have its source.
    static const std::vector<std::string>& tableKeys();

    /// Throws ContentError for a source that cannot be built or a reference that names nothing.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);
    /// The table set, checked, as it is written into the file.
    static rt::Value tableSet(const std::filesystem::path& source);
    /// The bytes of the file for the table set.
    static rt::Bytes encode(const rt::Value& tableSet);

    static std::filesystem::path dataBasePath(const std::filesystem::path& output);

private:
    using IconSheets = std::map<std::string, std::set<std::string>>;

    static std::vector<TableSourceData> readTables(const std::filesystem::path& source);
    static IconSheets readIconSheets(const std::filesystem::path& source);
    static void checkReferences(const std::vector<TableSourceData>& tables, const IconSheets& icons);
};

} // namespace tq::content::tables

#pragma once
// One table of the static data base as it is written in content/tables/<Key>.csv: a header row of
// columns, then one row per record. A header cell is `name:type`, the type one of int, Number,
// String and Array, optionally followed by `@Target`, the table (or icon sheet) that its values
// name. The first column holds the record key; a first column named `key` is the key alone and
// is not a column of the record. Array cells hold their entries joined by ";", since entries such
// as "1.5|0.5|10" contain "|" and item counts ":". An empty cell leaves the column out of its
// record, so that the field keeps its default. Cells may be quoted as in any CSV, with "" for a
// quote inside.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tq::content::tables {

enum class ColumnType { Int, Number, String, Array };

struct TableColumn {
    std::string name;
    ColumnType type = ColumnType::String;
    /// The table or icon sheet that its values name; empty for none.
    std::string target;
    /// The key column that is not a column of the record.
    bool keyOnly = false;
};

struct TableCell {
    std::string text;
    /// The column's place, from 1, for messages.
    int column = 0;
};

struct TableRow {
    int line = 0;
    std::vector<TableCell> cells;
};

struct TableSourceData {
    /// The table key: the file's name without ".csv".
    std::string key;
    std::filesystem::path file;
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;

    /// The record key of the row: the decimal text of its first cell.
    std::string recordKey(const TableRow& row) const;
    /// The entries of an Array cell.
    static std::vector<std::string> entries(const std::string& cell);
};

class TableSource {
public:
    static constexpr char ENTRY_SEPARATOR = ';';
    static constexpr const char* KEY_COLUMN = "key";

    /// Throws ContentError, with the file and line, for a malformed header, a cell that does not
    /// read as its type, a row of the wrong length or a record key that stands twice.
    static TableSourceData read(const std::filesystem::path& file);
    /// The record of the row, typed as its columns declare.
    static rt::Value record(const TableSourceData& table, const TableRow& row);

private:
    static std::vector<TableColumn> readHeader(const std::filesystem::path& file,
                                               const std::vector<std::string>& cells);
    static void checkRow(const TableSourceData& table, const TableRow& row);
};

} // namespace tq::content::tables

/*
 * Parses one CSV file into typed columns and rows of text, and later turns a row into a record
 * value. Reading checks each cell against its column's type but keeps the text; the conversion to
 * numbers happens again when the record is made. That second pass ignores the parse results, so it
 * needs rows that have been through the checks here. Errors carry the line of the file, with 0 for
 * a fault of the file as a whole.
 */
#include "tools/content/tables/TableSource.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "tools/content/ContentError.h"

namespace tq::content::tables {
namespace {

namespace fs = std::filesystem;

constexpr char COMMENT = '#';
constexpr char QUOTE = '"';
constexpr char FIELD_SEPARATOR = ',';
constexpr char TARGET_MARK = '@';
constexpr char TYPE_MARK = ':';
/// Far more than a table of the sample content needs, and far less than memory holds.
constexpr std::size_t MAX_TABLE_BYTES = 16u << 20;

// Walks the line once with a single state, inside or outside quotes. For example, 1,"a, ""b""",
// gives three cells: 1, then a, "b" with its comma kept, then an empty one for the trailing comma.
// Even an empty line would give one cell.
std::vector<std::string> splitLine(const fs::path& file, int line, const std::string& text) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // Must be tested before the plain closing quote, or a doubled quote would end the
            // cell.
            if (c == QUOTE && i + 1 < text.size() && text[i + 1] == QUOTE) {
                cells.back() += QUOTE;
                ++i;
            } else if (c == QUOTE) {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == QUOTE && cells.back().empty()) {
            quoted = true;
        } else if (c == FIELD_SEPARATOR) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    if (quoted)
        throw ContentError(file, line, "a quoted cell is not closed on its line");
    return cells;
}

// The whole text must be the number: 12a, a leading space, a plus sign and empty text all fail. On
// failure the output may still have changed, as 12a leaves 12 in it.
bool readsAsInt(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}

bool readsAsNumber(const std::string& text, double& out) {
    // Needed because strtod consumes nothing of an empty text, which the end test below would take
    // for a complete number 0. The finite test refuses inf, nan and overflow such as 1e999.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

ColumnType typeNamed(const fs::path& file, const std::string& name) {
    static const std::map<std::string, ColumnType> TYPES = {
        {"int", ColumnType::Int},
        {"Number", ColumnType::Number},
        {"String", ColumnType::String},
        {"Array", ColumnType::Array},
    };
    auto found = TYPES.find(name);
    if (found == TYPES.end())
        throw ContentError(file, 1, "the column type " + name + " is none of int, Number, String and Array");
    return found->second;
}

std::string cellAt(const TableRow& row, std::size_t index) {
    return index < row.cells.size() ? row.cells[index].text : std::string();
}

} // namespace

// Parsing and printing again gives each key one spelling, so 007 and 7 are the same record. The
// result of the parse is ignored because checkRow has already refused a key that is no integer.
std::string TableSourceData::recordKey(const TableRow& row) const {
    std::int64_t key = 0;
    readsAsInt(cellAt(row, 0), key);
    return std::to_string(key);
}

std::vector<std::string> TableSourceData::entries(const std::string& cell) {
    std::vector<std::string> out;
    // An empty cell is a list of no entries, not of one empty entry. Beyond that, n separators
    // always give n + 1 entries, so a trailing separator adds an empty one.
    if (cell.empty())
        return out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = cell.find(TableSource::ENTRY_SEPARATOR, from);
        out.push_back(cell.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

std::vector<TableColumn> TableSource::readHeader(const fs::path& file,
                                                 const std::vector<std::string>& cells) {
    std::vector<TableColumn> columns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        TableColumn column;
        // Only the first cell may use this bare name without a type. Its column supplies the
        // record key and is left out of the record, unlike a first column written as name:int,
        // which serves as both.
        if (i == 0 && cell == KEY_COLUMN) {
            column.name = KEY_COLUMN;
            column.type = ColumnType::Int;
            column.keyOnly = true;
            columns.push_back(column);
            continue;
        }
        std::size_t typeAt = cell.find(TYPE_MARK);
        if (typeAt == std::string::npos || typeAt == 0)
            throw ContentError(file, 1, "the header cell \"" + cell + "\" is not name:type");
        column.name = cell.substr(0, typeAt);
        std::string type = cell.substr(typeAt + 1);
        // The target is copied out before the type is cut short, so skill:int@CSkill becomes the
        // name skill, the type int and the target CSkill.
        if (std::size_t targetAt = type.find(TARGET_MARK); targetAt != std::string::npos) {
            column.target = type.substr(targetAt + 1);
            type.resize(targetAt);
            if (column.target.empty())
                throw ContentError(file, 1, "the column " + column.name + " names no table after @");
        }
        column.type = typeNamed(file, type);
        for (const TableColumn& other : columns)
            if (other.name == column.name)
                throw ContentError(file, 1, "the column " + column.name + " stands twice");
        columns.push_back(column);
    }
    // recordKey parses the first cell as an integer, so any other type there would leave rows
    // without a usable key.
    if (columns.empty() || columns.front().type != ColumnType::Int)
        throw ContentError(file, 1, "the first column holds the record key and must be of type int");
    return columns;
}

void TableSource::checkRow(const TableSourceData& table, const TableRow& row) {
    if (row.cells.size() != table.columns.size())
        throw ContentError(table.file, row.line,
                           fmt::format("the row has {} cells where the header has {}", row.cells.size(),
                                       table.columns.size()));
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const TableColumn& column = table.columns[i];
        const std::string& text = row.cells[i].text;
        std::int64_t whole = 0;
        double number = 0;
        // The key is tested before empty cells are let through, so it is the one cell that may not
        // be empty.
        if (i == 0 && !readsAsInt(text, whole))
            throw ContentError(table.file, row.line, "the record key \"" + text + "\" is not an integer");
        if (text.empty())
            continue;
        bool fits = true;
        // Parsed in 64 bits so that a value such as 3000000000 is seen and refused here, before
        // record() narrows it to int. String and Array cells fit whatever they hold.
        if (column.type == ColumnType::Int)
            fits = readsAsInt(text, whole) && whole >= INT32_MIN && whole <= INT32_MAX;
        else if (column.type == ColumnType::Number)
            fits = readsAsNumber(text, number);
        if (!fits)
            throw ContentError(
                table.file, row.line,
                fmt::format("column {} ({}): \"{}\" is not a value of its type", i + 1, column.name, text));
    }
}

TableSourceData TableSource::read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ContentError(file, 0, "cannot be read");
    if (fs::file_size(file) > MAX_TABLE_BYTES)
        throw ContentError(file, 0, "is too large for a table");
    TableSourceData table;
    table.key = file.stem().string();
    table.file = file;
    std::map<std::string, int> keys;
    std::string text;
    int line = 0;
    bool header = true;
    while (std::getline(in, text)) {
        // Counted before blank lines and comments are skipped, so that messages give the line as
        // an editor shows it.
        ++line;
        // The file is opened in binary mode, so the carriage return of a Windows line ending has
        // to be removed by hand; it would otherwise stick to the last cell.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text.front() == COMMENT)
            continue;
        std::vector<std::string> cells = splitLine(file, line, text);
        if (header) {
            if (line != 1)
                throw ContentError(file, line, "the header must be the first line");
            table.columns = readHeader(file, cells);
            header = false;
            continue;
        }
        TableRow row{line, {}};
        for (std::size_t i = 0; i < cells.size(); ++i)
            row.cells.push_back({cells[i], static_cast<int>(i + 1)});
        // Comes before the key is taken, since recordKey would turn an unreadable key into 0.
        checkRow(table, row);
        // emplace leaves an existing entry alone, so on a duplicate the message names the line
        // where the key first stood.
        auto [found, added] = keys.emplace(table.recordKey(row), line);
        if (!added)
            throw ContentError(
                file, line,
                fmt::format("the record key {} stands already on line {}", found->first, found->second));
        table.rows.push_back(std::move(row));
    }
    // Still set when the file is empty or holds only comments and blank lines.
    if (header)
        throw ContentError(file, 1, "has no header row");
    return table;
}

rt::Value TableSource::record(const TableSourceData& table, const TableRow& row) {
    rt::Value out = rt::Value::object();
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const TableColumn& column = table.columns[i];
        const std::string& text = row.cells[i].text;
        // An empty cell leaves its member out of the record altogether; it does not become 0 or an
        // empty string.
        if (column.keyOnly || text.empty())
            continue;
        switch (column.type) {
        case ColumnType::Int: {
            std::int64_t whole = 0;
            readsAsInt(text, whole);
            // The cast loses nothing, as checkRow has held the value to 32 bits.
            out.set(column.name, rt::Value(static_cast<int>(whole)));
            break;
        }
        case ColumnType::Number: {
            double number = 0;
            readsAsNumber(text, number);
            out.set(column.name, rt::Value(number));
            break;
        }
        case ColumnType::String: out.set(column.name, rt::Value(text)); break;
        case ColumnType::Array: {
            rt::Value list = rt::Value::array();
            // Entries stay text, even those that look like numbers.
            for (const std::string& entry : TableSourceData::entries(text))
                list.push(rt::Value(entry));
            out.set(column.name, list);
            break;
        }
        }
    }
    return out;
}

} // namespace tq::content::tables

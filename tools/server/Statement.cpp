/*
 * Compiles one SQL text in the constructor, fills its parameters through chained bind calls,
 * advances with step() or run(), and reads columns of the row that step() last reached. Failures
 * in preparing, binding and stepping end in fail(), so callers need to test only whether a row
 * came.
 */
#include "tools/server/Statement.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace practice {

// A throw here skips the destructor, yet no handle leaks, because SQLite sets it to null when
// preparing fails.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        fail("prepare");
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the characters, so the viewed text may go before the
    // statement runs.
    check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement_, index, number), "bind");
    return *this;
}

Statement& Statement::bind(int index, double number) {
    check(sqlite3_bind_double(statement_, index, number), "bind");
    return *this;
}

bool Statement::step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail("run");
    return false;
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

int Statement::number(int column) const {
    return sqlite3_column_int(statement_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Statement::text(int column) const {
    const unsigned char* chars = sqlite3_column_text(statement_, column);
    // A NULL column reads as an empty string. The byte count, taken after the text call, keeps
    // embedded zeros.
    return chars ? std::string(reinterpret_cast<const char*>(chars),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

void Statement::check(int result, std::string_view step) const {
    if (result != SQLITE_OK)
        fail(step);
}

void Statement::fail(std::string_view step) const {
    throw StoreError(fmt::format("the store could not {} a statement: {}", step, sqlite3_errmsg(db_)));
}

} // namespace practice

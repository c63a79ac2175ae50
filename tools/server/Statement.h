#pragma once
// One prepared statement of the practice server's SQLite file, finalised when it goes: bind the
// parameters from 1, step through the rows, read their columns from 0. Every failure throws
// StoreError with the data base's own message.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace practice {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, std::int64_t number);
    Statement& bind(int index, int number) { return bind(index, std::int64_t(number)); }
    Statement& bind(int index, double number);

    /// Answers whether a row came.
    bool step();
    /// Steps to the end, for statements that answer no rows.
    void run();

    std::int64_t integer(int column) const;
    int number(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    void check(int result, std::string_view step) const;
    [[noreturn]] void fail(std::string_view step) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace practice

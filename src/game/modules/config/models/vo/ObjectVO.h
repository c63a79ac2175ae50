#pragma once
// The base of every record of the static data base: filled from one raw record of a table by the
// columns that its class declares, converted to each field's type, and keeping the raw record
// whole, so that a column the class does not declare can still be read.

#include <stdexcept>
#include <string>

#include "runtime/core/Describe.h"

namespace game {

class ObjectVO : public rt::Object {
    RT_CLASS(ObjectVO, rt::Object, "game.modules.config.models.vo")

public:
    /// A value that the field of its column cannot take; names the column.
    class BadColumn : public std::runtime_error {
    public:
        BadColumn(std::string column, const std::string& reason);
        const std::string& column() const { return column_; }

    private:
        std::string column_;
    };

    /// The raw record the fields were filled from (null before a fill).
    const rt::Value& data() const { return data_; }
    /// Fills every declared field that has a column, then keeps the raw record. Throws BadColumn
    /// for the first value that its field cannot take; the fields before it are filled by then.
    void setData(const rt::Value& raw);

    static void declare(rt::Describer<ObjectVO>& d);

private:
    void fillColumn(const rt::Member& field, const std::string& column, const rt::Value& value);

    rt::Value data_ = nullptr;
};

} // namespace game

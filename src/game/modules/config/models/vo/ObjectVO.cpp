/*
 * Fills a record from raw data in one pass over its columns: setData looks each column up in the
 * class description, fillColumn converts the value and sets the field, and a failure comes out as
 * BadColumn with the column's name. The description's type name decides the conversion, so derived
 * classes only have to declare their fields.
 */
#include "game/modules/config/models/vo/ObjectVO.h"

#include <limits>

namespace game {

namespace {

// The type names under which descriptions list the four kinds of column.
constexpr std::string_view INT_TYPE = "int";
constexpr std::string_view NUMBER_TYPE = "Number";
constexpr std::string_view STRING_TYPE = "String";
constexpr std::string_view ARRAY_TYPE = "*";

bool isScalar(const rt::Value& value) {
    return value.isNumber() || value.isString() || value.type() == rt::Value::Type::Bool;
}

/// The value as the field's type takes it; throws std::runtime_error with the reason otherwise.
rt::Value converted(std::string_view type, const rt::Value& value) {
    // Arrays pass unconverted, and nothing becomes null rather than an empty array.
    if (type == ARRAY_TYPE) {
        if (value.isNothing())
            return nullptr;
        if (!value.isArray())
            throw std::runtime_error(value.describe() + " is not an array");
        return value;
    }
    if (value.isNothing()) {
        if (type == STRING_TYPE)
            return std::string();
        return type == INT_TYPE ? rt::Value(0) : rt::Value(0.0);
    }
    // Keeps arrays and objects from being turned into a number or text.
    if (!isScalar(value))
        throw std::runtime_error(value.describe() + " is not a " + std::string(type));
    if (type == INT_TYPE)
        return rt::Value(value.toInt());
    if (type == NUMBER_TYPE)
        return rt::Value(value.toNumber());
    return rt::Value(value.toString());
}

} // namespace

ObjectVO::BadColumn::BadColumn(std::string column, const std::string& reason)
    : std::runtime_error("column " + column + ": " + reason), column_(std::move(column)) {}

void ObjectVO::setData(const rt::Value& raw) {
    if (const rt::ValueObject* record = raw.asObject()) {
        const rt::ClassInfo& info = classInfo();
        // Driven by the record, not by the class: a declared field whose column is absent keeps
        // its former value.
        for (const auto& [column, value] : record->members)
            if (const rt::Member* field = info.member(column);
                field && field->kind == rt::MemberKind::Variable && field->writable())
                fillColumn(*field, column, value);
    }
    // Reached only when no column failed, so after BadColumn data() still returns the earlier
    // value.
    data_ = raw;
}

void ObjectVO::fillColumn(const rt::Member& field, const std::string& column, const rt::Value& value) {
    try {
        field.set(*this, converted(field.typeName, value));
    } catch (const std::exception& error) {
        throw BadColumn(column, error.what());
    }
}

void ObjectVO::declare(rt::Describer<ObjectVO>&) {}

} // namespace game

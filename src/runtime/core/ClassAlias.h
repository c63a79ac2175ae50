#pragma once
// The names under which described classes travel on the wire and in storage, and the conversion
// between program objects and the plain objects that carry those names. The same member list
// serves the wire, copying and filling a record from a table row.

#include <string>
#include <string_view>

#include "runtime/core/Describe.h"

namespace rt {

/// Registers the alias of a class; a later registration of the same alias replaces it.
void registerClassAlias(std::string alias, const ClassInfo& info);
template <class T>
void registerClassAlias(std::string alias) {
    registerClassAlias(std::move(alias), classInfo<T>());
}
const ClassInfo* classByAlias(std::string_view alias);
/// The alias of the class, or "" when it has none.
std::string_view aliasOf(const ClassInfo& info);
void clearClassAliases();

/// The wire form: every program object that describes itself becomes a plain object with its
/// alias and its readable members in order; arrays are copied. Deeper than 64 levels throws.
Value toPlain(const Value& value);
/// Program objects from plain ones: an object whose alias is registered becomes that class,
/// others stay plain. Members are matched by name; a member the class lacks is dropped.
Value fromPlain(const Value& value);
/// Assigns each member of the plain object to the writable member of the same name.
void fillFromPlain(Object& object, const Value& plain);
/// A new object of the same class with the same member values (the objects they refer to are
/// shared, not copied).
Ref<Object> copyObject(Object& object);
template <class T>
Ref<T> copyOf(const Ref<T>& object) {
    return cast<T>(copyObject(*object));
}

} // namespace rt

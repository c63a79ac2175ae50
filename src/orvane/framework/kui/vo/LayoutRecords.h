#pragma once
// What the layout descriptor records share: their registration under their aliases (each record
// travels under its own qualified name) and the deep copies through the wire form, which rely on
// those aliases.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace orvane {

/// Registers the alias of every layout record: library items, child descriptors, rectangle and
/// point. Safe to run again.
void registerLayoutAliases();

/// A deep copy of a record made by writing it as AMF3 and reading it back; empty when the copy
/// does not come back as a record (its alias is not registered).
rt::Ref<rt::Object> copyThroughWire(rt::Object& record);
/// The same copy for a record whose members are text, numbers and records of such (no lists, which
/// it would share), made member by member: every window and every damage number builds one for
/// each of its children, so this stays cheap.
rt::Ref<rt::Object> copyRecord(rt::Object& record);

/// A program record from a stored value: a record already, or a plain object whose alias names a
/// registered record class that derives from T. Throws DescriptionError otherwise.
rt::Ref<rt::Object> recordFromStored(const rt::Value& stored, const rt::ClassInfo& expected);

} // namespace orvane

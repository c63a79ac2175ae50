#pragma once
// Turns a decoded answer into program records: every object whose class alias is registered becomes
// its record, also inside untyped lists and members (a role's skills, an account's roles), which a
// plain conversion would leave as plain objects. Objects of unknown aliases stay plain.

#include "runtime/core/Value.h"

namespace game {

/// Throws rt::DescriptionError when a member does not fit its record, or nesting is too deep.
rt::Value recordsFromWire(const rt::Value& plain);

} // namespace game

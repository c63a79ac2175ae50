/*
 * Looks members up by name, checks that a read, write or call suits the member's kind, then runs
 * the function stored in it. Finished descriptions are enrolled under their qualified names, where
 * find() reaches them. Building an object from plain data joins these steps: an alias may pick the
 * class, create() makes the object, and fillFromPlain() assigns its members.
 */
#include "runtime/core/Describe.h"

#include <map>

#include <fmt/format.h>

#include "runtime/core/ClassAlias.h"

namespace rt {

std::string_view Tag::arg(std::string_view key) const {
    for (const auto& [k, v] : args)
        if (k == key)
            return v;
    return {};
}

std::string_view kindName(MemberKind kind) {
    switch (kind) {
    case MemberKind::Variable: return "variable";
    case MemberKind::Constant: return "constant";
    case MemberKind::Accessor: return "accessor";
    case MemberKind::Method: return "method";
    }
    return "?";
}

const Tag* Member::tag(std::string_view tagName) const {
    for (const Tag& t : tags)
        if (t.name == tagName)
            return &t;
    return nullptr;
}

Value Member::get(Object& self) const {
    if (kind == MemberKind::Method || !getter_)
        throw DescriptionError(fmt::format("{} {} cannot be read", kindName(kind), name));
    return getter_(self);
}

void Member::set(Object& self, const Value& value) const {
    if (kind == MemberKind::Method || kind == MemberKind::Constant || !setter_)
        throw DescriptionError(fmt::format("{} {} cannot be written", kindName(kind), name));
    setter_(self, value);
}

void Member::call(Object& self, const Value& value) const {
    if (kind != MemberKind::Method)
        throw DescriptionError(fmt::format("{} {} is not a method", kindName(kind), name));
    // A method keeps its invoker in setter_, so writable() holds for it too; the kind checks here
    // and in set() keep calls and assignments apart.
    setter_(self, value);
}

ClassInfo::ClassInfo(std::string name, const std::type_info& type, const ClassInfo* base)
    : name_(std::move(name)), type_(&type), base_(base) {}

// "game.modules.main.view.Hub" gives "Hub"; a name without a dot, such as "Object", comes back
// whole.
std::string_view ClassInfo::shortName() const {
    std::string_view n = name_;
    auto dot = n.rfind('.');
    return dot == std::string_view::npos ? n : n.substr(dot + 1);
}

const Member* ClassInfo::member(std::string_view memberName) const {
    for (const Member& m : members_)
        if (m.name == memberName)
            return &m;
    return nullptr;
}

// Compares descriptions by address, which works because classInfo<T>() builds one per class. A
// class counts as derived from itself.
bool ClassInfo::derivesFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other)
            return true;
    return false;
}

Ref<Object> ClassInfo::create() const {
    if (!create_)
        throw DescriptionError(name_ + " cannot be built without arguments");
    return create_();
}

namespace {
// The transparent std::less<> lets find() search by string_view without building a string.
std::map<std::string, const ClassInfo*, std::less<>>& enrolled() {
    static std::map<std::string, const ClassInfo*, std::less<>> table;
    return table;
}
} // namespace

void ClassInfo::enrol(const ClassInfo& info) {
    enrolled()[info.name()] = &info;
}

const ClassInfo* ClassInfo::find(std::string_view qualifiedName) {
    auto found = enrolled().find(qualifiedName);
    return found == enrolled().end() ? nullptr : found->second;
}

namespace detail {

void misfit(const Value& value, std::string_view type) {
    throw DescriptionError(fmt::format("{} does not fit a member of type {}", value.describe(), type));
}

const ClassInfo& objectInfo() {
    static const ClassInfo info("Object", typeid(Object), nullptr);
    return info;
}

Ref<Object> objectFromPlain(const Value& plain, const ClassInfo& expected) {
    const ValueObject* source = plain.asObject();
    if (!source)
        misfit(plain, expected.name());
    // The alias comes with the data, so it counts only when it names the expected class or a
    // subclass; an unknown or unrelated one falls back to the expected class, whose reference
    // could not hold anything else.
    const ClassInfo* chosen = &expected;
    if (const ClassInfo* aliased = classByAlias(source->className); aliased && aliased->derivesFrom(expected))
        chosen = aliased;
    Ref<Object> object = chosen->create();
    fillFromPlain(*object, plain);
    return object;
}

} // namespace detail
} // namespace rt

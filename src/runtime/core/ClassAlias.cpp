/*
 * Keeps a two-way table between aliases and classes, and uses it to convert between program
 * objects and plain values. toPlain reads an object's members into a ValueObject that carries the
 * class's alias; fromPlain looks the alias up, creates an instance and fills it. Arrays are
 * rebuilt on the way in both directions. The table is shared by the whole program, so aliases must
 * be registered before a conversion that relies on them.
 */
#include "runtime/core/ClassAlias.h"

#include <map>

#include <fmt/format.h>

namespace rt {
namespace {

constexpr int kMaxDepth = 64;

struct AliasTable {
    std::map<std::string, const ClassInfo*, std::less<>> byAlias;
    std::map<const ClassInfo*, std::string> byClass;
};
AliasTable& aliases() {
    static AliasTable table;
    return table;
}

// The outermost value has depth 0, so depth 64 passes and 65 throws. Visited objects are not
// tracked, so this is what ends a cycle in plainOf.
void checkDepth(int depth) {
    if (depth > kMaxDepth)
        throw DescriptionError(fmt::format("objects nested deeper than {} levels (a cycle?)", kMaxDepth));
}

Value plainOf(const Value& value, int depth);

Value plainObject(Object& object, int depth) {
    const ClassInfo& info = object.classInfo();
    Value out = Value::object(std::string(aliasOf(info)));
    ValueObject* members = out.asObject();
    // Everything readable except methods is taken, including members that cannot be written back.
    for (const Member& m : info.members())
        if (m.kind != MemberKind::Method && m.readable())
            members->set(m.name, plainOf(m.get(object), depth + 1));
    // Marks all the members as sealed, leaving none to count as dynamic.
    members->sealedCount = members->members.size();
    members->dynamic = false;
    return out;
}

Value plainOf(const Value& value, int depth) {
    checkDepth(depth);
    // An object referenced twice becomes two separate plain objects, as identity is not kept.
    if (Ref<Object> object = value.asReference())
        return plainObject(*object, depth);
    if (const ValueArray* a = value.asArray()) {
        auto copy = std::make_shared<ValueArray>();
        for (const Value& item : a->dense)
            copy->dense.push_back(plainOf(item, depth + 1));
        for (const auto& [key, item] : a->named)
            copy->named.emplace_back(key, plainOf(item, depth + 1));
        return Value(std::move(copy));
    }
    // Other values pass through as they are, including a ValueObject, whose members are not
    // visited.
    return value;
}

Value programOf(const Value& value, int depth) {
    checkDepth(depth);
    if (const ValueObject* o = value.asObject()) {
        if (const ClassInfo* info = classByAlias(o->className)) {
            Ref<Object> object = info->create();
            // Member values go to their setters as they stand; programOf does not descend into
            // them.
            fillFromPlain(*object, value);
            return Value(object);
        }
        // With no class for its alias, the object stays plain, along with everything inside it.
        return value;
    }
    if (const ValueArray* a = value.asArray()) {
        auto copy = std::make_shared<ValueArray>();
        for (const Value& item : a->dense)
            copy->dense.push_back(programOf(item, depth + 1));
        for (const auto& [key, item] : a->named)
            copy->named.emplace_back(key, programOf(item, depth + 1));
        return Value(std::move(copy));
    }
    return value;
}

} // namespace

void registerClassAlias(std::string alias, const ClassInfo& info) {
    auto& table = aliases();
    // The old class's reverse entry must go before the new one is added: if the same class is
    // registered again under the same alias, erasing later would drop the fresh entry.
    if (auto old = table.byAlias.find(alias); old != table.byAlias.end())
        table.byClass.erase(old->second);
    table.byClass[&info] = alias;
    table.byAlias[std::move(alias)] = &info;
}

const ClassInfo* classByAlias(std::string_view alias) {
    if (alias.empty())
        return nullptr;
    auto found = aliases().byAlias.find(alias);
    return found == aliases().byAlias.end() ? nullptr : found->second;
}

// The view points into the table, so it must not be kept across a clear or a new registration. It
// is empty for a class without an alias.
std::string_view aliasOf(const ClassInfo& info) {
    auto found = aliases().byClass.find(&info);
    return found == aliases().byClass.end() ? std::string_view() : std::string_view(found->second);
}

void clearClassAliases() {
    aliases().byAlias.clear();
    aliases().byClass.clear();
}

Value toPlain(const Value& value) {
    return plainOf(value, 0);
}

Value fromPlain(const Value& value) {
    return programOf(value, 0);
}

void fillFromPlain(Object& object, const Value& plain) {
    const ValueObject* source = plain.asObject();
    if (!source)
        throw DescriptionError(fmt::format("{} cannot fill {}", plain.describe(), object.describe()));
    const ClassInfo& info = object.classInfo();
    // Names that the class lacks, methods and read-only members are skipped silently. Members that
    // the plain object does not mention are left untouched.
    for (const auto& [name, value] : source->members) {
        const Member* m = info.member(name);
        if (m && m->kind != MemberKind::Method && m->writable())
            m->set(object, value);
    }
}

Ref<Object> copyObject(Object& object) {
    const ClassInfo& info = object.classInfo();
    Ref<Object> copy = info.create();
    // Copies only variables and accessors that can be both read and written, passing each value
    // straight from getter to setter without going through the plain form.
    for (const Member& m : info.members())
        if ((m.kind == MemberKind::Variable || m.kind == MemberKind::Accessor) && m.readable() &&
            m.writable())
            m.set(*copy, m.get(object));
    return copy;
}

} // namespace rt

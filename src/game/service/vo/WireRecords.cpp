#include "game/service/vo/WireRecords.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/service/vo/Envelopes.h"
#include "runtime/core/ClassAlias.h"

namespace game {
namespace {

constexpr int MAX_DEPTH = 64;

rt::Value convert(const rt::Value& value, int depth);

bool isNumberType(std::string_view typeName) {
    return typeName == "int" || typeName == "uint" || typeName == "Number";
}

bool readsAsNumber(const std::string& text) {
    if (text.empty())
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

/// A record's number read from text that is no number would silently be 0: a coin balance of 0,
/// say, from an answer that came mangled. Such an answer does not fit its record.
void checkNumbers(const rt::ClassInfo& info, const rt::ValueObject& source) {
    for (const auto& [name, member] : source.members) {
        const rt::Member* declared = info.member(name);
        const std::string* text = member.asString();
        if (declared && text && isNumberType(declared->typeName) && !readsAsNumber(*text))
            throw rt::DescriptionError(
                fmt::format("{}.{} is a {} but comes as text", info.name(), name, declared->typeName));
    }
}

/// A list's record whose list comes as anything else would read as an empty list: an empty
/// mailbox, no campaigns, where the server holds some. Such an answer does not fit its record.
void checkList(const rt::Object& record) {
    const auto* list = dynamic_cast<const ArrayVO*>(&record);
    if (list && !list->value.isNothing() && !list->value.isArray() && !list->value.asVector())
        throw rt::DescriptionError(
            fmt::format("ArrayVO.value is a {}, not a list", rt::typeName(list->value.type())));
}

rt::Value convertObject(const rt::ValueObject& source, int depth) {
    // The members first, so that the record receives records rather than plain objects.
    auto copy = std::make_shared<rt::ValueObject>(source);
    for (auto& [name, member] : copy->members)
        member = convert(member, depth + 1);
    rt::Value object(std::move(copy));
    if (const rt::ClassInfo* info = rt::classByAlias(source.className)) {
        checkNumbers(*info, source);
        rt::Ref<rt::Object> record = info->create();
        rt::fillFromPlain(*record, object);
        checkList(*record);
        return rt::Value(record);
    }
    return object;
}

rt::Value convert(const rt::Value& value, int depth) {
    if (depth > MAX_DEPTH)
        throw rt::DescriptionError("an answer nested too deeply");
    if (const rt::ValueObject* object = value.asObject())
        return convertObject(*object, depth);
    if (const rt::ValueArray* array = value.asArray()) {
        auto copy = std::make_shared<rt::ValueArray>();
        for (const rt::Value& item : array->dense)
            copy->dense.push_back(convert(item, depth + 1));
        for (const auto& [key, item] : array->named)
            copy->named.emplace_back(key, convert(item, depth + 1));
        return rt::Value(std::move(copy));
    }
    return value;
}

} // namespace

rt::Value recordsFromWire(const rt::Value& plain) {
    return convert(plain, 0);
}

} // namespace game

#include "game/service/vo/WireRecords.h"

#include <memory>

#include "runtime/core/ClassAlias.h"

namespace game {
namespace {

constexpr int MAX_DEPTH = 64;

rt::Value convert(const rt::Value& value, int depth);

rt::Value convertObject(const rt::ValueObject& source, int depth) {
    // The members first, so that the record receives records rather than plain objects.
    auto copy = std::make_shared<rt::ValueObject>(source);
    for (auto& [name, member] : copy->members)
        member = convert(member, depth + 1);
    rt::Value object(std::move(copy));
    if (const rt::ClassInfo* info = rt::classByAlias(source.className)) {
        rt::Ref<rt::Object> record = info->create();
        rt::fillFromPlain(*record, object);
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

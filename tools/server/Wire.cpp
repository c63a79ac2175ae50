/*
 * Translates between raw wire values and the types that the commands use. An incoming message is
 * taken apart in steps, method name, argument list, envelope, token and data, and the first part
 * of the wrong shape throws UnreadableRequest. Outgoing records are built by one function that
 * seals their members, and the answer envelope is such a record too. The member readers apply the
 * same strictness to a command's own data.
 */
#include "tools/server/Wire.h"

#include <fmt/format.h>

namespace practice {

std::string Wire::methodOf(std::string_view command) {
    return std::string(methodPrefix) + std::string(command) + std::string(methodSuffix);
}

std::optional<std::string> Wire::commandOf(std::string_view method) {
    // The length test comes first and uses <=, so a name with nothing between prefix and suffix is
    // refused and the two cuts below cannot overlap.
    // "game.service.responders.BattleStartResponder.request" gives "BattleStart".
    if (method.size() <= methodPrefix.size() + methodSuffix.size() || !method.starts_with(methodPrefix) ||
        !method.ends_with(methodSuffix))
        return std::nullopt;
    method.remove_prefix(methodPrefix.size());
    method.remove_suffix(methodSuffix.size());
    return std::string(method);
}

Request Wire::readRequest(const rt::AmfMessage& message) {
    std::optional<std::string> command = commandOf(message.target);
    if (!command)
        throw UnreadableRequest(fmt::format("{} is no method of the gateway", message.target));
    const rt::ValueArray* arguments = message.body.asArray();
    if (!message.arguments || !arguments || arguments->dense.size() != 1)
        throw UnreadableRequest("a call carries its one request as its argument");
    const rt::Value& envelope = arguments->dense[0];
    if (!envelope.isObject())
        throw UnreadableRequest("the request is not an object");
    const std::string* token = envelope["token"].asString();
    if (!token)
        throw UnreadableRequest("the request has no token");
    const rt::Value& data = envelope["data"];
    // Data may be absent, for commands that need none, and is then passed on as null. A command
    // that does need a record finds out through requireRecord.
    if (!data.isNothing() && !data.isObject())
        throw UnreadableRequest("the request's data is not a record");
    return Request{*command, data.isObject() ? data : rt::Value(nullptr), *token};
}

rt::Value Wire::response(const Reply& reply) {
    return record("HTTPResponseVO",
                  {{"state", reply.state}, {"data", reply.data}, {"taskList", reply.taskList}});
}

rt::Value Wire::record(std::string_view name, Members members) {
    rt::Value value = rt::Value::object(std::string(recordPackage) + std::string(name));
    for (const auto& [member, memberValue] : members)
        value.set(member, memberValue);
    // A record of the client is a class with fixed members, sent as sealed traits.
    rt::ValueObject* object = value.asObject();
    // Counted after the loop, since the count must cover the members just set.
    object->sealedCount = object->members.size();
    object->dynamic = false;
    return value;
}

void Wire::extend(rt::Value& record, Members members) {
    for (const auto& [member, memberValue] : members)
        record.set(member, memberValue);
    // Without a new count the added members would lie beyond the sealed ones. The value must
    // already be an object, as its pointer is used untested.
    record.asObject()->sealedCount = record.asObject()->members.size();
}

std::vector<Goods> Wire::readGoodsList(const rt::Value& list) {
    std::vector<Goods> goods;
    // A value that is not a list gives no goods. Quantities are kept as sent, negative ones
    // included, so a caller that sums them has to bound them.
    for (std::size_t i = 0; list.isArray() && i < list.size(); ++i)
        if (list[i].isObject())
            goods.push_back(Goods{list[i]["cid"].toInt(), list[i]["qty"].toInt()});
    return goods;
}

// Returns a reference to the argument itself, so the result lives no longer than the value passed
// in.
const rt::Value& Wire::requireRecord(const rt::Value& data) {
    if (!data.isObject())
        throw UnreadableRequest("the request carries no record");
    return data;
}

std::string Wire::readString(const rt::Value& record, std::string_view member) {
    const rt::Value& value = requireRecord(record)[member];
    // Null reads as an empty text, unlike in readInt, where null throws.
    if (value.isNull())
        return {};
    const std::string* text = value.asString();
    if (!text)
        throw UnreadableRequest(fmt::format("the member {} is not a text", member));
    return *text;
}

int Wire::readInt(const rt::Value& record, std::string_view member) {
    const rt::Value& value = requireRecord(record)[member];
    if (!value.isNumber())
        throw UnreadableRequest(fmt::format("the member {} is not a number", member));
    return value.toInt();
}

} // namespace practice

#pragma once
// One dynamic value, for the data that really is dynamic: AMF3, command and event data.
// Arrays, objects, byte arrays, vectors and dictionaries are shared by reference, as on the wire:
// two values that hold the same array are the same array. Objects keep their members in the
// order in which they were read or set.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

class Value;

/// Toward zero; not-a-number and infinities give 0; values past the int range wrap as on the
/// wire (modulo 2^32), never undefined behaviour.
std::int32_t toInt(double value);
std::uint32_t toUint(double value);

struct ValueArray {
    std::vector<Value> dense;
    /// The named members of a mixed array, in order.
    std::vector<std::pair<std::string, Value>> named;
};

struct ValueObject {
    /// The class alias it was sent with; empty for an anonymous object.
    std::string className;
    /// Members in order; the first `sealedCount` are the sealed members of its traits.
    std::vector<std::pair<std::string, Value>> members;
    std::size_t sealedCount = 0;
    bool dynamic = true;

    const Value* find(std::string_view name) const;
    Value* find(std::string_view name);
    /// Sets a member, appending it when it is new.
    void set(std::string_view name, Value value);
};

/// A typed vector of the wire: int, uint, double or objects of one class.
struct ValueVector {
    enum class Kind : std::uint8_t { Int, Uint, Double, Object };
    Kind kind = Kind::Object;
    bool fixed = false;
    std::string typeName;
    std::vector<Value> items;
};

struct ValueDictionary {
    bool weakKeys = false;
    std::vector<std::pair<Value, Value>> entries;
};

struct Date {
    double millis = 0; // since 1970, UTC
    bool operator==(const Date&) const = default;
};

struct Xml {
    std::string text;
    bool legacyDocument = false; // the older XMLDocument kind rather than E4X XML
    bool operator==(const Xml&) const = default;
};

using Bytes = std::vector<std::uint8_t>;

class Value {
public:
    enum class Type : std::uint8_t {
        Undefined,
        Null,
        Bool,
        Int,
        Double,
        String,
        Date,
        Xml,
        Array,
        Object,
        ByteArray,
        Vector,
        Dictionary,
        /// An object of the program itself (a record, a display object): command and event data.
        Reference
    };

    Value() = default; // undefined
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(std::int32_t(i)) {}
    Value(std::int64_t i);
    Value(std::uint32_t i);
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(Date d) : v_(d) {}
    Value(Xml x) : v_(std::move(x)) {}
    Value(std::shared_ptr<ValueArray> a) : v_(std::move(a)) {}
    Value(std::shared_ptr<ValueObject> o) : v_(std::move(o)) {}
    Value(std::shared_ptr<Bytes> b) : v_(std::move(b)) {}
    Value(std::shared_ptr<ValueVector> v) : v_(std::move(v)) {}
    Value(std::shared_ptr<ValueDictionary> d) : v_(std::move(d)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(const Ref<T>& r) {
        if (r)
            v_ = Ref<Object>(r);
        else
            v_ = Null{};
    }

    static Value undefined() { return Value(); }
    static Value array(std::vector<Value> items = {});
    static Value object(std::string className = {});
    static Value bytes(Bytes data = {});

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    /// Undefined or null.
    bool isNothing() const { return isUndefined() || isNull(); }
    bool isNumber() const { return type() == Type::Int || type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    /// Conversions in the manner of the scripts the data was written for: numbers from text,
    /// 0 from nothing, and so on.
    bool toBool() const;
    double toNumber() const;
    std::int32_t toInt() const;
    std::string toString() const;

    /// The held value of exactly that type, or nullptr.
    const std::string* asString() const { return std::get_if<std::string>(&v_); }
    ValueArray* asArray() const;
    ValueObject* asObject() const;
    Bytes* asBytes() const;
    ValueVector* asVector() const;
    ValueDictionary* asDictionary() const;
    const Date* asDate() const { return std::get_if<Date>(&v_); }
    const Xml* asXml() const { return std::get_if<Xml>(&v_); }
    /// The program object held, or an empty reference.
    Ref<Object> asReference() const;
    /// The program object held, when it is a T.
    template <class T>
    Ref<T> as() const {
        return cast<T>(asReference());
    }

    /// A member of an object (or a named member of an array); undefined when absent.
    const Value& operator[](std::string_view name) const;
    /// An element of an array or vector; undefined when absent.
    const Value& operator[](std::size_t index) const;
    /// Sets a member of an object; throws when this is not an object.
    Value& set(std::string_view name, Value value);
    /// Appends to an array; throws when this is not an array.
    Value& push(Value value);
    /// Elements of an array or vector, members of an object; 0 for anything else.
    std::size_t size() const;

    /// Same type and value; arrays, objects and the like are equal when they are the same one.
    bool operator==(const Value& o) const;
    /// Same type and value, reference types compared member by member.
    bool deepEquals(const Value& o) const;

    /// A short text for log lines.
    std::string describe() const;

private:
    struct Undefined {
        bool operator==(const Undefined&) const = default;
    };
    struct Null {
        bool operator==(const Null&) const = default;
    };
    std::variant<Undefined, Null, bool, std::int32_t, double, std::string, Date, Xml,
                 std::shared_ptr<ValueArray>, std::shared_ptr<ValueObject>, std::shared_ptr<Bytes>,
                 std::shared_ptr<ValueVector>, std::shared_ptr<ValueDictionary>, Ref<Object>>
        v_;
};

/// Names of the types, for messages.
std::string_view typeName(Value::Type type);

} // namespace rt

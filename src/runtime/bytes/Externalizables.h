#pragma once
// The classes that encode their own body in AMF3, by alias. Their body has no length and no
// self-describing form, so a reader cannot skip one it does not know: an unregistered alias is a
// DataError. A codec reads the body into the object's members and writes it back from them.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {

class Amf3Reader;
class Amf3Writer;

class Externalizables {
public:
    using Reader = std::function<void(Amf3Reader& reader, ValueObject& object)>;
    using Writer = std::function<void(Amf3Writer& writer, const ValueObject& object)>;
    struct Codec {
        Reader read;
        Writer write;
    };

    /// Registers the codec of an alias; a later one replaces it.
    void add(std::string alias, Reader read, Writer write);
    void remove(std::string_view alias);
    void clear() { codecs_.clear(); }
    const Codec* find(std::string_view alias) const;

    /// The registry that readers and writers use unless they are given another.
    static Externalizables& shared();

private:
    std::map<std::string, Codec, std::less<>> codecs_;
};

} // namespace rt

#pragma once
// A read-only tree of an XML text: elements with their attributes in written order, their own
// text and the line each stands on, so that whoever reads configuration or sources can say where
// a value is wrong. Comments and processing instructions are dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bytes/DataError.h"

namespace rt {

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlNode {
    std::string tag;
    std::vector<XmlAttribute> attributes;
    /// The text directly inside the element, trimmed.
    std::string text;
    std::vector<XmlNode> children;
    int line = 0;

    /// The attribute's value, or null.
    const std::string* attribute(std::string_view name) const;
};

class XmlTree {
public:
    static constexpr std::size_t MAX_BYTES = 16u << 20;
    static constexpr int MAX_DEPTH = 64;

    /// The document element; throws DataError naming the line of what does not parse, of a text
    /// past MAX_BYTES or of elements nested deeper than MAX_DEPTH.
    static XmlNode parse(std::string_view text);
};

} // namespace rt

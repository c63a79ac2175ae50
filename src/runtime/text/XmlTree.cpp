/*
 * Parses an XML text with pugixml and copies the result into plain XmlNode values, so nothing
 * returned refers to the parser's document. XmlTree::parse checks the size, parses, builds a
 * LineIndex over the same text, then lets convert recurse from the document element. The index
 * turns pugixml's byte offsets into line numbers, both for nodes and for errors.
 */
#include "runtime/text/XmlTree.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace rt {
namespace {

/// The 1-based line of a byte offset.
class LineIndex {
public:
    explicit LineIndex(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                breaks_.push_back(i);
    }
    int lineOf(std::ptrdiff_t offset) const {
        auto before = std::lower_bound(breaks_.begin(), breaks_.end(),
                                       static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
        return static_cast<int>(before - breaks_.begin()) + 1;
    }

private:
    std::vector<std::size_t> breaks_;
};

std::string trimmedText(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

XmlNode convert(const pugi::xml_node& element, const LineIndex& lines, int depth) {
    // The root comes in at depth 1, so 64 levels pass and the 65th throws. This also bounds the
    // recursion.
    if (depth > XmlTree::MAX_DEPTH)
        throw DataError(fmt::format("line {}: elements are nested deeper than {}",
                                    lines.lineOf(element.offset_debug()), XmlTree::MAX_DEPTH));
    XmlNode node;
    node.tag = element.name();
    node.line = lines.lineOf(element.offset_debug());
    for (const pugi::xml_attribute& attribute : element.attributes())
        node.attributes.push_back({attribute.name(), attribute.value()});
    // Pieces around child elements are joined before trimming: "a<b/>c" gives "ac", while spaces
    // inside the joined text stay.
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            node.children.push_back(convert(child, lines, depth + 1));
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    node.text = trimmedText(text);
    return node;
}

} // namespace

const std::string* XmlNode::attribute(std::string_view name) const {
    for (const XmlAttribute& a : attributes)
        if (a.name == name)
            return &a.value;
    return nullptr;
}

XmlNode XmlTree::parse(std::string_view text) {
    // Checked before parsing, so an oversized text costs neither a tree nor a line index.
    if (text.size() > MAX_BYTES)
        throw DataError(
            fmt::format("an XML text of {} bytes is longer than the {} allowed", text.size(), MAX_BYTES));
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    LineIndex lines(text);
    if (!result)
        throw DataError(fmt::format("line {}: {}", lines.lineOf(result.offset), result.description()));
    pugi::xml_node root = document.document_element();
    if (!root)
        throw DataError("the XML text holds no element");
    return convert(root, lines, 1);
}

} // namespace rt

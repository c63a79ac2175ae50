/*
 * Reads a whole file into memory, parses it with pugixml and copies the result into SourceNode
 * trees that do not depend on the parser's document. Lines are worked out from byte offsets into
 * the text, so the parser is given a constant buffer, which it copies and leaves unchanged. All
 * nodes and attributes of a file share one path object.
 */
#include "tools/content/SourceDocument.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

#include "tools/content/ContentError.h"

namespace tq::content {
namespace {

// Holds the offsets of the line breaks, in rising order by the way they are gathered, which the
// binary search relies on.
class LineTable {
public:
    explicit LineTable(const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                breaks_.push_back(i);
    }
    int lineOf(std::ptrdiff_t offset) const {
        if (offset < 0)
            return 0;
        auto before = std::lower_bound(breaks_.begin(), breaks_.end(), static_cast<std::size_t>(offset));
        return static_cast<int>(before - breaks_.begin()) + 1;
    }

private:
    std::vector<std::size_t> breaks_;
};

std::string trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(space);
    return std::string(text.substr(first, last - first + 1));
}

// pugixml tells the offset of an element but not of its attributes; an attribute is reported at
// the line where its name, after white space, first appears after the element's start.
int attributeLine(const std::string& text, std::ptrdiff_t elementOffset, const char* name,
                  const LineTable& lines) {
    std::string wanted = std::string(name) + "=";
    std::size_t at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, elementOffset));
    // Starting one past the offset makes text[at - 1] valid. The white space test keeps "x=" from
    // matching inside max="5".
    while ((at = text.find(wanted, at + 1)) != std::string::npos)
        if (std::isspace(static_cast<unsigned char>(text[at - 1])))
            return lines.lineOf(static_cast<std::ptrdiff_t>(at));
    // Falls back to the element's line, for instance when a space stands between the name and the
    // equals sign.
    return lines.lineOf(elementOffset);
}

SourceNode convert(const pugi::xml_node& element, const std::string& text, const LineTable& lines,
                   const std::shared_ptr<const std::filesystem::path>& file, int depth) {
    SourceNode node;
    // The root has depth 0, so 65 levels pass. The test comes before the recursion and bounds the
    // stack that it uses.
    if (depth > SourceDocument::MAX_DEPTH)
        throw ContentError(*file, lines.lineOf(element.offset_debug()), "elements nest too deeply");
    node.tag = element.name();
    node.file = file;
    node.line = lines.lineOf(element.offset_debug());
    for (const pugi::xml_attribute& a : element.attributes())
        node.attributes.push_back(
            {a.name(), a.value(), file, attributeLine(text, element.offset_debug(), a.name(), lines)});
    // Text on both sides of a child is joined before trimming: "a<b/>c" gives "ac". Comments add
    // nothing.
    std::string own;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            node.children.push_back(convert(child, text, lines, file, depth + 1));
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            own += child.value();
    }
    node.text = trimmed(own);
    return node;
}

} // namespace

// Finds the first attribute of that name, or null. The pointer leads into this node's vector and
// lasts only while that is unchanged.
const SourceAttribute* SourceNode::attribute(std::string_view name) const {
    for (const SourceAttribute& a : attributes)
        if (a.name == name)
            return &a;
    return nullptr;
}

const std::string& SourceNode::required(std::string_view name) const {
    const SourceAttribute* a = attribute(name);
    if (!a)
        fail("<" + tag + "> needs the attribute " + std::string(name));
    return a->value;
}

void SourceNode::fail(const std::string& what) const {
    throw ContentError(file ? *file : std::filesystem::path(), line, what);
}

SourceNode SourceDocument::read(const std::filesystem::path& path) {
    // With the error code a missing file does not throw a filesystem error and can be reported as
    // ContentError.
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error)
        throw ContentError(path, 0, "cannot be read: " + error.message());
    // Tested before reading, so that an oversized file is never loaded; exactly 8 MiB still
    // passes.
    if (size > MAX_SOURCE_BYTES)
        throw ContentError(path, 0, "is larger than a layout source may be");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LineTable lines(text);
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed)
        throw ContentError(path, lines.lineOf(parsed.offset), parsed.description());
    pugi::xml_node root = document.document_element();
    if (!root)
        throw ContentError(path, 1, "holds no element");
    return convert(root, text, lines, std::make_shared<const std::filesystem::path>(path), 0);
}

} // namespace tq::content

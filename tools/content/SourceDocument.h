#pragma once
// One XML source of the sample content, read into a small tree that remembers the line of every
// element and attribute, so that whatever is wrong with it can be reported where it stands.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tq::content {

struct SourceAttribute {
    std::string name;
    std::string value;
    /// Where it was written: an element's own attribute, or one of a style that it uses.
    std::shared_ptr<const std::filesystem::path> file;
    int line = 0;
};

struct SourceNode {
    std::string tag;
    std::vector<SourceAttribute> attributes;
    /// The element's own text, trimmed.
    std::string text;
    std::vector<SourceNode> children;
    std::shared_ptr<const std::filesystem::path> file;
    int line = 0;

    const SourceAttribute* attribute(std::string_view name) const;
    /// The attribute's value; throws ContentError when it is missing.
    const std::string& required(std::string_view name) const;
    [[noreturn]] void fail(const std::string& what) const;
};

class SourceDocument {
public:
    /// Reads and parses the file; throws ContentError with the line of a syntax error.
    static SourceNode read(const std::filesystem::path& file);
    static constexpr std::size_t MAX_SOURCE_BYTES = 8u << 20;
    static constexpr int MAX_DEPTH = 64;
};

} // namespace tq::content

/*
 * Keeps the styles by name and flattens them on request: resolve lets expand walk the styles that
 * an element names, and append merges their attributes into one list. Base styles are looked up
 * only then, so styles may be added in any order as long as all that are needed are in before
 * resolve is called.
 */
#include "tools/content/StyleSheet.h"

#include <algorithm>
#include <sstream>

namespace tq::content {
namespace {

constexpr std::string_view STYLE = "style";

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// A later attribute replaces an earlier one in place, together with its file and line, so an error
// points to the value that won. The style attribute itself has done its work and is dropped.
void append(std::vector<SourceAttribute>& out, const SourceAttribute& attribute) {
    if (attribute.name == STYLE)
        return;
    auto same = std::find_if(out.begin(), out.end(),
                             [&](const SourceAttribute& a) { return a.name == attribute.name; });
    if (same != out.end())
        *same = attribute;
    else
        out.push_back(attribute);
}

} // namespace

void StyleSheet::add(const SourceNode& style) {
    const std::string& name = style.required("name");
    if (auto found = styles_.find(name); found != styles_.end())
        style.fail("the style " + name + " is defined already, at " + found->second.file->string() + ":" +
                   std::to_string(found->second.line));
    // The name is taken off the copy, or it would pass to elements using the style as if it were
    // their own.
    SourceNode kept = style;
    kept.attributes.erase(std::remove_if(kept.attributes.begin(), kept.attributes.end(),
                                         [](const SourceAttribute& a) { return a.name == "name"; }),
                          kept.attributes.end());
    styles_.emplace(name, std::move(kept));
}

std::vector<SourceAttribute> StyleSheet::resolve(const SourceNode& element) const {
    std::vector<SourceAttribute> out;
    if (const SourceAttribute* used = element.attribute(STYLE)) {
        std::vector<std::string> path;
        expand(element, used->value, path, out);
    }
    // Added last so that they win: a style with width="600" on an element with width="300" gives
    // 300.
    for (const SourceAttribute& a : element.attributes)
        append(out, a);
    return out;
}

// The user is the element or style that holds the names, so an unknown one is reported where it
// was written.
void StyleSheet::expand(const SourceNode& user, const std::string& names, std::vector<std::string>& path,
                        std::vector<SourceAttribute>& out) const {
    for (const std::string& name : words(names)) {
        auto found = styles_.find(name);
        if (found == styles_.end())
            user.fail("there is no style " + name);
        // The path holds only the styles being expanded at this moment. Two styles may therefore
        // share a base, while a chain that returns to itself, such as a to b to a, is refused
        // instead of recursing forever.
        if (std::find(path.begin(), path.end(), name) != path.end())
            user.fail("the style " + name + " builds on itself");
        const SourceNode& style = found->second;
        path.push_back(name);
        // The base goes in before the style's own attributes, which then override it.
        if (const SourceAttribute* base = style.attribute(STYLE))
            expand(style, base->value, path, out);
        path.pop_back();
        for (const SourceAttribute& a : style.attributes)
            append(out, a);
    }
}

} // namespace tq::content

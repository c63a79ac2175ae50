#pragma once
// The shared styles of the layouts: named sets of attributes that an element takes with
// style="name other", later names winning over earlier ones and the element's own attributes
// over all of them. A style may build on others through its own style attribute.

#include <map>
#include <string>
#include <vector>

#include "tools/content/SourceDocument.h"

namespace tq::content {

class StyleSheet {
public:
    /// Takes a <style name="..."> element; throws ContentError for a name defined twice.
    void add(const SourceNode& style);
    /// The element's attributes with those of its styles in front, its style attribute left out.
    /// Throws ContentError for an unknown style or a style that builds on itself.
    std::vector<SourceAttribute> resolve(const SourceNode& element) const;

private:
    void expand(const SourceNode& user, const std::string& names, std::vector<std::string>& path,
                std::vector<SourceAttribute>& out) const;

    std::map<std::string, SourceNode, std::less<>> styles_;
};

} // namespace tq::content

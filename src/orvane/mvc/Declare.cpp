/*
 * Resolves class names to descriptions and builds the tags that the registry reads. A binding only
 * stores a describer function, and classNamed() calls it on the first lookup that finds no built
 * description.
 */
#include "orvane/mvc/Declare.h"

#include <map>

namespace orvane {
namespace {

using Describe = const rt::ClassInfo& (*)();

// A function-local table exists from its first use, whatever the order of static initialisation.
std::map<std::string, Describe, std::less<>>& knownClasses() {
    static std::map<std::string, Describe, std::less<>> table;
    return table;
}

} // namespace

const rt::ClassInfo* classNamed(std::string_view qualifiedName) {
    if (const rt::ClassInfo* built = rt::ClassInfo::find(qualifiedName))
        return built;
    auto known = knownClasses().find(qualifiedName);
    return known == knownClasses().end() ? nullptr : &known->second();
}

namespace detail {

// Several bindings may name one class; emplace keeps the first entry.
void knowClass(std::string_view qualifiedName, Describe describe) {
    knownClasses().emplace(std::string(qualifiedName), describe);
}

rt::Tag singletonTag() {
    return {std::string(ORVANE_TAG), {{"action", std::string(ACTION_SINGLETON)}}};
}

rt::Tag bindingTag(std::string_view source, std::string_view property) {
    return {std::string(ORVANE_TAG),
            {{"action", std::string(ACTION_BINDING)},
             {"source", std::string(source)},
             {"property", std::string(property)}}};
}

} // namespace detail
} // namespace orvane

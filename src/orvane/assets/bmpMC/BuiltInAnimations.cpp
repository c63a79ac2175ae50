/*
 * Parses the animation text embedded in the program once, at the first request, and keeps the
 * resulting documents by name for the rest of the process. Lookups and the list of names both read
 * that one catalogue, which is complete before any caller sees it.
 */
#include "orvane/assets/bmpMC/BuiltInAnimations.h"

#include <map>

#include "orvane/framework/Error.h"

namespace embedded {
std::string_view builtInAnimationsXml();
}

namespace orvane {
namespace {

struct Catalogue {
    std::vector<std::string> names;
    std::map<std::string, BmpDocument, std::less<>> documents;
};

const Catalogue& catalogue() {
    // If the parse throws, the static stays uninitialised and the next call tries again.
    static const Catalogue read = [] {
        Catalogue made;
        for (AnimationSource& source : AnimationSource::parse(embedded::builtInAnimationsXml())) {
            BuiltInAnimations::placeOpenFrames(source);
            made.names.push_back(source.name);
            made.documents.emplace(source.name, std::move(source.document));
        }
        return made;
    }();
    return read;
}

} // namespace

const BmpDocument& BuiltInAnimations::document(const std::string& name) {
    const Catalogue& all = catalogue();
    auto found = all.documents.find(name);
    if (found == all.documents.end())
        throw ArgumentError("no built-in animation is called " + name);
    return found->second;
}

std::vector<std::string> BuiltInAnimations::names() {
    return catalogue().names;
}

// With x="-113 -7" and y="-228 -44" an open frame lands at (-113, -228). Its flag is then set, so
// a second call changes nothing.
void BuiltInAnimations::placeOpenFrames(AnimationSource& source) {
    const int x = source.xBounds ? source.xBounds->first : 0;
    const int y = source.yBounds ? source.yBounds->first : 0;
    for (std::size_t i = 0; i < source.fixedOffset.size(); ++i) {
        if (source.fixedOffset[i])
            continue;
        source.document.arFrames[i].x = x;
        source.document.arFrames[i].y = y;
        source.fixedOffset[i] = true;
    }
}

} // namespace orvane

#pragma once
// The art attributes that one painter of the spirit bodies reads, with the kind of each value, so
// that a look with a misspelt attribute or an unreadable value is refused before any frame is
// drawn, and so that every frame reads its values the same way (frame, then segment, then
// animation, then the painter's default).

#include <string>
#include <vector>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

class SpiritLook {
public:
    enum Kind { ColourValue, NumberValue, ChoiceValue };
    struct Attribute {
        std::string name;
        Kind kind;
        /// The words a choice may take.
        std::vector<std::string> choices = {};
    };

    SpiritLook(std::string painter, std::vector<Attribute> attributes);

    /// Throws ArtError naming the document for an unknown attribute or an unreadable value.
    void check(const orvane::AnimationSource& animation) const;

    Colour colour(const FrameArt& frame, const char* name, const char* fallback) const;
    double number(const FrameArt& frame, const char* name, double fallback) const;
    std::string choice(const FrameArt& frame, const char* name, const char* fallback) const;

private:
    void checkAll(const orvane::AnimationSource& animation, const orvane::ArtAttributes& art) const;
    void checkOne(const orvane::AnimationSource& animation, const rt::XmlAttribute& item) const;
    const Attribute* find(const std::string& name) const;

    std::string painter_;
    std::vector<Attribute> attributes_;
};

} // namespace tq::content::anim

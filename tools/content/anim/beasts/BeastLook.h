#pragma once
// The art attributes that a beast painter understands: it names each one with the kind of value it
// takes, refuses a document that sets any other or sets one badly, and reads them for a frame
// (the frame's own, else its segment's, else the animation's).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim::beasts {

struct ArtField {
    enum Kind { Colour, Number, Choice, Any };
    std::string_view name;
    Kind kind = Any;
    /// Of a choice: the allowed values, separated by spaces.
    std::string_view choices;
};

class BeastLook {
public:
    BeastLook(std::string painter, std::initializer_list<ArtField> fields);

    /// Throws ArtError, naming the document, for an unknown attribute or an unreadable value.
    void check(const orvane::AnimationSource& animation) const;

    anim::Colour colour(const FrameArt& frame, std::string_view name, std::string_view fallback) const;
    /// Whether the frame, its segment or the animation sets the attribute.
    bool has(const FrameArt& frame, std::string_view name) const;
    double number(const FrameArt& frame, std::string_view name, double fallback) const;
    std::string choice(const FrameArt& frame, std::string_view name, std::string_view fallback) const;

private:
    const ArtField* field(std::string_view name) const;
    void checkAll(const orvane::AnimationSource& animation, const orvane::ArtAttributes& art) const;
    void checkValue(const ArtField& field, const std::string& value) const;

    std::string painter_;
    std::vector<ArtField> fields_;
};

} // namespace tq::content::anim::beasts

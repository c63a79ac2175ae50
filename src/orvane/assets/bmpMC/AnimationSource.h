#pragma once
// The written form of animation documents: an <animations> element of <animation> elements, each
// a frame table told by its segments and the few frames that differ, so that a document of sixty
// frames reads in a dozen lines. What a document does not define (how its pictures look) stays
// with it as art attributes, for whoever draws it.
//
//   <animations kind="unit" folder="assets/res/units">
//     <animation name="BSTroll" frames="28" slow="3" stem="Bmpd_1399971678121_4336951"
//                x="-113 -7" y="-228 -44" body="brute">
//       <segment label="idle_1" frames="1-6"/>
//       <segment label="skill_1" frames="7-11" action="9"/>
//       <frame at="8" sound="BSFireAniSkill.mp3"/>
//     </animation>
//   </animations>
//
// <animation>: name, frames (the count), slow, stem (frame n's key is stem_(9000000 + n - 1)),
// sound="absent" for records without the sound field, x and y ("least greatest") for the bounds
// of the offsets. <segment>: label on its first frame; frames "first-last"; close, the script of
// its last frame, which then carries "end_" + label: "stop", "gotoAndPlay LABEL", or "none" for
// neither. Units close idle_1 and rush by looping, dead_1 by stop and the rest at idle_1 unless
// told. action="n" labels frame n with the segment's action label (attack_action,
// skill_N_action). <frame>: at ("n" or "first-last"), label, script ("stop", "gotoAndPlay X",
// "resetSlow 6"; a whole number is a number, '-1' in quotes a text), sound, key, x and y (fixed
// offsets), edges ("type x y"). Every other attribute is art.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/framework/animotion/BmpDocument.h"
#include "runtime/text/XmlTree.h"

namespace orvane {

/// A source that does not make a document; the message starts with its line.
class AnimationSourceError : public std::runtime_error {
public:
    AnimationSourceError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

/// Attributes that the document does not read, in written order.
struct ArtAttributes {
    std::vector<rt::XmlAttribute> items;
    int line = 0;

    const std::string* find(std::string_view name) const;
    bool empty() const { return items.empty(); }
};

struct AnimationSegment {
    std::string label;
    int first = 0;
    int last = 0;
    /// The label of its action frame and that frame, when it names one.
    std::optional<std::pair<std::string, int>> action;
    ArtAttributes art;
};

struct AnimationSource {
    static constexpr int FIRST_KEY_NUMBER = 9000000;
    static constexpr int MAX_FRAMES = 1024;

    std::string name;
    /// Of the enclosing <animations>: what kind of document it is and where its file goes.
    std::string kind;
    std::string folder;
    BmpDocument document;
    std::optional<std::pair<int, int>> xBounds;
    std::optional<std::pair<int, int>> yBounds;
    /// Per frame (index frame - 1): whether the source fixes its offset.
    std::vector<bool> fixedOffset;
    std::vector<AnimationSegment> segments;
    /// Per frame (index frame - 1): the art attributes of the <frame> elements that name it.
    std::vector<ArtAttributes> frameArt;
    ArtAttributes art;
    int line = 0;

    /// The segment that holds a frame, or null.
    const AnimationSegment* segmentOf(int frame) const;

    /// Every <animation> of an <animations> text; throws AnimationSourceError.
    static std::vector<AnimationSource> parse(std::string_view xml);
    static std::vector<AnimationSource> fromXml(const rt::XmlNode& animations);
    /// The key of frame n under a stem.
    static std::string keyOf(const std::string& stem, int frame);
};

} // namespace orvane

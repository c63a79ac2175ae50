/*
 * Turns the art attributes of an animation into a HumanoidLook, and reports bad ones as an
 * ArtError that names the animation. HumanoidLook::of makes a LookReader over the source and
 * passes it each field in turn; an absent attribute leaves the field as it was. The name check is
 * separate: only HumanoidLook::check refuses unknown attributes, on the animation, its segments
 * and its frames, before it runs the same reading for the sake of its errors.
 */
#include "tools/content/anim/humanoid/HumanoidLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

// HumanoidHead picks its painters by comparing against these same words, so a face or hat added
// here also needs a branch there.
constexpr std::array FACES{"human", "bald", "skull", "dog", "lizard", "demon", "mask", "puppet"};
constexpr std::array HATS{"none", "helm", "hood", "crest", "topknot", "wizard"};
constexpr std::array WEAPONS{"sword", "greatsword", "scimitar", "halberd", "spear", "staff", "club", "fists"};
constexpr std::array LIMBS{"flesh", "bone", "wood"};
constexpr std::array FALLS{"back", "forward"};
constexpr int MOST_IN_BAND = 4;

/// What the animation itself may say; segments and frames may say only `move`.
constexpr std::array LOOK_ATTRIBUTES{"art",    "height", "bulk",   "headSize", "reach", "skin",  "hair",
                                     "cloth",  "trim",   "legs",   "boots",    "metal", "glow",  "eyes",
                                     "armour", "cape",   "robe",   "tail",     "horns", "beads", "wings",
                                     "face",   "hat",    "weapon", "limbs",    "band",  "falls", "aura"};

template <std::size_t N>
bool among(const std::array<const char*, N>& names, std::string_view value) {
    // The comparison goes through string_view and so compares characters; comparing two char
    // pointers would compare addresses.
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

// Reads one attribute at a time from the animation it refers to, which must outlive it.
class LookReader {
public:
    explicit LookReader(const orvane::AnimationSource& animation) : animation_(animation) {}

    void colour(const char* name, Colour& into) const {
        if (const std::string* text = animation_.art.find(name))
            into = parsed(name, *text);
    }
    // Chosen for parts a figure may lack: the optional stays empty unless the attribute is
    // present, and drawing code can test it, as HumanoidHead does for horns and robe.
    void colour(const char* name, std::optional<Colour>& into) const {
        if (const std::string* text = animation_.art.find(name))
            into = parsed(name, *text);
    }
    void number(const char* name, double& into, double least, double most) const {
        const std::string* text = animation_.art.find(name);
        if (!text)
            return;
        double value = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The end pointer must reach the end of the text, so "12px" is refused although 12 parses.
        // Empty text fails with an error code, and both limits are themselves allowed.
        if (error != std::errc() || end != text->data() + text->size() || value < least || value > most)
            fail(fmt::format("{}=\"{}\" is not a number from {} to {}", name, *text, least, most));
        into = value;
    }
    template <std::size_t N>
    void word(const char* name, std::string& into, const std::array<const char*, N>& allowed) const {
        const std::string* text = animation_.art.find(name);
        if (!text)
            return;
        if (!among(allowed, *text))
            fail(fmt::format("{}=\"{}\" is not a kind the humanoid body draws", name, *text));
        into = *text;
    }
    // Marked noreturn so that parsed may end in a call to it without returning a colour.
    [[noreturn]] void fail(const std::string& what) const {
        throw ArtError(fmt::format("animation {}: {}", animation_.name, what));
    }

private:
    Colour parsed(const char* name, const std::string& text) const {
        try {
            return Colour::parse(text);
        } catch (const ArtError& error) {
            // Catches the parser's error and throws it again with the animation and attribute
            // named, so the writer of the art can find the bad value.
            fail(fmt::format("{}: {}", name, error.what()));
        }
    }

    const orvane::AnimationSource& animation_;
};

void refuseUnknown(const orvane::AnimationSource& animation, const orvane::ArtAttributes& art, bool whole) {
    for (const rt::XmlAttribute& attribute : art.items) {
        // The animation itself is held to LOOK_ATTRIBUTES, segments and frames to "move" alone. A
        // new attribute needs both an entry in that list and a read in HumanoidLook::of: without
        // the entry check refuses it, and without the read it is accepted but has no effect.
        bool known = whole ? among(LOOK_ATTRIBUTES, attribute.name) : attribute.name == "move";
        if (!known)
            throw ArtError(fmt::format("animation {}: the humanoid body has no art attribute {}",
                                       animation.name, attribute.name));
    }
}

} // namespace

HumanoidLook HumanoidLook::of(const orvane::AnimationSource& animation) {
    LookReader read(animation);
    HumanoidLook look;
    read.number("height", look.height, 40, 600);
    read.number("bulk", look.bulk, 0.5, 2);
    read.number("headSize", look.headSize, 0.5, 2);
    read.number("reach", look.reach, 0.1, 1.5);
    read.colour("skin", look.skin);
    read.colour("hair", look.hair);
    read.colour("cloth", look.cloth);
    read.colour("trim", look.trim);
    read.colour("legs", look.legs);
    read.colour("boots", look.boots);
    read.colour("metal", look.metal);
    read.colour("glow", look.glow);
    read.colour("eyes", look.eyes);
    read.colour("armour", look.armour);
    read.colour("cape", look.cape);
    read.colour("robe", look.robe);
    read.colour("tail", look.tail);
    read.colour("horns", look.horns);
    read.colour("beads", look.beads);
    read.colour("wings", look.wings);
    read.colour("aura", look.aura);
    read.word("face", look.face, FACES);
    read.word("hat", look.hat, HATS);
    read.word("weapon", look.weapon, WEAPONS);
    read.word("limbs", look.limbs, LIMBS);
    // The count is read as a number from 1 to MOST_IN_BAND and the cast drops any fraction, so
    // "2.7" gives 2. Without the attribute the band is 1.
    double band = 1;
    read.number("band", band, 1, MOST_IN_BAND);
    look.band = static_cast<int>(band);
    // The word goes through a local string because the look keeps only a flag; "back" is the
    // default.
    std::string falls = "back";
    read.word("falls", falls, FALLS);
    look.fallsForward = falls == "forward";
    return look;
}

// Throws at the first problem found and returns normally if there is none.
void HumanoidLook::check(const orvane::AnimationSource& animation) {
    refuseUnknown(animation, animation.art, true);
    for (const orvane::AnimationSegment& segment : animation.segments)
        refuseUnknown(animation, segment.art, false);
    for (const orvane::ArtAttributes& frame : animation.frameArt)
        refuseUnknown(animation, frame, false);
    // The look is thrown away; the call is here for the errors that bad colours, numbers and words
    // raise.
    of(animation);
}

} // namespace tq::content::anim

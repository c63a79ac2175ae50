#pragma once
// The common ground of the painters of battle effects and banners: each knows a fixed set of art
// attributes and refuses the rest, reads them with defaults, and follows the phases into which a
// look cuts a document (a run of frames with the same `phase` attribute).

#include <string>
#include <string_view>
#include <vector>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

/// Where a frame stands in its phase: the run of neighbouring frames that share its `phase`.
struct EffectPhase {
    std::string name;
    int step = 0;
    int steps = 1;

    /// step / (steps - 1), 0 for a phase of one frame.
    double progress() const;
    /// (step + 1) / steps: reaches 1 on the last frame and never starts at 0.
    double share() const;
};

class EffectPainter : public ArtPainter {
public:
    enum class Kind { Colour, Number, Word, Text };
    struct Attribute {
        std::string name;
        Kind kind = Kind::Number;
        /// For a word: the words it may be.
        std::vector<std::string> words = {};
    };

    void check(const orvane::AnimationSource& animation) const override;

protected:
    /// Every painter also knows `art`, `phase` (a word of its own) and `seed`.
    EffectPainter(std::vector<Attribute> known, std::vector<std::string> phases);

    static Colour colour(const FrameArt& frame, std::string_view name, const Colour& fallback);
    static double number(const FrameArt& frame, std::string_view name, double fallback);
    static std::string word(const FrameArt& frame, std::string_view name, std::string_view fallback);
    static int seed(const FrameArt& frame);
    static EffectPhase phaseOf(const FrameArt& frame);
    /// Where the top-left corner of the frame's picture lies: the offset that the document fixes,
    /// else the look's `left` and `top`, else the fallback.
    struct Corner {
        double x = 0;
        double y = 0;
    };
    static Corner corner(const FrameArt& frame, Corner fallback);
    /// Keeps what follows right of and below the corner, where the picture is cut.
    static void clipToCorner(cairo_t* cr, Corner corner);

private:
    void checkAttributes(const orvane::ArtAttributes& attributes, bool ofAnimation,
                         const std::string& where) const;
    void checkValue(const Attribute& attribute, const std::string& value, const std::string& where) const;

    std::vector<Attribute> known_;
};

} // namespace tq::content::anim

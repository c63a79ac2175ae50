#pragma once
// The pictures of animation frames are drawn, not stored: each document names a painter by its
// `art` attribute, and the painter draws every frame from what the document says of it (its
// segment, its place in the segment, the action frame) and from the document's art attributes.
// The content builder trims what a painter drew to its pixels and keeps the offset.

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "orvane/assets/bmpMC/AnimationSource.h"

namespace tq::content::anim {

/// What a painter refuses: an art attribute it does not know or cannot read.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One frame to draw and what the document tells of it.
struct FrameArt {
    const orvane::AnimationSource& animation;
    /// From 1.
    int frame = 1;
    /// The segment that holds the frame, or null for a frame outside every segment.
    const orvane::AnimationSegment* segment = nullptr;
    /// The frame's place in its segment from 0, and the segment's length; outside a segment,
    /// the place in the document and its length.
    int step = 0;
    int steps = 1;

    /// An art attribute of the frame, else of its segment, else of the animation; or null.
    const std::string* art(std::string_view name) const;
    /// step / (steps - 1), 0 for a segment of one frame.
    double progress() const;
    /// The step of the segment's action frame, or none.
    std::optional<int> actionStep() const;
    /// The frame's own label, if any.
    const std::optional<std::string>& label() const;

    static FrameArt of(const orvane::AnimationSource& animation, int frame);
};

class ArtPainter {
public:
    virtual ~ArtPainter() = default;
    /// Called once for each document before its frames: throws ArtError for an art attribute
    /// that the painter does not know or cannot read.
    virtual void check(const orvane::AnimationSource& animation) const = 0;
    /// Draws one frame with the registration point at (0, 0) and y growing downwards, in
    /// pixels of the final picture; the surface is transparent and large enough for any figure.
    virtual void paint(cairo_t* cr, const FrameArt& frame) const = 0;
};

/// The painters by the names that documents give in `art`.
class ArtCatalog {
public:
    using Factory = std::function<std::unique_ptr<ArtPainter>()>;

    /// Every painter of the sample content.
    static const ArtCatalog& standard();

    void add(std::string name, std::unique_ptr<ArtPainter> painter);
    /// Throws ArtError for a document whose `art` names no painter.
    const ArtPainter& painterFor(const orvane::AnimationSource& animation) const;

private:
    std::map<std::string, std::unique_ptr<ArtPainter>, std::less<>> painters_;
};

// Each family of pictures adds its painters; ArtCatalog::standard() calls them all.
void addUnitPainters(ArtCatalog& catalog);
void addEffectPainters(ArtCatalog& catalog);
void addIconPainters(ArtCatalog& catalog);

} // namespace tq::content::anim

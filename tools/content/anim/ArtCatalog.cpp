/*
 * Finds the painter that a document names and works out what a single frame tells that painter.
 * Painters are registered by name and owned by the catalogue; FrameArt::of places a frame within
 * its segment, and the other FrameArt methods answer from that. Frames count from 1 while the
 * arrays behind them start at 0, hence the frame - 1.
 */
#include "tools/content/anim/ArtPainter.h"

#include <fmt/format.h>

namespace tq::content::anim {

const std::string* FrameArt::art(std::string_view name) const {
    if (const std::string* own = animation.frameArt[static_cast<std::size_t>(frame - 1)].find(name))
        return own;
    if (segment)
        if (const std::string* shared = segment->art.find(name))
            return shared;
    return animation.art.find(name);
}

double FrameArt::progress() const {
    // In a segment of frames 5 to 9, frame 7 has step 2 of 5 steps and so progress 2 / 4 = 0.5.
    // The last frame reaches 1.
    return steps > 1 ? static_cast<double>(step) / (steps - 1) : 0.0;
}

std::optional<int> FrameArt::actionStep() const {
    if (!segment || !segment->action)
        return std::nullopt;
    // Counted like step, so a painter can compare the two: action frame 7 in a segment from 5
    // gives 2.
    return segment->action->second - segment->first;
}

const std::optional<std::string>& FrameArt::label() const {
    return animation.document.arFrames[static_cast<std::size_t>(frame - 1)].frameLabel;
}

FrameArt FrameArt::of(const orvane::AnimationSource& animation, int frame) {
    FrameArt art{animation, frame};
    art.segment = animation.segmentOf(frame);
    if (art.segment) {
        art.step = frame - art.segment->first;
        art.steps = art.segment->last - art.segment->first + 1;
    } else {
        art.step = frame - 1;
        art.steps = static_cast<int>(animation.document.arFrames.size());
    }
    return art;
}

void ArtCatalog::add(std::string name, std::unique_ptr<ArtPainter> painter) {
    // The map gets a copy of the name, so the message can still use it. A name already taken keeps
    // its first painter.
    if (!painters_.emplace(name, std::move(painter)).second)
        throw ArtError("the painter " + name + " is added twice");
}

const ArtPainter& ArtCatalog::painterFor(const orvane::AnimationSource& animation) const {
    const std::string* name = animation.art.find("art");
    if (!name)
        throw ArtError(fmt::format("animation {} names no painter in art", animation.name));
    auto found = painters_.find(*name);
    if (found == painters_.end())
        throw ArtError(fmt::format("animation {}: no painter is called {}", animation.name, *name));
    return *found->second;
}

const ArtCatalog& ArtCatalog::standard() {
    // Filled on first use; the language guarantees that this happens once even if several threads
    // arrive together.
    static const ArtCatalog catalog = [] {
        ArtCatalog all;
        addUnitPainters(all);
        addEffectPainters(all);
        addIconPainters(all);
        return all;
    }();
    return catalog;
}

} // namespace tq::content::anim

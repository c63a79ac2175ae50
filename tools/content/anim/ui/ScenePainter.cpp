/*
 * Draws a scene by resolving each name in a frame's "layers" list against one table of layer
 * kinds, filled at construction. check walks a whole animation and throws for a layer or attribute
 * that the table doesn't know, while paint works out the frame's place in the pass once and passes
 * it to paintLayer for each name in turn. paintLayer wraps the kind's own paint function in the
 * layer's transform and opacity. Both paths resolve names through layerOf, so they agree on what a
 * name means.
 */
#include "tools/content/anim/ui/ScenePainter.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "tools/content/anim/ui/Track.h"

namespace tq::content::anim::ui {
namespace {

const std::set<std::string, std::less<>> COMMON_PARAMS{"x",      "y",     "scale", "squash",
                                                       "rotate", "alpha", "span"};
const std::set<std::string, std::less<>> DOCUMENT_ATTRIBUTES{"art", "layers", "loop", "origin"};
const std::set<std::string, std::less<>> TEXT_PARAMS{"text", "glyph", "shape", "body", "look"};

std::vector<std::string> layersOf(const std::string& written) {
    std::vector<std::string> names;
    std::istringstream words(written);
    for (std::string name; words >> name;)
        names.push_back(name);
    return names;
}

/// "ring2" is a ring.
std::string_view kindOf(std::string_view layer) {
    // Only trailing digits go: "ring12" gives "ring", and a name of digits alone gives an empty
    // kind. The result is a view into the argument and must not outlive it.
    std::size_t end = layer.find_last_not_of("0123456789");
    return layer.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

bool isLooping(const FrameArt& frame) {
    const std::string* loop = frame.animation.art.find("loop");
    return loop && *loop == "yes";
}

/// The place of a frame in its document's pass: a loop's last frame leads back to its first.
double passOf(const FrameArt& frame, bool circular) {
    // Frames count from 1. Four frames give 0, 1/3, 2/3, 1 in a single pass but 0, 0.25, 0.5, 0.75
    // in a loop, where place 1 would repeat the first frame. A single frame that doesn't loop has
    // span 0 and stays at 0.
    auto frames = static_cast<double>(frame.animation.document.arFrames.size());
    double span = circular ? frames : frames - 1;
    return span > 0 ? (frame.frame - 1) / span : 0.0;
}

void checkValue(std::string_view param, const std::string& value) {
    // The parsed results are dropped; parsing is done here for the error it throws.
    if (param.find("colour") != std::string_view::npos || param == "tint")
        Colour::parse(value);
    else if (!TEXT_PARAMS.contains(param))
        Track::parse(value);
}

} // namespace

ScenePainter::ScenePainter() {
    addLightLayers(layers_);
    addEmblemLayers(layers_);
    addItemLayers(layers_);
}

const SceneLayer& ScenePainter::layerOf(std::string_view name) const {
    auto found = layers_.find(kindOf(name));
    if (found == layers_.end())
        throw ArtError(fmt::format("no kind of layer is called {}", name));
    return found->second;
}

void ScenePainter::check(const orvane::AnimationSource& animation) const {
    // Names are gathered from the document, its segments and its frames before any attribute is
    // checked, because an attribute on one level may belong to a layer listed on another.
    std::set<std::string, std::less<>> used;
    auto collect = [&](const orvane::ArtAttributes& art) {
        if (const std::string* layers = art.find("layers"))
            for (const std::string& name : layersOf(*layers)) {
                layerOf(name);
                used.insert(name);
            }
    };
    collect(animation.art);
    for (const auto& segment : animation.segments)
        collect(segment.art);
    for (const auto& frame : animation.frameArt)
        collect(frame);
    try {
        checkAttributes(animation.art, used);
        for (const auto& segment : animation.segments)
            checkAttributes(segment.art, used);
        for (const auto& frame : animation.frameArt)
            checkAttributes(frame, used);
    } catch (const ArtError& error) {
        throw ArtError(fmt::format("animation {}: {}", animation.name, error.what()));
    }
}

void ScenePainter::checkAttributes(const orvane::ArtAttributes& art,
                                   const std::set<std::string, std::less<>>& used) const {
    for (const auto& item : art.items) {
        if (DOCUMENT_ATTRIBUTES.contains(item.name))
            continue;
        std::size_t dash = item.name.find('-');
        std::string_view layer = std::string_view(item.name).substr(0, dash);
        // The first dash separates, so "ring-a-b" is parameter "a-b" of "ring". The missing dash
        // must be refused before dash + 1 is used below.
        if (dash == std::string::npos || !used.contains(layer))
            throw ArtError(fmt::format("{} belongs to no layer of the scene", item.name));
        std::string_view param = std::string_view(item.name).substr(dash + 1);
        if (!COMMON_PARAMS.contains(param) && !layerOf(layer).params.contains(param))
            throw ArtError(fmt::format("a {} layer has no attribute {}", kindOf(layer), param));
        if (param != "span")
            checkValue(param, item.value);
    }
}

void ScenePainter::paint(cairo_t* cr, const FrameArt& frame) const {
    const std::string* layers = frame.art("layers");
    if (!layers)
        return;
    bool circular = isLooping(frame);
    double progress = passOf(frame, circular);
    cairo_save(cr);
    if (const std::string* origin = frame.art("origin")) {
        // A two-value list read at its ends gives x and y: "40 -20" moves the scene by 40 and -20.
        Track place = Track::parse(*origin);
        cairo_translate(cr, place.at(0, false), place.at(1, false));
    }
    for (const std::string& name : layersOf(*layers))
        paintLayer(cr, frame, name, progress, circular);
    cairo_restore(cr);
}

void ScenePainter::paintLayer(cairo_t* cr, const FrameArt& frame, std::string_view name, double progress,
                              bool circular) const {
    if (const std::string* span = frame.art(std::string(name) + "-span")) {
        Track window = Track::parse(*span);
        double from = window.at(0, false);
        double to = window.at(1, false);
        // The small tolerance keeps a frame that rounding puts just outside an edge of the window.
        // An empty or reversed window is left out here, before its length becomes a divisor.
        if (progress < from - 1e-9 || progress > to + 1e-9 || to <= from)
            return;
        // The layer gets its own pass within the window: span "0.2 0.6" turns progress 0.3 into
        // 0.25. Its lists then run once from first to last value, even in a looping document.
        progress = (progress - from) / (to - from);
        circular = false;
    }
    SceneFrame values(frame, name, progress, circular);
    double alpha = values.number("alpha", 1);
    double scale = values.number("scale", 1);
    // Besides saving work, this keeps a zero scale away from cairo, which puts the context into an
    // error state for a matrix that can't be inverted.
    if (alpha <= 0 || scale <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, values.number("x", 0), values.number("y", 0));
    // Squashed after it turns, so that a ring on the ground turns as a flat ring does.
    cairo_scale(cr, scale, scale * values.number("squash", 1));
    // Rotation is written in whole turns: 0.25 is a quarter turn.
    cairo_rotate(cr, values.number("rotate", 0) * 2 * M_PI);
    // The layer is drawn into a group and faded as one picture, so overlapping parts don't show
    // through each other.
    cairo_push_group(cr);
    layerOf(name).paint(cr, values);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
    cairo_restore(cr);
}

} // namespace tq::content::anim::ui

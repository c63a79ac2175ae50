/*
 * Joins the layer's name and a parameter with a dash to look up the attribute in the frame, and
 * parses its text at each read. A fallback serves only an absent attribute; a malformed number
 * throws.
 */
#include "tools/content/anim/ui/SceneFrame.h"

#include "tools/content/anim/ui/Track.h"

namespace tq::content::anim::ui {

SceneFrame::SceneFrame(const FrameArt& frame, std::string_view layer, double progress, bool circular)
    : frame_(frame), layer_(layer), progress_(progress), circular_(circular) {}

const std::string* SceneFrame::find(std::string_view param) const {
    return frame_.art(layer_ + "-" + std::string(param));
}

double SceneFrame::number(std::string_view param, double fallback) const {
    const std::string* written = find(param);
    // Layer "ring2" asked for "alpha" reads "ring2-alpha"; written "0>1", it gives 0.25 at
    // progress 0.25.
    return written ? Track::parse(*written).at(progress_, circular_) : fallback;
}

Colour SceneFrame::colour(std::string_view param, const Colour& fallback) const {
    const std::string* written = find(param);
    return written ? Colour::parse(*written) : fallback;
}

std::string SceneFrame::text(std::string_view param, std::string_view fallback) const {
    const std::string* written = find(param);
    return written ? *written : std::string(fallback);
}

} // namespace tq::content::anim::ui

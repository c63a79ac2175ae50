#pragma once
// What one layer of a scene reads of the frame being drawn: its own attributes, written
// "LAYER-PARAM" in the looks, as numbers at the layer's place in its pass, colours and texts.

#include <string>
#include <string_view>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim::ui {

class SceneFrame {
public:
    SceneFrame(const FrameArt& frame, std::string_view layer, double progress, bool circular);

    double number(std::string_view param, double fallback) const;
    Colour colour(std::string_view param, const Colour& fallback) const;
    std::string text(std::string_view param, std::string_view fallback) const;
    bool has(std::string_view param) const { return find(param) != nullptr; }

    /// The layer's place in its pass, from 0 to 1.
    double progress() const { return progress_; }
    const FrameArt& frame() const { return frame_; }

private:
    const std::string* find(std::string_view param) const;

    const FrameArt& frame_;
    std::string layer_;
    double progress_;
    bool circular_;
};

} // namespace tq::content::anim::ui

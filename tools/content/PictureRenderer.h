#pragma once
// Draws an SVG source of the sample content into the PNG picture that a package holds, at the
// size that the drawing states (its width and height, in pixels).

#include <filesystem>

#include "runtime/core/Value.h"

namespace tq::content {

class PictureRenderer {
public:
    static constexpr double MAX_SIDE = 4096;

    /// Throws ContentError when the file cannot be read or drawn, or states no usable size.
    static rt::Bytes renderPng(const std::filesystem::path& svg);
};

} // namespace tq::content

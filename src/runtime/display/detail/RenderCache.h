#pragma once
// For the display list's own .cpp files: the picture a cached subtree was last drawn into.

#include <optional>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

struct DisplayObject::RenderCache {
    /// None when the subtree drew nothing.
    Ref<BitmapData> picture;
    /// The matrix into the frame the picture was drawn with, its translation cut to the
    /// fraction of a pixel. The picture serves any move of it: a move by a whole pixel lands
    /// where a new drawing would, any other on the nearest whole pixel to that.
    Matrix drawnWith;
    /// Where the picture's top-left corner lies relative to the whole-pixel translation.
    int offsetX = 0;
    int offsetY = 0;
    /// For a masked subtree, where its mask lay in its own space when the picture was drawn.
    std::optional<Matrix> maskPlace;
    bool valid = false;
};

} // namespace rt

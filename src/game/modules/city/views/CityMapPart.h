#pragma once
// One picture of the city map, standing in the back or the fore layer of a map field. It owns its
// picture and shows itself only while it overlaps the screen horizontally.

#include "runtime/display/Bitmap.h"
#include "runtime/display/Rectangle.h"

namespace game {

class CityMapPart : public rt::Bitmap {
public:
    /// Stands at (x, y) and adds itself on top of the layer.
    CityMapPart(const rt::Ref<rt::BitmapData>& picture, double x, double y,
                rt::DisplayObjectContainer& layer);

    /// Visible unless its stage bounds lie wholly left or right of the view (edges touching count).
    void renderInArea(const rt::Rectangle& view);
    /// The picture's size; x and y are the part's top-left on the stage at the last culling.
    const rt::Rectangle& bounds() const { return m_rectBounds; }

    void dispose() override;

private:
    rt::Ref<rt::BitmapData> m_bmpd;
    rt::Weak<rt::DisplayObjectContainer> m_cntLayer;
    rt::Rectangle m_rectBounds;
};

} // namespace game

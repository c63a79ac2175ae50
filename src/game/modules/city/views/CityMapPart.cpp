/*
 * Places a picture in its layer on construction and compares its stage position with the view at
 * each culling. The layer's scroll enters through localToGlobal(), so x() and y() stay map
 * coordinates.
 */
#include "game/modules/city/views/CityMapPart.h"

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

CityMapPart::CityMapPart(const rt::Ref<rt::BitmapData>& picture, double x, double y,
                         rt::DisplayObjectContainer& layer)
    : rt::Bitmap(picture), m_bmpd(picture), m_cntLayer(&layer) {
    setX(x);
    setY(y);
    m_rectBounds = rt::Rectangle{0, 0, double(picture->width()), double(picture->height())};
    layer.addChild(rt::Ref<rt::DisplayObject>(this));
}

void CityMapPart::renderInArea(const rt::Rectangle& view) {
    rt::DisplayObjectContainer* layer = parent();
    rt::Point topLeft = layer ? layer->localToGlobal({x(), y()}) : rt::Point{x(), y()};
    m_rectBounds.x = topLeft.x;
    m_rectBounds.y = topLeft.y;
    // On an unscaled stage with the view's left at 0, a part at x = 1000, 400 wide, is hidden at
    // scroll -1500 (right edge -100) but shown at -1400 (right edge 0).
    bool leftOfView = rt::toInt(m_rectBounds.right()) < rt::toInt(view.left());
    bool rightOfView = rt::toInt(m_rectBounds.left()) > rt::toInt(view.right());
    setVisible(!leftOfView && !rightOfView);
}

void CityMapPart::dispose() {
    if (rt::DisplayObjectContainer* layer = parent())
        layer->removeChild(*this);
    // The bitmap lets go of the pixels before they are disposed.
    setBitmapData(nullptr);
    if (m_bmpd)
        m_bmpd->dispose();
    m_bmpd = nullptr;
    m_cntLayer = nullptr;
    rt::Bitmap::dispose();
}

} // namespace game

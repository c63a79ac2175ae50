/*
 * The constructor does all the drawing; bitmap caching is switched on once the fill has ended.
 */
#include "game/common/components/RectangleShape.h"

namespace game {

RectangleShape::RectangleShape(std::uint32_t colour, int x, int y, int width, int height) {
    graphics().beginFill(colour);
    graphics().drawRect(x, y, width, height);
    graphics().endFill();
    setCacheAsBitmap(true);
}

} // namespace game

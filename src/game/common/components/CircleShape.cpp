/*
 * Draws the circle centred on x, y, by default around the shape's own origin.
 */
#include "game/common/components/CircleShape.h"

namespace game {

CircleShape::CircleShape(int radius, std::uint32_t colour, int x, int y) {
    graphics().beginFill(colour);
    graphics().drawCircle(x, y, radius);
    graphics().endFill();
    setCacheAsBitmap(true);
}

} // namespace game

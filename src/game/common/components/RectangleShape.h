#pragma once
// A filled rectangle, a mask of square icons; drawn once and cached.

#include <cstdint>

#include "runtime/display/Shape.h"

namespace game {

class RectangleShape : public rt::Shape {
public:
    static constexpr int DEFAULT_SIDE = 10;

    explicit RectangleShape(std::uint32_t colour = 0, int x = 0, int y = 0, int width = DEFAULT_SIDE,
                            int height = DEFAULT_SIDE);
};

} // namespace game

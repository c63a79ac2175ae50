#pragma once
// A filled circle, a mask of round icons and cool-down rings; drawn once and cached.

#include <cstdint>

#include "runtime/display/Shape.h"

namespace game {

class CircleShape : public rt::Shape {
public:
    explicit CircleShape(int radius, std::uint32_t colour = 0, int x = 0, int y = 0);
};

} // namespace game

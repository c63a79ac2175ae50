#pragma once
// The rectangle and point records of stored layouts. They travel under the names that our
// runtime gives its own rectangle and point (RECTANGLE_ALIAS, POINT_ALIAS).

#include <string_view>

#include "runtime/core/Describe.h"
#include "runtime/display/Rectangle.h"

namespace orvane {

class RectangleVO : public rt::Object {
    RT_CLASS(RectangleVO, rt::Object, "orvane.framework.kui.vo")

public:
    static constexpr std::string_view ALIAS = "rt.display.Rectangle";

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    RectangleVO() = default;
    RectangleVO(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    rt::Rectangle toRect() const { return {x, y, width, height}; }

    static void declare(rt::Describer<RectangleVO>& d);
};

class PointVO : public rt::Object {
    RT_CLASS(PointVO, rt::Object, "orvane.framework.kui.vo")

public:
    static constexpr std::string_view ALIAS = "rt.display.Point";

    double x = 0;
    double y = 0;

    static void declare(rt::Describer<PointVO>& d);
};

} // namespace orvane

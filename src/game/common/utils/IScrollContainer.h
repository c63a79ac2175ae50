#pragma once
// A container whose horizontal scroll is not its display position: a map field moves its layers
// instead of itself. The camera reads and writes the scroll of such a container through this.

namespace game {

class IScrollContainer {
public:
    virtual ~IScrollContainer() = default;
    virtual double scrollX() const = 0;
    virtual void setScrollX(double x) = 0;
};

} // namespace game

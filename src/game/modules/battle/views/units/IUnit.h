#pragma once
// The read-only face of anything a skill can aim at: a fighter (Unit) or a place on the field
// (VirtualUnit). Positions are in map pixels, the foot point at (x, y), y growing downwards.

#include "runtime/core/Object.h"

namespace game {

class IUnit {
public:
    virtual ~IUnit() = default;
    /// The hit point on the map.
    virtual int worldHitX() const = 0;
    virtual int worldHitY() const = 0;
    /// The hit point relative to the foot point.
    virtual int localHitX() const = 0;
    virtual int localHitY() const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    /// A UnitState value.
    virtual int state() const = 0;
    /// The counted object behind this face, so that whoever keeps a target can hold it.
    virtual rt::Object* unitObject() = 0;
};

/// A held target: keeps the object behind an IUnit alive and reads it through the face.
class TargetRef {
public:
    TargetRef() = default;
    TargetRef(IUnit* unit) : unit_(unit), object_(unit ? unit->unitObject() : nullptr) {}
    IUnit* get() const { return object_ ? unit_ : nullptr; }
    IUnit* operator->() const { return unit_; }
    explicit operator bool() const { return object_ && unit_; }
    const rt::Ref<rt::Object>& object() const { return object_; }
    bool operator==(const TargetRef& other) const { return get() == other.get(); }

private:
    IUnit* unit_ = nullptr;
    rt::Ref<rt::Object> object_;
};

} // namespace game

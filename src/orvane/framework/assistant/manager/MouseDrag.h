#pragma once
// Moves display objects with the pointer, each frame, in one of three lock modes: the origin under
// the pointer, the centre of the bounds under it, or the offset at which it was grabbed kept. A
// drag may keep inside bounds and call back every frame. It runs in the frame loop, so it stops
// while the game is paused. What is dragged stays alive while it is dragged.

#include <optional>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "runtime/display/DisplayObject.h"

namespace orvane {

class MouseDrag final : public rt::Object {
public:
    /// The origin is put at the pointer, in the parent's coordinates.
    static constexpr int REGISTRATION = 0;
    /// The centre of the bounds (in the parent's coordinates) is put at the pointer.
    static constexpr int CENTER = 2;
    /// The object moves as the pointer does, keeping the offset at which it was grabbed.
    static constexpr int DEFAULT = 4;

    /// The single manager, built on first use and again after dispose().
    static MouseDrag& Instance();

    /// Starts dragging; an object already dragged keeps its first settings (traced). With bounds,
    /// a coordinate that would leave them keeps its old value. With autoRelease the drag ends once
    /// the object has no parent; without it the object waits until it has one again.
    void startDrag(const rt::Ref<rt::DisplayObject>& object, int lockType = CENTER,
                   std::optional<rt::Rectangle> bounds = std::nullopt, bool autoRelease = true,
                   const Handler& dragging = nullptr, Arguments draggingArguments = {});
    void stopDrag(const rt::DisplayObject* object);
    bool hasTarget(const rt::DisplayObject* object) const;
    void stopAllDrag();
    /// Stops every drag and retires this manager: the next Instance() is a new one.
    void dispose() override;

private:
    struct Record {
        int lockType = CENTER;
        std::optional<rt::Rectangle> rect;
        bool autoRelease = true;
        /// The pointer in the object's own coordinates, at the start and after each DEFAULT move.
        double msx = 0;
        double msy = 0;
        Handler dragging;
        Arguments draggingParams;
    };

    MouseDrag() = default;
    void onFrame();
    void moveOne(rt::DisplayObject& object, Record& record);
    static void apply(rt::DisplayObject& object, const Record& record, double x, double y);
    Handler frameHandler();
    void unregisterFrame();

    HashMap<rt::Ref<rt::DisplayObject>, Record> m_mapTargets;
};

} // namespace orvane

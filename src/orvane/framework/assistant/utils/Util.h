#pragma once
// Class-wide helpers on display objects, texts and times: centring and fitting, greying out a
// disabled control, converting points between spaces, telling which of two objects is drawn
// above the other, formatting times and numbers, and random numbers in a range from the host's
// random source.

#include <string>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/display/Point.h"
#include "runtime/tween/Tween.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class InteractiveObject;
class TextField;
} // namespace rt

namespace orvane {

class Util {
public:
    Util() = delete;

    /// The extension of asset packages.
    static constexpr const char* PACKAGE_EXTENSION = "pkg";
    static constexpr double DEFAULT_TWEEN_SECONDS = 1;
    static constexpr int DEFAULT_DEPTH_STEPS = 100;

    /// Sets the target's mouse switch and adds or removes the grey filter; other filters stay.
    static void interactiveEnabled(rt::InteractiveObject& target, bool enabled);
    /// Scales uniformly so that the target covers the box; an object of no size is left alone.
    static void scaleToMax(rt::DisplayObject& target, int width, int height);
    /// Scales uniformly so that the target fits inside the box; an object of no size is left alone.
    static void scaleTo(rt::DisplayObject& target, int width, int height);
    /// Fits a inside b and centres it on b; both must share one parent. Answers the tween when
    /// asked to move by one.
    static rt::Ref<rt::Tween> scaleAndAlign(const rt::Ref<rt::DisplayObject>& a, const rt::DisplayObject& b,
                                            bool tween = false, double seconds = DEFAULT_TWEEN_SECONDS);
    /// Moves the target so that the centre of the area's bounds (the target's own without an
    /// area) lands on (x, y) of the target's parent. The target must have a parent.
    static rt::Ref<rt::Tween> setCenter(const rt::Ref<rt::DisplayObject>& target, int x, int y,
                                        bool tween = false, double seconds = DEFAULT_TWEEN_SECONDS,
                                        const rt::DisplayObject* area = nullptr);

    /// "h:m:s" without leading zeros; the short form lists only the parts above 0, each with ":".
    static std::string getTimeString(double seconds, bool full = true);
    /// The decimal digits with zeros in front up to the width; never cut.
    static std::string formatIntTo(unsigned value, int width);
    /// "MM:SS", or "HH:MM:SS" with hours; fractions of a second are cut, a negative time is 0.
    static std::string getTimerByMSecond(double milliseconds, bool withHours = false);
    /// A package's file name: the group with at least two digits, the index with `digits`.
    static std::string assetName(int group, int index, int digits = 3,
                                 std::string_view extension = PACKAGE_EXTENSION);
    /// A readable dump of a value: scalars as text, containers by type word and indented members.
    static std::string getObjFormat(const rt::Value& value, const std::string& indent = {});

    /// A point of the child's space in the container's; the container must hold the child.
    static rt::Point localToParent(const rt::DisplayObject& child,
                                   const rt::DisplayObjectContainer& container, double x = 0, double y = 0);
    /// A point of the container's space in the target's; the container must hold the target.
    static rt::Point parentToLocal(const rt::DisplayObjectContainer& container,
                                   const rt::DisplayObject& target, double x = 0, double y = 0);

    /// A value from b up to, but not reaching, a; the bounds may come in either order.
    static double randomBetween(double a, double b);
    /// Removes every space, inner ones included; tabs and line breaks stay.
    static std::string trimString(std::string_view text);
    /// Makes the field's default format bold (or not) and lays that on its whole text.
    static void setTextBold(rt::TextField& field, bool bold);

    /// Which of the two is drawn above the other (a container is above its content), or none
    /// when they share no ancestor within maxSteps climbs or are not on one stage.
    static rt::DisplayObject* checkDepth(rt::DisplayObject* a, rt::DisplayObject* b,
                                         int maxSteps = DEFAULT_DEPTH_STEPS);
};

} // namespace orvane

/*
 * Scales, centres and greys display objects, converts points, formats times and numbers, dumps
 * values and finds which of two objects lies in front. The methods keep no state of their own and
 * lean on file-local helpers: both scaling methods go through scaleToBox, both centring ones
 * through moveTo. Positions are compared in the space of a shared parent or container, so the
 * methods that need one check for it first and throw when it is missing.
 */
#include "orvane/framework/assistant/utils/Util.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/utils/Effect.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/host/Host.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/DisplayTween.h"

namespace orvane {
namespace {

constexpr double MILLIS_PER_SECOND = 1000;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
/// Groups below this get a zero in front of their number in a package name.
constexpr int TWO_DIGIT_GROUP = 10;
/// Deeper values are cut from a dump, so that an array that holds itself ends.
constexpr int MAX_DUMP_DEPTH = 32;

/// Negative and not-a-number times count as no time at all.
double notNegative(double value) {
    // Comparisons with NaN are false, so this form sends NaN to 0 as well.
    return value > 0 ? value : 0;
}

std::string twoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// "7" at width 3 becomes "007", while "1234" at width 3 comes back whole.
std::string padded(std::string digits, int width) {
    // The size is cast to int so that a negative width counts as smaller and never reaches the
    // unsigned subtraction.
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

rt::Point centreOf(const rt::Rectangle& bounds) {
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

/// Places the target at once, or answers the tween that takes it there.
rt::Ref<rt::Tween> moveTo(const rt::Ref<rt::DisplayObject>& target, double x, double y, bool tween,
                          double seconds) {
    // Only this path has a tween to return; after an immediate move the caller gets null.
    if (tween)
        return rt::DisplayTween::to(target, seconds, {.x = x, .y = y});
    target->setX(x);
    target->setY(y);
    return nullptr;
}

/// The uniform scale that makes the target `ratio` of the box, or nothing for an object of no size.
template <class Pick>
void scaleToBox(rt::DisplayObject& target, int width, int height, Pick pick) {
    double ownWidth = target.width();
    double ownHeight = target.height();
    // Keeps the divisions below from a zero size; the negated form also turns away NaN.
    if (!(ownWidth > 0) || !(ownHeight > 0))
        return;
    // A 50 by 100 object and a 200 by 200 box give the ratios 4 and 2: scaleToMax picks 4, scaleTo
    // picks 2. One factor for both axes keeps the proportions.
    double scale = pick(width / ownWidth, height / ownHeight);
    target.setScaleX(scale);
    target.setScaleY(scale);
}

std::string typeWord(const rt::Value& value) {
    switch (value.type()) {
    case rt::Value::Type::Xml: return "xml";
    case rt::Value::Type::ByteArray: return "bytes";
    default: return "object";
    }
}

// Declared ahead because dump reaches itself again through dumpMembers and dumpMember.
void dumpMembers(const rt::Value& value, const std::string& indent, std::string& out, int depth);

void dump(const rt::Value& value, const std::string& indent, std::string& out, int depth) {
    switch (value.type()) {
    case rt::Value::Type::Undefined:
    case rt::Value::Type::Null:
    case rt::Value::Type::Bool:
    case rt::Value::Type::Int:
    case rt::Value::Type::Double:
    case rt::Value::Type::String:
    case rt::Value::Type::Date: out += value.toString(); return;
    default:
        // The type word is written even at the depth limit; only the members are left out there.
        out += typeWord(value);
        if (depth < MAX_DUMP_DEPTH)
            dumpMembers(value, indent, out, depth);
    }
}

void dumpMember(const std::string& key, const rt::Value& member, const std::string& indent, std::string& out,
                int depth) {
    // Each level adds one tab, and the deeper indent is handed on so that nested members line up
    // below their own key.
    std::string inner = indent + "\t";
    out += "\n" + inner + key + ":";
    dump(member, inner, out, depth + 1);
}

void dumpMembers(const rt::Value& value, const std::string& indent, std::string& out, int depth) {
    // An array lists its dense items by index first and its named members after them.
    if (auto* array = value.asArray()) {
        for (std::size_t i = 0; i < array->dense.size(); ++i)
            dumpMember(std::to_string(i), array->dense[i], indent, out, depth);
        for (const auto& [key, member] : array->named)
            dumpMember(key, member, indent, out, depth);
    } else if (auto* object = value.asObject()) {
        for (const auto& [key, member] : object->members)
            dumpMember(key, member, indent, out, depth);
    } else if (auto* vector = value.asVector()) {
        for (std::size_t i = 0; i < vector->items.size(); ++i)
            dumpMember(std::to_string(i), vector->items[i], indent, out, depth);
    } else if (auto* dictionary = value.asDictionary()) {
        for (const auto& [key, member] : dictionary->entries)
            dumpMember(key.toString(), member, indent, out, depth);
    }
}

} // namespace

void Util::interactiveEnabled(rt::InteractiveObject& target, bool enabled) {
    // This is a copy of the list, so the edit takes effect only through setFilters at the end.
    std::vector<rt::BitmapFilter> filters = target.filters();
    // The grey filter is recognised by its type, not by its values, and the search from the back
    // finds the last one.
    auto grey = std::find_if(filters.rbegin(), filters.rend(), [](const rt::BitmapFilter& filter) {
        return std::holds_alternative<rt::ColorMatrixFilter>(filter);
    });
    // Makes repeated calls harmless: disabling twice adds no second filter, and enabling without
    // one erases nothing.
    bool found = grey != filters.rend();
    target.setMouseEnabled(enabled);
    // The base of a reverse iterator points one past its element, so it is advanced once before
    // the conversion that erase needs.
    if (enabled && found)
        filters.erase(std::next(grey).base());
    else if (!enabled && !found)
        filters.emplace_back(Effect::GRAY_FILTER);
    target.setFilters(std::move(filters));
}

void Util::scaleToMax(rt::DisplayObject& target, int width, int height) {
    scaleToBox(target, width, height, [](double a, double b) { return std::max(a, b); });
}

void Util::scaleTo(rt::DisplayObject& target, int width, int height) {
    scaleToBox(target, width, height, [](double a, double b) { return std::min(a, b); });
}

rt::Ref<rt::Tween> Util::scaleAndAlign(const rt::Ref<rt::DisplayObject>& a, const rt::DisplayObject& b,
                                       bool tween, double seconds) {
    rt::DisplayObjectContainer* parent = a->parent();
    if (!parent || parent != b.parent())
        throw Error("disobjA和disobjB父对象都不能为空而且两者必须位于同一个父亲对象中");
    // An object of no size skips the fit, which would divide by zero, but is still centred below.
    if (a->width() > 0 && a->height() > 0) {
        double scale = std::min(b.width() / a->width(), b.height() / a->height());
        // The scale is set at once, even when the move itself is tweened.
        a->setScaleX(scale);
        a->setScaleY(scale);
    }
    // Measured after scaling, since scaling moves the centre when the origin is not in the middle.
    // The object shifts by the distance between the centres: with x 10, its centre at 30 and the
    // goal at 100, x becomes 10 - (30 - 100) = 80.
    rt::Point from = centreOf(a->getBounds(parent));
    rt::Point to = centreOf(b.getBounds(parent));
    return moveTo(a, rt::toInt(a->x() - (from.x - to.x)), rt::toInt(a->y() - (from.y - to.y)), tween,
                  seconds);
}

rt::Ref<rt::Tween> Util::setCenter(const rt::Ref<rt::DisplayObject>& target, int x, int y, bool tween,
                                   double seconds, const rt::DisplayObject* area) {
    rt::DisplayObjectContainer* parent = target->parent();
    if (!parent)
        throw Error("target必须位于父容器对象中！");
    // The area is measured in the target's parent, so its distance from (x, y) can be applied
    // directly to the target's own position.
    rt::Point centre = centreOf((area ? area : target.get())->getBounds(parent));
    return moveTo(target, rt::toInt(target->x() - (centre.x - x)), rt::toInt(target->y() - (centre.y - y)),
                  tween, seconds);
}

std::string Util::getTimeString(double seconds, bool full) {
    seconds = notNegative(seconds);
    // 3725 seconds give h 1, m 2 and s 5: "1:2:5" in full, "1:2:5:" in the short form.
    int s = rt::toInt(std::fmod(seconds, SECONDS_PER_MINUTE));
    int m = rt::toInt(seconds / SECONDS_PER_MINUTE) % SECONDS_PER_MINUTE;
    int h = rt::toInt(seconds / SECONDS_PER_HOUR);
    if (full)
        return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
    std::string out;
    // Zero parts vanish in the middle too: 3605 gives "1:5:", and 0 gives an empty string.
    for (int part : {h, m, s})
        if (part > 0)
            out += std::to_string(part) + ":";
    return out;
}

std::string Util::formatIntTo(unsigned value, int width) {
    return padded(std::to_string(value), width);
}

std::string Util::getTimerByMSecond(double milliseconds, bool withHours) {
    // 3725000 milliseconds are 3725 seconds: 1 hour leaves 125, which is 2 minutes and 5 seconds.
    // That reads "01:02:05" with hours and "02:05" without; the hours are then dropped, not added
    // to the minutes.
    double total = notNegative(milliseconds) / MILLIS_PER_SECOND;
    int h = rt::toInt(total / SECONDS_PER_HOUR);
    // The products are computed in double, because a large hour count times 3600 would overflow an
    // int.
    int m = rt::toInt((total - h * double(SECONDS_PER_HOUR)) / SECONDS_PER_MINUTE);
    int s = rt::toInt(total - (h * double(SECONDS_PER_HOUR) + m * double(SECONDS_PER_MINUTE)));
    std::string minutesAndSeconds = twoDigits(m) + ":" + twoDigits(s);
    return withHours ? twoDigits(h) + ":" + minutesAndSeconds : minutesAndSeconds;
}

std::string Util::assetName(int group, int index, int digits, std::string_view extension) {
    // Group 3 and index 7 with the default digits and extension give "03007.pkg".
    std::string name = group < TWO_DIGIT_GROUP ? "0" + std::to_string(group) : std::to_string(group);
    return name + padded(std::to_string(index), digits) + "." + std::string(extension);
}

std::string Util::getObjFormat(const rt::Value& value, const std::string& indent) {
    std::string out;
    dump(value, indent, out, 0);
    return out;
}

rt::Point Util::localToParent(const rt::DisplayObject& child, const rt::DisplayObjectContainer& container,
                              double x, double y) {
    if (!container.contains(&child))
        throw ArgumentError("参数child指定坐标源对象，不在参数container指定的目标容器对象的显示列表中!");
    return child.transformTo(&container).transformPoint({x, y});
}

rt::Point Util::parentToLocal(const rt::DisplayObjectContainer& container, const rt::DisplayObject& target,
                              double x, double y) {
    if (!container.contains(&target))
        throw ArgumentError("参数target指定的目标坐标对象，不在参数container指定的坐标源对象的显示列表中!");
    // The matrix leads from the target up to the container, as in localToParent, and is inverted
    // because the point travels the other way.
    return target.transformTo(&container).inverted().transformPoint({x, y});
}

double Util::randomBetween(double a, double b) {
    // With a 10, b 20 and a random 0.25 the result is 20 + 0.25 * (10 - 20) = 17.5.
    return b + rt::Host::current().random() * (a - b);
}

std::string Util::trimString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Comparing single bytes cannot damage UTF-8 text, since the bytes of a multi-byte character
    // are all above the ASCII range.
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

void Util::setTextBold(rt::TextField& field, bool bold) {
    rt::TextFormat format;
    format.bold = bold;
    // The default format serves text set later, the next call the text already there, so both are
    // needed.
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}

rt::DisplayObject* Util::checkDepth(rt::DisplayObject* a, rt::DisplayObject* b, int maxSteps) {
    if (!a || !b || !a->stage() || a->stage() != b->stage())
        return nullptr;
    auto* containerA = dynamic_cast<rt::DisplayObjectContainer*>(a);
    auto* containerB = dynamic_cast<rt::DisplayObjectContainer*>(b);
    // Containment is settled before the climb, which compares two different children of one parent
    // and has no answer for an object and its own ancestor.
    if (a == b || (containerA && containerA->contains(b)))
        return a;
    if (containerB && containerB->contains(a))
        return b;
    // ca and cb stay the direct children of pa and pb on the way up, so that they can be compared
    // by index once the parents meet.
    rt::DisplayObject* ca = a;
    rt::DisplayObject* cb = b;
    rt::DisplayObjectContainer* pa = a->parent();
    rt::DisplayObjectContainer* pb = b->parent();
    if (!pa || !pb)
        return nullptr;
    int steps = maxSteps;
    for (; steps > 0; --steps) {
        // A higher index is drawn later: ca at 4 and cb at 2 means that a is in front.
        if (pa == pb)
            return pa->getChildIndex(*ca) > pa->getChildIndex(*cb) ? a : b;
        // When one parent holds the other, only the deeper side climbs; otherwise both climb one
        // level.
        if (pa->contains(pb)) {
            cb = pb;
            pb = pb->parent();
        } else if (pb->contains(pa)) {
            ca = pa;
            pa = pa->parent();
        } else {
            if (!pa->parent())
                return nullptr;
            ca = pa;
            pa = pa->parent();
            if (!pb->parent())
                return nullptr;
            cb = pb;
            pb = pb->parent();
        }
    }
    // Reached only when the steps have run out before the parents met.
    rt::log("没有追溯到公共的父容器，则返回null,剩余时间:", steps);
    return nullptr;
}

} // namespace orvane

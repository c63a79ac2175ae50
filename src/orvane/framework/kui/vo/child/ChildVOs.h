#pragma once
// The child descriptors of stored layouts: each names the kind of layout element to build (by its
// record type), where to place it and how to dress it. A record's fields are listed once, in
// declare(), and that list serves the wire and copying. KUIChildVO itself describes a nested
// composite built from another library item.

#include <cstdint>
#include <limits>
#include <string>

#include "orvane/framework/kui/vo/GeometryVO.h"
#include "runtime/core/Describe.h"

namespace orvane {

class KUIChildVO : public rt::Object {
    RT_CLASS(KUIChildVO, rt::Object, "orvane.framework.kui.vo.child")

public:
    /// What the element is built from: a library item, a bitmap or an animation, by kind.
    std::string itemId;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    double scaleX = 1;
    double scaleY = 1;
    std::int32_t height = 0;
    std::int32_t width = 0;
    /// Degrees.
    double rotation = 0;

    /// A deep copy of the same record type; needs the aliases registered.
    rt::Ref<KUIChildVO> clone();

    static void declare(rt::Describer<KUIChildVO>& d);
};

class KUIImageChildVO : public KUIChildVO {
    RT_CLASS(KUIImageChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    bool smoothing = false;

    KUIImageChildVO();
    static void declare(rt::Describer<KUIImageChildVO>& d);
};

class KUILabelChildVO : public KUIChildVO {
    RT_CLASS(KUILabelChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    /// 0xRRGGBB.
    std::uint32_t fontColor = 0;
    std::uint32_t fontSize = 12;
    std::string align = "left";
    std::string label = "Label";
    bool bold = false;
    bool selectable = false;
    /// An input field when set.
    bool editable = false;
    bool displayAsPassword = false;
    // Stored, but a label always wraps over several lines.
    bool multiline = false;
    bool wordWrap = false;

    KUILabelChildVO();
    static void declare(rt::Describer<KUILabelChildVO>& d);
};

class KUIButtonChildVO : public KUIChildVO {
    RT_CLASS(KUIButtonChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    std::string label;
    std::int32_t fontSize = -1;
    double fontColor = std::numeric_limits<double>::quiet_NaN();
    std::string align;
    bool bold = false;

    static void declare(rt::Describer<KUIButtonChildVO>& d);
};

class KUIScrollBarChildVO : public KUIChildVO {
    RT_CLASS(KUIScrollBarChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    static constexpr std::int32_t HORIZONTAL = 2;
    static constexpr std::int32_t VERTICAL = 4;
    /// Decided by the bar's aspect when it is first laid out.
    static constexpr std::int32_t UNDECIDED = -1;

    std::int32_t direction = UNDECIDED;

    static void declare(rt::Describer<KUIScrollBarChildVO>& d);
};

class KUINumberChildVO : public KUIChildVO {
    RT_CLASS(KUINumberChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    double value = 0;
    /// Pixels between characters.
    std::int32_t spacing = 0;
    bool showPlus = false;
    std::string vAlign = "top";
    std::string hAlign = "left";

    static void declare(rt::Describer<KUINumberChildVO>& d);
};

class KUIScale9SpriteChildVO : public KUIChildVO {
    RT_CLASS(KUIScale9SpriteChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    /// Tile the parts rather than stretch them.
    bool repeat = false;
    /// In pixels of the source bitmap.
    rt::Ref<RectangleVO> scale9Grid;
    /// The library name of the source bitmap.
    std::string imageId;

    KUIScale9SpriteChildVO();
    static void declare(rt::Describer<KUIScale9SpriteChildVO>& d);
};

class KUIEmptyChildVO : public KUIChildVO {
    RT_CLASS(KUIEmptyChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    KUIEmptyChildVO();
};

class KUIGuideTipChildVO : public KUIChildVO {
    RT_CLASS(KUIGuideTipChildVO, KUIChildVO, "orvane.framework.kui.vo.child")

public:
    std::string content;
    std::int32_t arrowRotation = 0;
    std::int32_t arrowX = 0;
    std::int32_t arrowY = 0;
    std::int32_t focusRotation = 0;
    std::int32_t focusX = 0;
    std::int32_t focusY = 0;
    std::int32_t focusWidth = 0;
    std::int32_t focusHeight = 0;
    double focusScaleX = 1;
    double focusScaleY = 1;
    bool autoSubmit = false;
    /// The guide step's key, and the key of the step that follows.
    std::string data;
    std::string nextData;
    /// The name of a sibling to point at.
    std::string relativeTarget;

    static void declare(rt::Describer<KUIGuideTipChildVO>& d);
};

/// An animation holder: its itemId names the animation; its own stored members are not read.
class KUIBmpMCChildVO : public KUIChildVO {
    RT_CLASS(KUIBmpMCChildVO, KUIChildVO, "orvane.framework.kui.vo.child")
};

} // namespace orvane

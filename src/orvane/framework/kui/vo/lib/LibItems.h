#pragma once
// The library items of stored layouts: a record that names a piece of UI and, for composite
// pieces, lists its child descriptors in stacking order (first at the bottom). Each is stored as
// one AMF3 value in a byte symbol of a skin library. Fields are listed once, in declare().

#include <cstdint>
#include <string>
#include <vector>

#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/core/Describe.h"

namespace orvane {

/// The child descriptors of a sprite item. On the wire a vector of objects of KUIChildVO; an
/// element that is not a registered child descriptor is refused.
struct ChildList {
    std::vector<rt::Ref<KUIChildVO>> items;
};

class KUILibItemVO : public rt::Object {
    RT_CLASS(KUILibItemVO, rt::Object, "orvane.framework.kui.vo.lib")

public:
    static constexpr std::int32_t IMAGE = 1;
    static constexpr std::int32_t SPRITE = 2;
    static constexpr std::int32_t MC = 3;
    static constexpr std::int32_t BUTTON = 4;
    static constexpr std::int32_t COMP = 5;
    static constexpr std::int32_t SCROLL_BAR = 6;
    static constexpr std::int32_t NUMBER = 7;
    static constexpr std::int32_t GUIDE_TIP = 8;

    std::string fileName;
    /// The root element of a whole layout takes it as its display name.
    std::string name;
    /// The library name under which the item is stored.
    std::string id;
    std::int32_t type = 0;
    bool isRTL = false;

    /// A deep copy of the same record type; needs the aliases registered.
    rt::Ref<KUILibItemVO> clone();

    static void declare(rt::Describer<KUILibItemVO>& d);
};

class KUISpriteLibItemVO : public KUILibItemVO {
    RT_CLASS(KUISpriteLibItemVO, KUILibItemVO, "orvane.framework.kui.vo.lib")

public:
    ChildList children;

    KUISpriteLibItemVO() { type = SPRITE; }
    static void declare(rt::Describer<KUISpriteLibItemVO>& d);
};

class KUIButtonLibItemVO : public KUISpriteLibItemVO {
    RT_CLASS(KUIButtonLibItemVO, KUISpriteLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUIButtonLibItemVO() { type = BUTTON; }
};

class KUIScrollBarLibItemVO : public KUISpriteLibItemVO {
    RT_CLASS(KUIScrollBarLibItemVO, KUISpriteLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUIScrollBarLibItemVO() { type = SCROLL_BAR; }
};

/// Each child stands for one character: its name is the character, its itemId the bitmap.
class KUINumberLibItemVO : public KUISpriteLibItemVO {
    RT_CLASS(KUINumberLibItemVO, KUISpriteLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUINumberLibItemVO() { type = NUMBER; }
};

class KUIGuideTipLibItemVO : public KUISpriteLibItemVO {
    RT_CLASS(KUIGuideTipLibItemVO, KUISpriteLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUIGuideTipLibItemVO() { type = GUIDE_TIP; }
};

class KUIMCLibItemVO : public KUILibItemVO {
    RT_CLASS(KUIMCLibItemVO, KUILibItemVO, "orvane.framework.kui.vo.lib")

public:
    rt::Value data;

    KUIMCLibItemVO() { type = MC; }
    static void declare(rt::Describer<KUIMCLibItemVO>& d);
};

class KUIImageLibItemVO : public KUILibItemVO {
    RT_CLASS(KUIImageLibItemVO, KUILibItemVO, "orvane.framework.kui.vo.lib")

public:
    rt::Value bitmapdata;

    KUIImageLibItemVO() { type = IMAGE; }
    static void declare(rt::Describer<KUIImageLibItemVO>& d);
};

class KUICompLibItemVO : public KUILibItemVO {
    RT_CLASS(KUICompLibItemVO, KUILibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUICompLibItemVO() { type = COMP; }
};

class KUIEmptySpriteLibItemVO : public KUICompLibItemVO {
    RT_CLASS(KUIEmptySpriteLibItemVO, KUICompLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUIEmptySpriteLibItemVO() { name = "Container"; }
};

class KUILabelLibItemVO : public KUICompLibItemVO {
    RT_CLASS(KUILabelLibItemVO, KUICompLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUILabelLibItemVO() { name = "Label"; }
};

class KUIScale9SpriteLibItemVO : public KUICompLibItemVO {
    RT_CLASS(KUIScale9SpriteLibItemVO, KUICompLibItemVO, "orvane.framework.kui.vo.lib")

public:
    KUIScale9SpriteLibItemVO() { name = "Scale9Sprite"; }
};

/// A summary of an item.
class KUILibItemDescVO : public rt::Object {
    RT_CLASS(KUILibItemDescVO, rt::Object, "orvane.framework.kui.vo.lib")

public:
    std::string id;
    std::int32_t type = 0;

    static void declare(rt::Describer<KUILibItemDescVO>& d);
};

} // namespace orvane

namespace rt {

/// The children cross a description as a vector of plain child descriptors.
template <>
struct ValueCodec<orvane::ChildList> {
    static std::string typeName() { return "Vector.<orvane.framework.kui.vo.child.KUIChildVO>"; }
    static Value toValue(const orvane::ChildList& list);
    static void fromValue(const Value& v, orvane::ChildList& out);
};

} // namespace rt

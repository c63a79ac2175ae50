/*
 * Copies the descriptor into the text field once, in created(), so a later change to the
 * descriptor does not reach the label.
 */
#include "orvane/framework/kui/KUILabel.h"

namespace orvane {
namespace {

// The match is exact and case-sensitive: "center" gives Center, while "Center", an empty string or
// an unknown word falls through to Left.
rt::TextAlign labelAlignOf(const std::string& align) {
    if (align == "center")
        return rt::TextAlign::Center;
    if (align == "right")
        return rt::TextAlign::Right;
    if (align == "justify")
        return rt::TextAlign::Justify;
    return rt::TextAlign::Left;
}

} // namespace

KUILabel::KUILabel(rt::Ref<KUILabelChildVO> descriptor) : descriptor_(std::move(descriptor)) {}

void KUILabel::created() {
    rt::TextField::created();
    const KUILabelChildVO& vo = *descriptor_;
    setName(vo.name);
    rt::TextFormat format;
    format.size = vo.fontSize;
    format.color = vo.fontColor;
    format.bold = vo.bold;
    format.align = labelAlignOf(vo.align);
    setDefaultTextFormat(format);
    setText(vo.label);
    setType(vo.editable ? rt::TextFieldType::Input : rt::TextFieldType::Dynamic);
    setSelectable(vo.selectable);
    setDisplayAsPassword(vo.displayAsPassword);
    setWidth(vo.width);
    setHeight(vo.height);
    setX(vo.x);
    setY(vo.y);
    setMultiline(true);
    setWordWrap(true);
}

void KUILabel::dispose() {
    // A second call stops here, before the text and descriptor are touched again.
    if (disposed())
        return;
    setText("");
    descriptor_ = nullptr;
    rt::TextField::dispose();
}

} // namespace orvane

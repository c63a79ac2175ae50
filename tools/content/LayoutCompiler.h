#pragma once
// Turns one item element of a layout source into the library item record that the layout manager
// reads: the item tag picks the record, each child tag a child descriptor, and the attributes
// (with those of their styles) fill the descriptor's fields by name. Whatever does not fit (an
// unknown tag or field, a value of the wrong form, a missing picture or item) is refused with its
// file and line.
//
//     <layout id="KUI_ShopUI">
//         <nine name="bg" picture="panel_parchment" grid="40 40 120 120" width="600" height="400"/>
//         <label name="txtTitle" style="title" x="0" y="16" width="600">商店</label>
//         <button name="bnClose" item="KUI_CloseButton" x="552" y="8"/>
//     </layout>

#include "orvane/framework/kui/vo/lib/LibItems.h"
#include "tools/content/ContentCatalog.h"
#include "tools/content/StyleSheet.h"

namespace tq::content {

class LayoutCompiler {
public:
    LayoutCompiler(const StyleSheet& styles, const ContentCatalog& catalog)
        : styles_(styles), catalog_(catalog) {}

    rt::Ref<orvane::KUILibItemVO> compile(const SourceNode& item) const;

private:
    rt::Ref<orvane::KUISpriteLibItemVO> makeItem(const SourceNode& item) const;
    void addDigits(const SourceNode& item, const std::string& prefix, orvane::ChildList& children) const;
    rt::Ref<orvane::KUIChildVO> compileChild(const SourceNode& child, ItemKind parent) const;
    void checkReference(const SourceNode& child, const SourceAttribute* where, const std::string& name) const;

    const StyleSheet& styles_;
    const ContentCatalog& catalog_;
};

} // namespace tq::content

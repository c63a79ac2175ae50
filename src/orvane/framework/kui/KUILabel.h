#pragma once
// A text element of a layout, dressed from its descriptor: font size, colour, weight and
// alignment, input or display only, password display. It always wraps over several lines.

#include <string>

#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/text/TextField.h"

namespace orvane {

class KUILabel : public rt::TextField, public IKUIDisplayObject {
public:
    explicit KUILabel(rt::Ref<KUILabelChildVO> descriptor);

    const rt::Ref<KUILabelChildVO>& descriptor() const { return descriptor_; }
    std::string label() const { return text(); }
    void setLabel(std::string_view text) { setText(text); }

    void dispose() override;

protected:
    void created() override;

private:
    rt::Ref<KUILabelChildVO> descriptor_;
};

} // namespace orvane

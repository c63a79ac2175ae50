#pragma once
// A number shown as a row of character pictures taken from a number library item, one bitmap
// per character ("0" to "9", "+", "-", "."), with spacing, an optional plus sign and alignment
// around the element's own position. It holds the character bitmaps only while it is on the
// stage; a change of any property lays the row out once on the next frame.

#include <cstdint>
#include <map>
#include <string>

#include "orvane/framework/Handler.h"
#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/display/Sprite.h"

namespace rt {
class BitmapData;
}

namespace orvane {

class KUINumber : public rt::Sprite, public IKUIDisplayObject {
public:
    explicit KUINumber(rt::Ref<KUINumberChildVO> descriptor);
    ~KUINumber() override;

    const rt::Ref<KUINumberChildVO>& descriptor() const { return vo_; }

    /// "left", "center" or "right" of the element's x.
    const std::string& hAlign() const { return vo_->hAlign; }
    void setHAlign(std::string align);
    /// "top", "center" or "bottom" of the element's y.
    const std::string& vAlign() const { return vo_->vAlign; }
    void setVAlign(std::string align);
    bool showPlus() const { return vo_->showPlus; }
    void setShowPlus(bool showPlus);
    std::int32_t spacing() const { return vo_->spacing; }
    void setSpacing(std::int32_t spacing);
    double value() const { return vo_->value; }
    void setValue(double value);
    /// Either scale sets both.
    void setUniformScale(double scale);
    /// Lays the row out at once rather than on the next frame, for a number that must read right
    /// on the frame it appears.
    void layoutNow() { layout(); }

    /// The row of character pictures (the element's only child).
    const rt::Ref<rt::Sprite>& characters() const { return characters_; }
    /// The text that the value shows: shortest decimal form, "+" in front when asked.
    static std::string textOf(double value, bool showPlus);

    void dispose() override;

protected:
    void created() override;

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void takeSources();
    void giveSourcesBack();
    void requestLayout();
    Handler layoutHandler();
    void layout(const Arguments& arguments = {});
    void placeCharacters();
    void align();

    rt::Ref<KUINumberChildVO> vo_;
    std::map<std::string, rt::Ref<rt::BitmapData>> sources_;
    rt::Ref<rt::Sprite> characters_;
};

} // namespace orvane

#pragma once
// A page control: previous, next, first and last buttons and a text of the current page and the
// page count. Every change of the page shows, and is announced, on the next frame, once however
// many changes a frame makes.

#include <functional>
#include <string>

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextField.h"

namespace orvane {

class PageController : public BaseComponent {
    RT_CLASS(PageController, BaseComponent, "orvane.framework.assistant.components")

public:
    static constexpr const char* TOTALS_TOO_SMALL = "nTotals总页数必须大于0";
    static constexpr const char* INDEX_TOO_SMALL = "nIndex当前页数数必须大于0";
    static constexpr const char* INDEX_PAST_TOTALS = "当前也会大于总页数，怎么可能呢？";

    /// Formats the text from the index and the totals.
    using IndexShow = std::function<std::string(int index, int totals)>;

    rt::Ref<rt::InteractiveObject> bnPageUp;
    rt::Ref<rt::InteractiveObject> bnPageDown;
    rt::Ref<rt::InteractiveObject> bnHead;
    rt::Ref<rt::InteractiveObject> bnEnd;
    rt::Ref<rt::TextField> txtIndex;

    static void declare(rt::Describer<PageController>& d);

    /// The default reads "index/totals".
    IndexShow funShowIndex() const;
    void setFunShowIndex(IndexShow show);

    int totals() const { return totals_; }
    /// Below 1 becomes 1; an index past the new totals comes down to them.
    void setTotals(int totals);
    int index() const { return index_; }
    /// Clamped into 1 to the totals.
    void setIndex(int index);

    /// Sets both without clamping, showing or announcing, and puts the default text back.
    void setInitValue(int totals = 1, int index = 1, bool autoDispose = false);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _addListen() override;
    void _removeListen() override;

private:
    static std::string defaultShow(int index, int totals);
    void onSkinClick(rt::MouseEvent& event);
    /// Whether the button is, or holds, the pressed object.
    static bool hit(const rt::Ref<rt::InteractiveObject>& button, const rt::DisplayObject* target);
    void refreshText();
    void announceIndex();
    Handler refreshHandler();
    Handler announceHandler();

    int totals_ = 0;
    int index_ = 0;
    IndexShow show_;
};

} // namespace orvane

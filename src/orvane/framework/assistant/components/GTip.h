#pragma once
// The component of a roll-over tip: a skin built by name that stays hidden until asked to show
// (at once or after a delay), then follows the pointer, keeps itself inside the stage, and after
// a fixed time announces that it wants to be hidden. The tip manager builds one for each
// roll-over and disposes it afterwards; subclasses fill the skin from the content in updateUI().
//
//   class TextTip : public GTip { public: TextTip() : GTip("KUI_TextTipUI") {} ... };
//   button->setTipClass(GTip::kind<TextTip>());

#include <concepts>
#include <string>

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace orvane {

class GTip : public BaseComponent {
    RT_CLASS(GTip, BaseComponent, "orvane.framework.assistant.components")

public:
    static constexpr int AUTO_HIDE_MILLISECONDS = 10000;

    /// The skin is built from the name (a layout, else a library symbol) once the tip is made;
    /// a name that is neither is an error of the making.
    explicit GTip(std::string skinName = {}, bool inside = true);

    /// The kind of tip T for a tip source, built with no arguments.
    template <class T>
    requires std::derived_from<T, GTip>
    static TipClass kind() {
        return [] {
            rt::Ref<T> tip = rt::make<T>();
            return TipInstance{tip, &tip->face_};
        };
    }

    const rt::Value& content() const { return content_; }
    /// Stores the content and lays the tip out again.
    void setContent(rt::Value content);
    /// Shows the tip after that many milliseconds, or at once for 0 or less. A second delay
    /// while the first runs is refused.
    virtual void setDelayShow(int milliseconds);
    /// Lays the tip out on the next frame; subclasses fill the skin here, calling this first.
    virtual void updateUI();

    void dispose() override;

protected:
    void created() override;
    /// Milliseconds from showing to the auto-hide notice; 0 or less for none.
    virtual int _autoHideTime() const { return AUTO_HIDE_MILLISECONDS; }
    void _initSkin() override;
    void _setAutoHide();
    /// Keeps the skin inside the stage when the tip was made so.
    void _layout() override;
    /// Announces that the showing time is up; the tip does not hide itself.
    void _doAutoHide();

private:
    static constexpr double SNAP_X = 2;
    static constexpr double SNAP_Y = 2;
    /// Each frame the tip covers one part in this many of its distance to the pointer.
    static constexpr int SLOW = 5;

    // What the tip manager sees of a tip.
    class Face : public ITip {
    public:
        explicit Face(GTip& tip) : tip_(tip) {}
        void setContent(const rt::Value& content) override { tip_.setContent(content); }
        void moveTo(double x, double y) override { tip_.moveTo(x, y); }
        void setDelayShow(int milliseconds) override { tip_.setDelayShow(milliseconds); }
        rt::Ref<rt::DisplayObject> skin() const override { return rt::Ref<rt::DisplayObject>(tip_.skin()); }

    private:
        GTip& tip_;
    };

    void show();
    /// Ends the show delay, the auto-hide time and the following.
    void stopClocks();
    void follow();
    static double chase(double position, double pointer, double snap);
    Handler showHandler();
    Handler autoHideHandler();
    Handler followHandler();

    std::string skinName_;
    bool inside_;
    rt::Value content_;
    /// Whether the tip was ever asked to show, and so may wait on the clocks.
    bool asked_ = false;
    Face face_{*this};
};

} // namespace orvane

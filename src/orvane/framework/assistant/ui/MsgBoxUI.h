#pragma once
// The default message box: a window on the message-box layer, built at once, that shows a text
// under a title with the buttons of its set, and closes by the first button pressed, telling its
// callback and its listeners which one it was. The layer's fill stands behind it, so it draws no
// modal background of its own. Any of the six skin parts may be missing.

#include <string>

#include "orvane/framework/SpriteWindow.h"
#include "orvane/framework/assistant/ui/IMsgBoxUI.h"

namespace rt {
class InteractiveObject;
class TextField;
} // namespace rt

namespace orvane {

class MsgBoxUI : public SpriteWindow, public IMsgBoxUI {
    RT_CLASS(MsgBoxUI, SpriteWindow, "orvane.framework.assistant.ui")

public:
    /// What the background shows as title when none is given.
    static constexpr const char* DEFAULT_TITLE = "温馨提示";
    static constexpr const char* TITLE_PROPERTY = "title";

    /// The box is built from the skin as soon as it is made.
    MsgBoxUI(std::string skinClassName, int buttons, bool modal = true);

    rt::Ref<rt::TextField> txtTitle;
    rt::Ref<rt::DisplayObjectContainer> windowBg;
    rt::Ref<rt::TextField> txtContent;
    rt::Ref<rt::InteractiveObject> bnOK;
    rt::Ref<rt::InteractiveObject> bnYes;
    rt::Ref<rt::InteractiveObject> bnNo;

    int buttons() const { return buttons_; }
    const Arguments& callBackParams() const override { return params_; }
    void registerUI(const std::string& className) override;
    void setText(const std::string& content, const std::string& title) override;
    void setCallBack(const MsgBoxCallback& callback, Arguments params = {}) override;
    /// Keeps no data and calls no onShow(); a box that needs the data overrides this and reads it
    /// after the base has run.
    void show(bool center, const rt::Value& data = nullptr) override;

    static void declare(rt::Describer<MsgBoxUI>& d);

protected:
    void created() override;
    void initView() override;
    void addToDisplay() override;
    void onClick(rt::MouseEvent& event) override;
    /// Always at once.
    void startInitView(bool steps) override;
    void drawModalBg(std::uint32_t colour, double alpha) override;
    /// Closes the box with the button's code: callback, off the layer, the event, the end.
    virtual void close(int button);

    Arguments params_;

private:
    void showButtons();

    std::string skinClassName_;
    MsgBoxCallback callback_;
    int buttons_;
};

} // namespace orvane

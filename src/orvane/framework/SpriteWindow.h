#pragma once
// The window base. A window is a view whose display is a skin body built from a class name; the
// body's named children are bound to the window's public fields. It is built at once or in steps
// one frame apart (body; injection; child binding; completion), shown on the pop-up layer with
// optional centring and a modal background, closed by buttons of known names, dragged by a
// handle, and carries a call-later queue for work deferred to the next frame.
//
// Once a body exists the window container itself stays put: its position accessors, centring and
// dragging move the body.

#include <optional>
#include <string>

#include "orvane/framework/Handler.h"
#include "orvane/framework/IWindow.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "orvane/mvc/SpriteView.h"
#include "runtime/tween/Tween.h"

namespace rt {
class MouseEvent;
struct Point;
} // namespace rt

namespace orvane {

class SpriteWindow : public SpriteView, public virtual IWindow {
    RT_CLASS(SpriteWindow, SpriteView, "orvane.framework")

public:
    /// The screen centre for centring and for the modal background; 0 stands for half the stage.
    static unsigned STAGE_CENTER_X;
    static unsigned STAGE_CENTER_Y;

    /// Children of these names close the window when clicked.
    static constexpr const char* CLOSE_BUTTON = "bnCloseWindow";
    static constexpr const char* QUIT_BUTTON = "bnQuitWindow";
    static constexpr const char* EXIT_BUTTON = "bnExitWindow";
    /// A press on a child of this name drags the body.
    static constexpr const char* DRAG_HANDLE = "handelDrager";
    static constexpr double CENTER_TWEEN_SECONDS = 1;
    /// The modal background reaches this much past the screen on every side.
    static constexpr double MODAL_OVERSIZE = 1.1;
    static constexpr double DEFAULT_MODAL_ALPHA = 0.3;

    /// The centre point in stage coordinates, from the statics or the stage.
    static rt::Point screenCentre();

    explicit SpriteWindow(bool modal = false);

    const rt::Value& dataFromShow() const override { return dataFromShow_; }
    bool clearOnHide() const { return clearOnHide_; }
    /// Setting it on a built window releases the view at once, shown or not.
    void setClearOnHide(bool clear);
    bool isViewIniting() const { return initing_; }
    bool isViewInited() const { return inited_; }
    bool isModal() const override { return modal_; }
    bool isShow() const { return shown_; }

    // The body's position; these hide the container's own accessors on purpose.
    double x() const;
    void setX(double x);
    double y() const;
    void setY(double y);
    void moveTo(double x, double y) override;

    /// The skin body: the window itself before the first building, none after a release.
    rt::DisplayObject* body() const;
    /// When set, the part of the body whose bounds are centred instead of the whole body's.
    rt::DisplayObject* bodyArea() const { return bodyArea_.get(); }
    void setBodyArea(rt::DisplayObject* area) { bodyArea_ = area; }

    /// The body's class name; a window already shown starts building at once.
    virtual void registerUI(const std::string& className);
    void show(bool center, const rt::Value& data = nullptr) override;
    void hide() override;
    rt::Ref<rt::DisplayObject> getAssetByClassName(const std::string& className) override;
    void dispose() override;

protected:
    /// Whether show() builds in steps; the base builds at once.
    virtual bool buildsInSteps() const { return false; }
    void startInitView() { startInitView(buildsInSteps()); }
    virtual void startInitView(bool steps);
    /// Marks the view built and puts it on screen when shown; injection happened before.
    void initView() override;
    /// Puts the window on top of the pop-up layer and follows the stage's size.
    virtual void addToDisplay();
    /// Listens weakly for the stage's resize while the window stands on the stage.
    void followStageSize();
    /// Builds the body from the registered class name, at the bottom of the window.
    virtual void setupUI();
    /// Binds the body's named children to the window's fields.
    virtual void transferDefinitions();
    void addListen() override;
    void removeListen() override;
    virtual void onClick(rt::MouseEvent& event);
    virtual void onStageResize(rt::Event& event);
    /// Which fields take part in child binding, and in its release.
    virtual bool filterDefinition(const std::string& field);
    virtual bool filterReleaseReferences(const std::string& field);
    /// Runs after every show once the view is built.
    virtual void onShow() {}
    virtual void drawModalBg(std::uint32_t colour = 0, double alpha = DEFAULT_MODAL_ALPHA);
    void releaseView() override;
    virtual void startDrag();
    /// Queues a layout pass for the next frame, once the view is built.
    virtual void layoutLater();
    virtual void doLayoutLater();
    /// Moves the body to the screen centre over CENTER_TWEEN_SECONDS.
    virtual void toCenter();
    virtual void clearTweenToCenter();

    /// Queues a call for the next frame; a call queued already keeps its first arguments and the
    /// answer is false. Only from the start of a building to the release.
    template <class... A>
    bool callLater(const Handler& function, A&&... arguments) {
        return callLaterWith(function, argumentsOf(std::forward<A>(arguments)...));
    }
    bool callLaterWith(const Handler& function, Arguments arguments);
    void removeCallLater(const Handler& function);

    bool center_ = false;
    bool shown_ = false;

private:
    void checkToCenter(bool tween);
    void centreBody(bool tween);
    void doInitMVCObject();
    void doTransferDefinitions();
    void doInitView();
    void onDragerMouseDown(rt::MouseEvent& event);
    void onStageMouseUp(rt::MouseEvent& event);
    void doCallLater();
    void releaseBody();
    /// Drag and drop and the tips forget the window.
    void leaveManagers();
    rt::Ref<rt::DisplayObject> bodyRef() const;

    std::optional<HashMap<Handler, Arguments>> delayed_;
    /// Counts releases, so that a pass of the queue stops once a call released the window.
    unsigned releases_ = 0;
    bool clearOnHide_ = false;
    bool inited_ = false;
    bool initing_ = false;
    bool modal_;
    std::string bodyClass_;
    rt::Weak<rt::DisplayObject> bodyArea_;
    rt::Ref<rt::DisplayObject> body_;
    bool bodyIsSelf_ = true;
    rt::Ref<rt::Tween> tweenToCenter_;
    rt::Value dataFromShow_;
};

} // namespace orvane

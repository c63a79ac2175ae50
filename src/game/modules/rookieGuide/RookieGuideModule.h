#pragma once
// The tutorial's module, started once per run without a library. It keeps the registry of guide
// tips in step with the stage, and confines every touch to the focus of the current step, so that
// a new player cannot wander off the step. Touches stay free while the pause window shows, while a
// message box stands (a network alert must always be answerable), while a failed load's notice
// asks to try again, and while the step's window is hidden.

#include "game/common/modules/QModule.h"

namespace rt {
class Event;
class PointerEvent;
class Stage;
} // namespace rt

namespace orvane {
class KUIGuideTip;
}

namespace game {

class RookieGuideModel;

class RookieGuideModule : public QModule {
    RT_CLASS(RookieGuideModule, QModule, "game.modules.rookieGuide")

public:
    /// The relative target of the joystick's step, whose quarter of the screen stays free.
    static constexpr const char* DIRECTION_HANDLE = "directionHandle";

    rt::Weak<RookieGuideModel> rookieGuideModel;

    /// Removes the listeners that the start added and lets the stage go.
    void dispose() override;

    static void declare(rt::Describer<RookieGuideModule>& d);

protected:
    /// Started without a library (the tutorial has no window): the listeners go in at once.
    void doStartUp() override;

private:
    void addListeners();
    void removeListeners();
    void onGuideTipAdded(rt::Event& event);
    void onGuideTipRemoved(rt::Event& event);

    /// The capture-phase check of every pointer event on the stage.
    void onStagePointer(rt::Event& event);
    bool touchesAreFree() const;
    bool pauseWindowShown() const;
    bool focusCanBePressed(const orvane::KUIGuideTip& tip) const;
    bool isAllowed(const orvane::KUIGuideTip& tip, const rt::PointerEvent& event) const;
    bool inDirectionHandleQuarter(const rt::PointerEvent& event) const;
    void submitOnClick(const rt::Ref<orvane::KUIGuideTip>& tip, const rt::Event& event);

    rt::Weak<rt::Stage> stage_;
    bool listening_ = false;
};

} // namespace game

/*
 * Keeps the list of shown windows and the four link counters in step as windows show, hide and are
 * disposed. Both change before SwitchMainMenusCommand goes out, so the hub can decide from
 * counters that already include the change. The list holds weak references and keeps no window
 * alive.
 */
#include "game/common/windows/GWindow.h"

#include <algorithm>

#include "game/common/commands/SwitchMainMenusCommand.h"

namespace game {

int GWindow::mainMenusCount_ = 0;
int GWindow::cityCount_ = 0;
int GWindow::topBarCount_ = 0;
int GWindow::avatarCount_ = 0;

std::vector<rt::Weak<GWindow>>& GWindow::list() {
    static std::vector<rt::Weak<GWindow>> shown;
    return shown;
}

GWindow::GWindow(bool modal, bool exclusive, bool linkedMainMenus, bool linkedCity, bool linkedTopBar,
                 bool linkedAvatar)
    : IOSWindow(modal), exclusive(exclusive), linkedMainMenus_(linkedMainMenus), linkedCity_(linkedCity),
      linkedTopBar_(linkedTopBar), linkedAvatar_(linkedAvatar) {}

void GWindow::setMouseChildren(bool enabled) {
    mouseChildren_ = enabled;
    IOSWindow::setMouseChildren(enabled);
}

void GWindow::show(bool center, const rt::Value& data) {
    IOSWindow::show(center, data);
    IOSWindow::setMouseChildren(mouseChildren_);
    registerShown();
    askHubToRecheck();
}

void GWindow::hide() {
    if (!isShow())
        return;
    unregisterShown();
    // A window that ends (at a reset, with the registry) asks the hub nothing.
    if (!disposing_)
        askHubToRecheck();
    shown_ = false;
    IOSWindow::hide();
}

void GWindow::hideWithOutCheckingLink() {
    if (!isShow())
        return;
    unregisterShown();
    shown_ = false;
    IOSWindow::hide();
}

void GWindow::dispose() {
    // Holds the window until the end of this method, even if the base lets go of the last other
    // reference.
    rt::Ref<GWindow> keep(this);
    disposing_ = true;
    // Once off the list, a hide() reached from the base's dispose finds no entry and cannot lower
    // the counters twice.
    unregisterShown();
    IOSWindow::dispose();
}

// The strong references are a copy, so a caller may hide windows while it walks them. Entries
// whose window is gone are skipped, not erased.
std::vector<rt::Ref<GWindow>> GWindow::shownWindows() {
    std::vector<rt::Ref<GWindow>> windows;
    for (const rt::Weak<GWindow>& w : list())
        if (rt::Ref<GWindow> window = w.lock())
            windows.push_back(window);
    return windows;
}

void GWindow::clearAll() {
    list().clear();
    mainMenusCount_ = cityCount_ = topBarCount_ = avatarCount_ = 0;
}

void GWindow::registerShown() {
    // The others go before this window is counted, so the re-checks sent by their hide() do not
    // see its flags yet; show() asks once more afterwards.
    if (exclusive) {
        // Each hides through its own hide(), which takes it off the list as it goes.
        for (const rt::Ref<GWindow>& other : shownWindows())
            if (other.get() != this)
                other->hide();
    }
    auto& shown = list();
    bool listed = std::any_of(shown.begin(), shown.end(),
                              [this](const rt::Weak<GWindow>& w) { return w.get() == this; });
    // Showing a listed window again changes neither its place in the list nor the counters.
    if (listed)
        return;
    shown.emplace_back(rt::Ref<GWindow>(this));
    count(1);
}

bool GWindow::unregisterShown() {
    auto& shown = list();
    auto it = std::find_if(shown.begin(), shown.end(),
                           [this](const rt::Weak<GWindow>& w) { return w.get() == this; });
    if (it == shown.end())
        return false;
    shown.erase(it);
    count(-1);
    return true;
}

// The link flags have no setter, so the step of -1 takes back exactly what the step of 1 added.
// Two shown windows linked to the city make its counter 2, and it returns to 0 only when both are
// gone.
void GWindow::count(int step) {
    if (linkedMainMenus_)
        mainMenusCount_ += step;
    if (linkedCity_)
        cityCount_ += step;
    if (linkedTopBar_)
        topBarCount_ += step;
    if (linkedAvatar_)
        avatarCount_ += step;
}

void GWindow::askHubToRecheck() {
    sendCommand<SwitchMainMenusCommand>(nullptr);
}

} // namespace game

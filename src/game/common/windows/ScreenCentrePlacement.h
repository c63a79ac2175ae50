#pragma once
// How the full-screen windows of the hub stand: their layout is drawn around its centre, which
// goes to the middle of the screen, and their back button keeps to the screen's top-left corner
// whatever the screen's size.

namespace rt {
class DisplayObject;
}

namespace game {

class IOSWindow;

class ScreenCentrePlacement {
public:
    ScreenCentrePlacement() = delete;

    /// Moves the window's body to the screen's centre and the back button (a child of the body,
    /// if there is one) to the corner; the window is put so again whenever the screen is fitted
    /// anew.
    static void apply(IOSWindow& window, rt::DisplayObject* backButton);
};

} // namespace game

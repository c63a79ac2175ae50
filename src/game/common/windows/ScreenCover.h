#pragma once
// The dark cover of a pane that stands at the screen's centre: the modal cover's picture over the
// whole screen around the cover's origin, at the bottom of the pane. It follows the screen when the
// game fits itself to a new window size: it is drawn again for the new size, and the cover of a
// pane that stands on a layer of its own moves the pane to the new centre.

#include "runtime/display/Sprite.h"

namespace rt {
class Event;
}

namespace game {

class ScreenCover : public rt::Sprite {
public:
    /// Where the pane goes on a new screen: with the window that holds it, or to the new centre.
    enum class Pane { MovesWithItsWindow, KeptAtTheCentre };

    explicit ScreenCover(Pane pane = Pane::MovesWithItsWindow);

    /// Draws the cover for the screen's present size and, when it keeps its pane, centres the pane.
    void fitToScreen();
    void dispose() override;

protected:
    void created() override;

private:
    void onScreenFitted(rt::Event& event);

    Pane pane_;
};

} // namespace game

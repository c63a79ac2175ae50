#pragma once
// The base of the full screens of the login road: they stand on one painted backdrop, and it is
// the backdrop that is centred on the screen, so that a portrait sliding in from the left edge
// does not move the screen. On a screen larger than the painting the backdrop grows to cover it.

#include "game/common/windows/IOSWindow.h"

namespace game {

class LoginScreenWindow : public IOSWindow {
    RT_CLASS(LoginScreenWindow, IOSWindow, "game.modules.login.views")

public:
    /// The backdrop's name in the layouts.
    static constexpr const char* BACKDROP = "imgBg";

    /// How much a backdrop of that size grows to cover the screen: at least 1.
    static double coverScale(double width, double height, double screenWidth, double screenHeight);

protected:
    void setupUI() override;
    void onShow() override;

private:
    void coverScreen();
};

} // namespace game

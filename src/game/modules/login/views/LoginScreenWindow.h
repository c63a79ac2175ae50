#pragma once
// The base of the full screens of the login road: they stand on one painted backdrop, and it is
// the backdrop that is centred on the screen, so that a portrait sliding in from the left edge
// does not move the screen.

#include "game/common/windows/IOSWindow.h"

namespace game {

class LoginScreenWindow : public IOSWindow {
    RT_CLASS(LoginScreenWindow, IOSWindow, "game.modules.login.views")

public:
    /// The backdrop's name in the layouts.
    static constexpr const char* BACKDROP = "imgBg";

protected:
    void setupUI() override;
};

} // namespace game

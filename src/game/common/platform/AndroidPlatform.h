#pragma once
// The adapter of a device with a hardware back key. The back key itself is heard by Platform
// (once, for whichever adapter is the newest); this adapter answers it with exitApp().

#include "game/common/platform/IPlatform.h"

namespace game {

class AndroidPlatform : public IPlatform {
public:
    void init() override {}
    void login() override {}
    /// What the back key does; here nothing, so the game goes on.
    virtual void exitApp() {}
};

} // namespace game

#pragma once
// The shop feature: loads the skin library "SHOP_UI" on its first start, names the shop window's
// layout and shows the window on the tab that the opening asks for; later openings show it again.

#include "game/common/modules/QModule.h"

namespace game {

class ShopWindow;

class ShopModule : public QModule {
    RT_CLASS(ShopModule, QModule, "game.modules.shop")

public:
    static constexpr const char* FILE_ID = "SHOP_UI";
    /// The opening parameters: the tab index to show.
    static constexpr int TYPE_ALL = 0;
    static constexpr int TYPE_SCORE = 1;

    rt::Weak<ShopWindow> shopWindow;

    /// Always with the shop library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The shop window, on the tab of the parameter when there is one.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<ShopModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game

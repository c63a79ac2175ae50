#pragma once
// The event windows of the hub's left column: the first-recharge gift and the super-VIP's gifts.
// Loads the skin library "OPERATION_UI" on its first start, names both windows' layouts and shows
// the window that the opening names.

#include "game/common/modules/QModule.h"

namespace game {

class FirstRechargeWindow;
class SuperVIPWindow;

class OperationModule : public QModule {
    RT_CLASS(OperationModule, QModule, "game.modules.operation")

public:
    static constexpr const char* FILE_ID = "OPERATION_UI";
    /// The opening parameters: which window to show.
    static constexpr int FIRST = 1;
    static constexpr int SUPER_VIP = 2;

    rt::Weak<FirstRechargeWindow> firstRechargeWindow;
    rt::Weak<SuperVIPWindow> superVIPWindow;

    void startUp(const std::string& fileId = {}) override;
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<OperationModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game

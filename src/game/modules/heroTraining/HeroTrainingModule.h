#pragma once
// The hero training feature: loads the skin library "HEROTRAINING_UI" on its first start, names
// the training window's layout and shows the window; later openings show it again.

#include "game/common/modules/QModule.h"

namespace game {

class HeroTrainingWindow;

class HeroTrainingModule : public QModule {
    RT_CLASS(HeroTrainingModule, QModule, "game.modules.heroTraining")

public:
    static constexpr const char* FILE_ID = "HEROTRAINING_UI";

    rt::Weak<HeroTrainingWindow> trainingWin;

    /// Always with the training library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The training window, not centred; the parameter is not used.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<HeroTrainingModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game

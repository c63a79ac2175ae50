#pragma once
// The full-screen greeting of a level gained: a clip over a dark cover, on the tips layer above
// everything, played once.

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/display/Sprite.h"

namespace game {

class LevelUpEffectUI : public orvane::BaseComponent {
    RT_CLASS(LevelUpEffectUI, orvane::BaseComponent, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_LevelUpEffect";
    static constexpr int FIRST_FRAME = 1;

    /// Plays the clip once on the tips layer.
    void show();

    rt::Ref<orvane::KUIBmpMC> mcLevelUp;

    static void declare(rt::Describer<LevelUpEffectUI>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void onPlayed();

    rt::Ref<rt::Sprite> backdrop_;
};

} // namespace game

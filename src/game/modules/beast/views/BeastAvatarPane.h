#pragma once
// The detail pane of the beast window: a beast's name, stars, in-battle text, stats, experience
// bar and animation, or an egg's name and icon, and the three one-shot effects of levelling up,
// evolving and hatching. It shows one picture at a time and keeps the picture of the same unit
// kind between selections.

#include <string>

#include "game/common/components/BlingTipEffect.h"
#include "game/common/components/HeldIcon.h"
#include "game/modules/login/views/Star5Render.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/text/TextField.h"

namespace orvane {
class BmpMC;
}

namespace game {

class CBeastQualityExperienceLevelRuleDBModel;
class CEggDBModel;
class CUnitDBModel;

class BeastAvatarPane : public orvane::BaseComponent {
    RT_CLASS(BeastAvatarPane, orvane::BaseComponent, "game.modules.beast.views")

public:
    /// The experience bar's filling: 198 px long, 10 px high, from 0 px.
    static constexpr int BAR_WIDTH = 198;
    static constexpr int BAR_HEIGHT = 10;
    static constexpr int BAR_OFFSET = 0;
    /// The text beside the name of a beast in battle.
    static constexpr int LANG_IN_BATTLE = 890751;
    /// The label a unit's animation plays from.
    static constexpr const char* IDLE_LABEL = "idle_1";
    /// A unit's picture is scaled down to stand inside the stage, above its feet.
    static constexpr double STAGE_WIDTH = 270;
    static constexpr double STAGE_HEIGHT = 180;

    rt::Ref<rt::TextField> txtName;
    rt::Ref<Star5Render> mcQuality;
    rt::Ref<rt::TextField> txtIsBattle;
    rt::Ref<rt::TextField> txtAttP;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtDefense;
    rt::Ref<rt::TextField> txtAgility;
    rt::Ref<rt::TextField> txtCrit;
    rt::Ref<rt::DisplayObject> mcBar;
    rt::Ref<rt::TextField> txtExp;
    rt::Ref<rt::DisplayObjectContainer> ldBeast;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<BlingTipEffect> mcLevelUpEffect;
    rt::Ref<BlingTipEffect> mcEvolutionEffect;
    rt::Ref<BlingTipEffect> mcHatchEffect;

    rt::Weak<CUnitDBModel> unitDB;
    rt::Weak<CEggDBModel> eggDB;
    rt::Weak<CBeastQualityExperienceLevelRuleDBModel> expRuleDB;

    /// The beast shown, or null.
    const rt::Ref<UnitVO>& currentUnit() const { return currentUnit_; }
    /// The egg shown, or null.
    const rt::Ref<BagItemVO>& currentEgg() const { return currentEgg_; }

    /// Shows a beast; null only empties the texts (the pane's first state).
    void show(const rt::Ref<UnitVO>& beast);
    void showEgg(const rt::Ref<BagItemVO>& egg);
    /// Shows nothing at all: no beast, no egg, no picture.
    void clear();

    void playLevelUpEffect();
    void playEvolutionEffect();
    void playHatchUpEffect();

    /// The experience text and bar share of a beast: "LV:<level>    EXP <exp>/<need>", or
    /// "LV:<level>    MAX" at the evolution cap (a share of 100).
    struct ExpLine {
        std::string text;
        int percent = 0;
    };
    ExpLine expLineOf(const UnitVO& beast) const;

    const rt::Ref<ExpBarView>& expBar() const { return bar_; }

    void dispose() override;

    static void declare(rt::Describer<BeastAvatarPane>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void emptyTexts();
    void showStats(const UnitVO& beast);
    void showExp(const UnitVO& beast);
    void showQuality(int quality);
    void showUnitPicture(const std::string& path);
    void showEggPicture(const std::string& icon);
    void clearPicture();
    void onClipArrived(const rt::Ref<orvane::BmpMC>& clip);
    void onClipFailed();
    /// Scales the clip down, once it has drawn its first picture, so that it fits the stage.
    void fitClip();
    static void playEffect(const rt::Ref<BlingTipEffect>& effect);
    /// Ends the effects still playing for the record shown before, when another takes its place.
    void stopEffectsUnlessShowing(const UnitVO* beast, const BagItemVO* egg);

    rt::Ref<UnitVO> currentUnit_;
    rt::Ref<BagItemVO> currentEgg_;
    std::string shownPicture_;
    rt::Ref<orvane::BmpMC> clip_;
    /// The path of the clip asked for and not yet arrived; empty when none is awaited.
    std::string awaitedClip_;
    HeldIcon eggIcon_;
    rt::Ref<ExpBarView> bar_;
};

} // namespace game

#pragma once
// A level row of the beast cave: the level's picture, the mark of a passed level, the lock of a
// locked one (which takes no touches and loads no picture), the frame of the selected row, and a
// glow played once when the level has just been opened.

#include "game/common/components/BlingTipEffect.h"
#include "game/common/components/QUILoader.h"
#include "game/modules/wudishouxue/models/vo/WudishouxueLevelVO.h"
#include "orvane/framework/assistant/components/ListItem.h"

namespace game {

class WudishouxueItemView : public orvane::ListItem {
    RT_CLASS(WudishouxueItemView, orvane::ListItem, "game.modules.wudishouxue.views")

public:
    static constexpr const char* LAYOUT = "KUI_WudishouxueItemUI";

    rt::Ref<QUILoader> ldIcon;
    rt::Ref<rt::DisplayObject> mcChallenge;
    rt::Ref<rt::DisplayObject> mcLock;
    rt::Ref<rt::DisplayObject> selectedFlag;
    rt::Ref<BlingTipEffect> mcUnlockEffect;

    /// The level shown, none while the row is empty.
    rt::Ref<WudishouxueLevelVO> level() const { return m_objData.as<WudishouxueLevelVO>(); }
    void setSelected(bool selected) override;
    /// Plays the glow once.
    void showUnlockEffect();

    static void declare(rt::Describer<WudishouxueItemView>& d);

protected:
    void _initSkin() override;
    void _updateUI() override;

private:
    void showIcon(const std::string& icon);
    void showLocked(bool locked);
};

} // namespace game

#pragma once
// One opponent's place in the training window: the opponent role's icon on its quality's frame,
// its name and level, and the marks of a beaten or a locked place. A place before the next
// opponent is beaten, the next one is open, and the places after it are locked; only the open one
// stays enabled.

#include "game/common/components/UnitIcon.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class RoleAndBeastVOItem : public orvane::ListItem {
    RT_CLASS(RoleAndBeastVOItem, orvane::ListItem, "game.modules.heroTraining.views")

public:
    /// The frame of a role whose unit row has no quality.
    static constexpr int PLAIN_FRAME = 1;
    /// The level line under the name: "Lv." and the level.
    static constexpr const char* LEVEL_PREFIX = "Lv.";

    rt::Ref<orvane::KUIBmpMC> mcBg;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<rt::DisplayObject> mcTraininged;
    rt::Ref<rt::DisplayObject> mcMask;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;

    /// The icon shown, or none.
    const rt::Ref<UnitIcon>& goods() const { return goods_; }

    /// The place's state for the next opponent's index: beaten, open or locked.
    enum class Place { Beaten, Current, Locked };
    static Place placeOf(int index, int fightingIndex);

    void dispose() override;

    static void declare(rt::Describer<RoleAndBeastVOItem>& d);

protected:
    void _updateUI() override;
    void _releaseSkin() override;

private:
    void showRole();
    void showPlace();
    void clearIcon();

    rt::Ref<UnitIcon> goods_;
};

} // namespace game

#pragma once
// The panel over one role of the arena: its name, level and place, and its beasts in three fixed
// slots, over a dimmer that covers the screen. It stands on the avatar and top-bar layer, above the
// arena window, while it shows; a touch on the dimmer hides it.

#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace game {

class ArenaBeastViewWin : public orvane::BaseComponent {
    RT_CLASS(ArenaBeastViewWin, orvane::BaseComponent, "game.modules.arena.views")

public:
    /// The place line, with the place as its first value.
    static constexpr int LANG_RANK = 890977;
    static constexpr const char* LEVEL_PREFIX = "LV:";
    static constexpr const char* BEAST_SLOTS = "0-2";
    static constexpr std::size_t BEAST_SLOT_COUNT = 3;
    static constexpr const char* DIMMER = "mcDimmer";

    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtRank;
    rt::Ref<orvane::BaseList> listBeast;

    /// Shows the role and its beasts on the layer; none does nothing.
    void show(const rt::Ref<RoleAndBeastsVO>& entry);
    /// Empties the slots and leaves the layer.
    void hide();
    bool isShown() const;
    const rt::Ref<RoleAndBeastsVO>& entry() const { return m_entry; }

    static void declare(rt::Describer<ArenaBeastViewWin>& d);

protected:
    void _initSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    void _releaseSkin() override;

private:
    void drawBackdrop();
    void showBeasts();

    rt::Ref<RoleAndBeastsVO> m_entry;
    rt::Ref<rt::Sprite> m_backdrop;
};

} // namespace game

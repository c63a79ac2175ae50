#pragma once
// The reveal of a dig's finds over a dimmed screen: each find in turn, the last first, grows in
// from five times its size with a glitter behind it, and then the list of all finds shows in
// their order. Touches on the dimmer wait until the list shows; then one closes the pane.

#include "game/common/components/BlingTipEffect.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "game/modules/wabao/views/WabaoRewardPaneBig.h"
#include <vector>

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/display/Sprite.h"

namespace game {

class WabaoRewardPane : public orvane::BaseComponent {
    RT_CLASS(WabaoRewardPane, orvane::BaseComponent, "game.modules.wabao.views")

public:
    static constexpr double REVEAL_SECONDS = 0.5;
    static constexpr double REVEAL_FROM_SCALE = 5;
    /// The side of the single item's icon, around whose centre it grows.
    static constexpr int ITEM_SIDE = 76;
    static constexpr const char* BACKDROP = "mcBackdrop";

    enum class Stage { HIDDEN, REVEALING, SHOWING_ALL };

    rt::Ref<SimpleIconListItem> mcItem;
    rt::Ref<BlingTipEffect> mcBgAnimation;
    rt::Ref<WabaoRewardPaneBig> mcRewardPane;

    /// Reveals the items (RewardVO records) one by one, then lists them all.
    void show(const rt::Value& items);
    /// Stops the reveal where it is and hides the pane; nothing of it runs on afterwards.
    void close();
    Stage stage() const { return stage_; }
    /// The items still to reveal.
    std::size_t pendingCount() const { return pending_.size(); }

    /// The single item's scale during its reveal; it grows around its centre.
    double revealScale() const { return revealScale_; }
    void setRevealScale(double scale);

    void dispose() override;

    static void declare(rt::Describer<WabaoRewardPane>& d);

protected:
    void _initSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    void _releaseSkin() override;

private:
    void drawBackdrop();
    void revealNext();
    void showAll();

    rt::Ref<rt::Sprite> backdrop_;
    std::vector<rt::Value> pending_;
    rt::Value all_ = rt::Value::array();
    Stage stage_ = Stage::HIDDEN;
    double revealScale_ = 1;
    /// Where the single item stands at its own size.
    double itemX_ = 0;
    double itemY_ = 0;
};

} // namespace game

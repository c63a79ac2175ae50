#pragma once
// The one loading and waiting overlay of the game. Whoever shows it picks the skin by layout
// name; the newest record is the one drawn, and any hide takes it down, whoever showed it. The
// skin stays in the middle of the screen while it shows, and a new loading tip comes every few
// seconds. It relies only on the optional named children of its skins: the description, the
// bytes, the percentage, the bar (a clip moved to a frame, or else a shape scaled across) and
// the tip.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/modules/assets/vo/LoadingVO.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/mvc/SpriteView.h"

namespace game {

class ConfigModel;

class LoadingPanel : public orvane::SpriteView {
    RT_CLASS(LoadingPanel, orvane::SpriteView, "game.modules.assets.views")

public:
    /// Milliseconds from one loading tip to the next.
    static constexpr std::uint32_t TIP_PERIOD = 5000;

    /// Puts the panel up on the loading layer in the record's skin, with its progress.
    void show(const rt::Ref<LoadingVO>& vo);
    /// Writes the record into the skin's named children.
    void setProgress(const rt::Ref<LoadingVO>& vo);
    /// Takes the panel down; the skin is kept for the next show.
    void hide();

    bool isShown() const { return shown_; }
    /// The current skin, or none.
    const rt::Ref<rt::Sprite>& skin() const { return skin_; }
    /// The layout name of the current skin; empty without one.
    const std::string& skinName() const { return skinName_; }
    const std::string& tip() const { return tip_; }

    void dispose() override;

    rt::Weak<ConfigModel> configModel;

    static void declare(rt::Describer<LoadingPanel>& d);

protected:
    void created() override;

private:
    void useSkinFor(const std::string& type);
    bool buildSkin(std::string_view name);
    void dropSkin();
    void placeSkin();
    void onFrame();
    void onTipTick();
    void nextTip();
    void showTip();
    void writeBar(const LoadingVO& vo);
    rt::Ref<rt::DisplayObject> part(std::string_view name) const;
    orvane::Handler frameHandler();

    rt::Ref<orvane::GTimer> tipTimer_;
    rt::Ref<rt::Sprite> skin_;
    std::string skinName_;
    std::string tip_;
    bool shown_ = false;
};

} // namespace game

#pragma once
// The battle's module: it loads the skin library "BATTLE_UI" behind the default loading panel the
// first time, binds the battle's windows to their layouts, stores the kind of battle in the battle
// model and shows the battle view with it. A later battle comes straight to showPrimaryWin. The
// pictures of the clips built into the program (Ready-GO, GO, the plot's hint) are loaded once,
// with the library; a battle goes on without those clips when they cannot be loaded. The stick
// and the units' shadows and name plates are skins of the city's library, which the hub loads; a
// battle that comes before the city ever opened (the tutorial's) loads that library first.

#include "game/common/modules/QModule.h"

namespace orvane {
class GLoader;
}

namespace rt {
class Event;
}

namespace game {

class BattleModel;
class BattleOverWindow;
class BattlePlotDialogWindow;
class BattleView;
class WudishouxueMidRewardsWindow;

class BattleModule : public QModule {
    RT_CLASS(BattleModule, QModule, "game.modules.battle")

public:
    static constexpr const char* FILE_ID = "BATTLE_UI";
    static constexpr const char* OVER_LAYOUT = "KUI_BattleOverUI";
    static constexpr const char* PLOT_LAYOUT = "KUI_PlotDialogUI";
    static constexpr const char* WUDI_MID_LAYOUT = "KUI_WudishouxueMidRewardsUI";
    /// A skin of the city's library that the battle uses: the stick.
    static constexpr const char* CITY_SKIN = "KUI_DirectionHandle";

    BattleModule();

    rt::Weak<BattleModel> battleModel;
    rt::Weak<BattleView> battleWin;
    rt::Weak<BattleOverWindow> overWin;
    rt::Weak<BattlePlotDialogWindow> plotWin;
    rt::Weak<WudishouxueMidRewardsWindow> wudiMidWin;

    /// Always with the battle's library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The kind into the battle model, then the battle view, not centred, with the kind.
    void showPrimaryWin(const rt::Value& kind = nullptr) override;

    static void declare(rt::Describer<BattleModule>& d);

protected:
    void doStartUp() override;

private:
    void registerLayouts();
    void loadBuiltInClips();
    void onBuiltInClips(rt::Event& event);
    void showFirstBattle();
    /// Loads what the first battle needs and is not there yet, then shows the battle.
    void loadWhatIsMissing();
    bool citySkinsLoaded() const;
    void loadCitySkins();
    void onCitySkins(rt::Event& event);

    rt::Ref<orvane::GLoader> clipsLoader_;
    bool clipsLoaded_ = false;
    rt::Ref<orvane::GLoader> cityLoader_;
    bool cityTried_ = false;
};

} // namespace game

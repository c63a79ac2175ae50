#pragma once
// Plays a plot inside a battle: a short dialogue, one line at a time, each with its speaker's
// portrait, the role on the left and the other speaker on the right. Without lines it is a waiting
// card that takes no touches. When the last line is passed it calls the running control's
// plotOver(). The battle stays visible behind it and a touch anywhere passes a line. It stands at
// the bottom of the screen, whatever the screen's size.

#include <string>
#include <vector>

#include "game/common/components/UnitIcon.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "runtime/text/TextField.h"

namespace orvane {
class BmpMC;
}

namespace game {

class BattleView;
class MainModel;

class BattlePlotDialogWindow : public IOSWindow {
    RT_CLASS(BattlePlotDialogWindow, IOSWindow, "game.modules.battle.views.comps")

public:
    static constexpr const char* LAYOUT = "KUI_PlotDialogUI";
    /// The skip hint's animation document.
    static constexpr const char* SKIP_HINT = "BSSkipHint";
    /// The text of the waiting card: twelve ellipses.
    static constexpr const char* WAITING_TEXT =
        "\u2026\u2026\u2026\u2026\u2026\u2026\u2026\u2026\u2026\u2026\u2026\u2026";
    /// The place holder for the role's name in a line.
    static constexpr const char* USER_NAME = "{userName}";
    /// The side of the role's lines.
    static constexpr int SIDE_ROLE = 1;
    /// The portrait's x for the role and for the other speaker, from the window's centre.
    static constexpr double ROLE_PORTRAIT_X = -400;
    static constexpr double OTHER_PORTRAIT_X = 300;
    /// The skip hint: 100 px from the screen's left edge, 140 px above its bottom.
    static constexpr double SKIP_HINT_LEFT = 100;
    static constexpr double SKIP_HINT_Y = -140;

    BattlePlotDialogWindow();

    rt::Ref<rt::DisplayObjectContainer> mcSymbol;
    rt::Ref<rt::TextField> txtContent;
    /// Every line passes one frame after it shows.
    bool autoSkip = false;

    rt::Weak<MainModel> mainModel;
    rt::Weak<BattleView> battleView;

    /// Shows lines from the first (a list of CPlotDialogVo), or the waiting card without.
    void showLines(const std::vector<rt::Ref<CPlotDialogVo>>& lines);
    void hide() override;

    int index() const { return m_nIndex; }
    bool waiting() const { return m_vtDialogs.empty(); }
    /// The text shown for a line, with the role's name in place.
    std::string lineText(const CPlotDialogVo& line) const;

    static void declare(rt::Describer<BattlePlotDialogWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;
    /// Stands at the bottom of the new screen, its skip hint at the new left edge.
    void fitToScreen() override;

private:
    /// The body at the middle of the screen's bottom edge, the skip hint near its left edge.
    void placeAtTheBottom();
    void showFirstLine();
    void showWaiting();
    void showDialog();
    void nextDialog();
    void setPortrait(double x, const std::string& label);

    std::vector<rt::Ref<CPlotDialogVo>> m_vtDialogs;
    int m_nIndex = 0;
    std::string m_strUserName;
    std::string m_strIconRole;
    rt::Ref<UnitIcon> m_iconSymbol;
    rt::Ref<orvane::BmpMC> m_flagClick;
};

} // namespace game

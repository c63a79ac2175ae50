/*
 * Steps through a list of plot lines, or shows a waiting card when the list is empty. showLines()
 * hands the lines over as the show's datum, and onShow() copies them into m_vtDialogs, with
 * m_nIndex marking the current one. A touch or autoSkip leads to nextDialog(), which shows the
 * next line or ends the plot through the battle's control. initView() prepares the role's name,
 * the portrait label and the skip hint that the later steps use, and releaseView() drops the hint,
 * the portrait and the lines.
 */
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"

#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

/// The battle shows through: a cover of no colour at no alpha, which still takes every touch.
constexpr std::uint32_t CLEAR = 0x00000000;

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a name that itself contains the place holder
    // is not replaced again and can't loop forever. The searched text must not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

void BattlePlotDialogWindow::declare(rt::Describer<BattlePlotDialogWindow>& d) {
    d.variable("mcSymbol", &BattlePlotDialogWindow::mcSymbol);
    d.variable("txtContent", &BattlePlotDialogWindow::txtContent);
    orvane::inject(d, "mainModel", &BattlePlotDialogWindow::mainModel);
    orvane::inject(d, "battleView", &BattlePlotDialogWindow::battleView);
}

BattlePlotDialogWindow::BattlePlotDialogWindow() : IOSWindow(true) {
    modalPicture_ = rt::make<rt::BitmapData>(1, 1, true, CLEAR);
    setClearOnHide(true);
}

void BattlePlotDialogWindow::showLines(const std::vector<rt::Ref<CPlotDialogVo>>& lines) {
    if (lines.empty()) {
        // Shown without a datum: onShow() then finds no array, keeps its list empty and shows the
        // waiting card.
        show(false);
        return;
    }
    std::vector<rt::Value> data;
    for (const rt::Ref<CPlotDialogVo>& line : lines)
        data.emplace_back(line);
    show(false, rt::Value::array(std::move(data)));
}

void BattlePlotDialogWindow::initView() {
    if (const rt::Ref<RoleVO>& role = mainModel->currentRoleVO()) {
        m_strUserName = role->name;
        m_strIconRole = std::to_string(role->cunitId);
    }
    if (rt::DisplayObjectContainer* root = dynamic_cast<rt::DisplayObjectContainer*>(body()))
        root->setMouseChildren(false);
    m_flagClick = orvane::BmpPlayer::Instance().createMCBy(
        orvane::BuiltInAnimations::document(orvane::BuiltInAnimations::BS_SKIP_HINT), false);
    m_flagClick->setMouseEnabled(false);
    placeAtTheBottom();
    IOSWindow::initView();
}

void BattlePlotDialogWindow::placeAtTheBottom() {
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT());
    if (!m_flagClick)
        return;
    // The hint's x counts from the window, which stands at the middle of the screen. On a screen
    // 960 wide, 100 - 480 = -380 puts it 100 from the left edge.
    m_flagClick->setX(SKIP_HINT_LEFT - Platform::WIDTH_HALF());
    m_flagClick->setY(SKIP_HINT_Y);
}

// Placed first: the base draws the clear cover from where the window then stands.
void BattlePlotDialogWindow::fitToScreen() {
    placeAtTheBottom();
    IOSWindow::fitToScreen();
}

void BattlePlotDialogWindow::onShow() {
    IOSWindow::onShow();
    // Start over at the first line and forget those of an earlier show.
    m_nIndex = 0;
    m_vtDialogs.clear();
    const rt::Value& data = dataFromShow();
    if (data.isArray())
        for (const rt::Value& line : data.asArray()->dense)
            if (rt::Ref<CPlotDialogVo> dialog = line.as<CPlotDialogVo>())
                m_vtDialogs.push_back(dialog);
    if (m_vtDialogs.empty())
        showWaiting();
    else
        showFirstLine();
}

void BattlePlotDialogWindow::showFirstLine() {
    // Undoes showWaiting(), which switches touches off and takes the hint out of the window.
    setMouseEnabled(true);
    if (m_flagClick) {
        auto* root = dynamic_cast<rt::DisplayObjectContainer*>(body());
        if (root && m_flagClick->parent() != root)
            root->addChild(m_flagClick);
        m_flagClick->play();
    }
    showDialog();
}

void BattlePlotDialogWindow::showWaiting() {
    if (txtContent)
        txtContent->setText(WAITING_TEXT);
    setPortrait(ROLE_PORTRAIT_X, m_strIconRole);
    setMouseEnabled(false);
    if (m_flagClick) {
        if (rt::DisplayObjectContainer* parent = m_flagClick->parent())
            parent->removeChild(*m_flagClick);
        m_flagClick->stop();
    }
}

std::string BattlePlotDialogWindow::lineText(const CPlotDialogVo& line) const {
    std::string text = Language::getDisplayText(line.content_lang_id);
    replaceAll(text, USER_NAME, m_strUserName);
    return text;
}

void BattlePlotDialogWindow::showDialog() {
    // The index must lie within the list. showFirstLine() runs with at least one line and index 0,
    // and nextDialog() checks the size first.
    const CPlotDialogVo& line = *m_vtDialogs[static_cast<std::size_t>(m_nIndex)];
    if (txtContent)
        txtContent->setText(lineText(line));
    if (line.side == SIDE_ROLE)
        setPortrait(ROLE_PORTRAIT_X, m_strIconRole);
    else
        setPortrait(OTHER_PORTRAIT_X, line.symbolUrl);
    // Deferred, because a direct call would run through the whole list in nested calls before a
    // line could be seen.
    if (autoSkip)
        callLater(orvane::handler(this, &BattlePlotDialogWindow::nextDialog));
}

void BattlePlotDialogWindow::setPortrait(double x, const std::string& label) {
    if (!mcSymbol)
        return;
    mcSymbol->setX(x);
    // The icon is made once and then just relabelled. Its autoDispose is off, so releaseView() has
    // to dispose it.
    if (!m_iconSymbol) {
        m_iconSymbol = rt::make<UnitIcon>(label);
        m_iconSymbol->autoDispose = false;
        mcSymbol->addChild(m_iconSymbol);
    } else {
        m_iconSymbol->setLabel(label);
    }
}

void BattlePlotDialogWindow::onClick(rt::MouseEvent& event) {
    IOSWindow::onClick(event);
    if (!m_vtDialogs.empty())
        nextDialog();
}

void BattlePlotDialogWindow::nextDialog() {
    if (m_vtDialogs.empty())
        return;
    // With two lines, the first pass goes from 0 to 1 and shows the second; the next reaches 2,
    // the size of the list, and ends the plot.
    ++m_nIndex;
    if (m_nIndex < static_cast<int>(m_vtDialogs.size())) {
        showDialog();
        return;
    }
    BaseBattleControl* control = battleView ? battleView->battleCtrl() : nullptr;
    // A running control is told that the plot is over, and this window doesn't hide itself then.
    // Without a control it closes on its own.
    if (control)
        control->plotOver();
    else
        hide();
}

void BattlePlotDialogWindow::hide() {
    // The hint disappears at once, before the base starts hiding the window.
    if (m_flagClick)
        m_flagClick->setVisible(false);
    IOSWindow::hide();
}

void BattlePlotDialogWindow::releaseView() {
    if (m_flagClick) {
        m_flagClick->dispose();
        // The null pointers matter as well: the other methods test them, and setPortrait() makes a
        // new icon when it finds none.
        m_flagClick = nullptr;
    }
    m_vtDialogs.clear();
    m_nIndex = 0;
    if (m_iconSymbol) {
        m_iconSymbol->dispose();
        m_iconSymbol = nullptr;
    }
    if (mcSymbol)
        mcSymbol->removeChildren();
    IOSWindow::releaseView();
}

} // namespace game

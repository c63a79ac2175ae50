/*
 * Runs the beast window: a list of eggs and beasts on one side, the details and buttons of the
 * selected entry on the other. onShow rebuilds the list, its completion event selects an entry,
 * and the selection event fills the details through showBeast or showEgg. Clicks open another
 * window or send a request, and the answers come back through the result methods, which change the
 * list first and then redraw the details. Two sources name the current entry: the list's
 * selection, used for requests and answers, and the avatar pane, used by onAction and by the
 * windows it opens.
 */
#include "game/modules/beast/views/BeastPaneWindow.h"

#include <algorithm>

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/vo/WindowVO.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/BeastModule.h"
#include "game/modules/beast/views/BeastAvatarPane.h"
#include "game/modules/beast/views/BeastListItem.h"
#include "game/modules/beast/views/BeastReleaseConfirmView.h"
#include "game/modules/beast/views/BeastReleasePane.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/framework/assistant/utils/Markup.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

// The same number stands in BeastFeedWindow and the two must agree: this one decides when the
// button offers evolution, that one where feeding stops.
constexpr int LEVELS_PER_QUALITY = 10;

} // namespace

void BeastPaneWindow::declare(rt::Describer<BeastPaneWindow>& d) {
    d.variable("bnQuitWindow", &BeastPaneWindow::bnQuitWindow);
    d.variable("listBeast", &BeastPaneWindow::listBeast);
    d.variable("bnActionState", &BeastPaneWindow::bnActionState);
    d.variable("bnJoinBattle", &BeastPaneWindow::bnJoinBattle);
    d.variable("bnRelease", &BeastPaneWindow::bnRelease);
    d.variable("mcSkill", &BeastPaneWindow::mcSkill);
    d.variable("mcNoBeast", &BeastPaneWindow::mcNoBeast);
    orvane::inject(d, "mcAvatarPane", &BeastPaneWindow::mcAvatarPane);
    orvane::inject(d, "releasePane", &BeastPaneWindow::releasePane);
    orvane::inject(d, "mainModel", &BeastPaneWindow::mainModel);
    orvane::inject(d, "bagModel", &BeastPaneWindow::bagModel);
    orvane::inject(d, "rookieGuideModel", &BeastPaneWindow::rookieGuideModel);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows.
BeastPaneWindow::BeastPaneWindow() : GWindow(true, true, true, false, false, true) {}

bool BeastPaneWindow::isAtEvolutionCap(const UnitVO& beast) {
    // A beast of quality 2 is at its cap at level 20. Level 25 fails the first test, and level 20
    // with quality 3 fails the second, so both can still be fed.
    return beast.level % LEVELS_PER_QUALITY == 0 && beast.level / LEVELS_PER_QUALITY == beast.quality;
}

rt::Ref<UnitVO> BeastPaneWindow::getCurrentBeast() const {
    // The answer comes from the avatar pane, so it follows what showBeast, showEgg and clearDetail
    // last put there; without a pane it is null.
    rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock();
    return pane ? pane->currentUnit() : nullptr;
}

rt::Ref<BagItemVO> BeastPaneWindow::getCurrentEgg() const {
    rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock();
    return pane ? pane->currentEgg() : nullptr;
}

// ---- showing ----

void BeastPaneWindow::onShow() {
    GWindow::onShow();
    // The layout runs once for each built view, since a second run would add the list's listeners
    // again. releaseView resets the flag.
    if (!laidOut_)
        layOut();
    if (!listBeast)
        return;
    // Read before setDataSource replaces the entries. Without a selection, an index remembered
    // earlier is kept.
    if (listBeast->selectedIndex() != orvane::BaseList::NO_INDEX)
        rememberedIndex_ = listBeast->selectedIndex();
    // Set before the data goes in, so that onListComplete recognises this build even if the list
    // finishes it within setDataSource.
    awaitingBuild_ = true;
    rt::Value data = buildListData();
    const bool empty = data.size() == 0;
    listBeast->setDataSource(data);
    if (mcNoBeast)
        mcNoBeast->setVisible(empty);
    // An empty list builds nothing and so selects nothing: the pane must not keep a beast that
    // is gone.
    if (empty) {
        awaitingBuild_ = false;
        // An index from the old list must not pick an entry when the list fills again.
        rememberedIndex_ = orvane::BaseList::NO_INDEX;
        clearDetail();
    }
    // The result of an earlier release must not cover the window when it opens again.
    if (rt::Ref<BeastReleasePane> pane = releasePane.lock())
        pane->close();
    checkGuideOnShow(data);
}

void BeastPaneWindow::layOut() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    readButtonTexts();
    if (listBeast) {
        listBeast->setInitValue(BeastListItem::LAYOUT, orvane::rendererOf<BeastListItem>());
        listBeast->setDirection(orvane::DynamicList::V);
        listBeast->columns = 1;
        listBeast->rows = LIST_ROWS;
        listBeast->itemYSpace = LIST_ROW_SPACE;
        listBeast->pageHeight = LIST_PAGE_HEIGHT;
        listBeast->forceArea = true;
        listBeast->forceToPageIndex = false;
        listBeast->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                    rt::listener(this, &BeastPaneWindow::onItemSelected));
        listBeast->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                    rt::listener(this, &BeastPaneWindow::onListComplete));
    }
    // Both buttons act on a beast, so they stay hidden until showSelectedDatum meets one.
    if (bnJoinBattle)
        bnJoinBattle->setVisible(false);
    if (bnRelease)
        bnRelease->setVisible(false);
    laidOut_ = true;
}

void BeastPaneWindow::readButtonTexts() {
    // The labels are read at layout and kept, so they are looked up again when the view is next
    // laid out and not at each selection.
    feedText_ = Language::getDisplayText(LANG_FEED);
    joinText_ = Language::getDisplayText(LANG_JOIN);
    leaveText_ = Language::getDisplayText(LANG_LEAVE);
    evolveText_ = Language::getDisplayText(LANG_EVOLVE);
    hatchText_ = Language::getDisplayText(LANG_HATCH);
}

// Eggs come first and beasts after them. hatchResult relies on this order when it adds the new
// beast at the end. The bag's data may still be null, in which case the list holds beasts alone.
rt::Value BeastPaneWindow::buildListData() const {
    std::vector<rt::Value> entries;
    if (rt::Ref<BagModel> bag = bagModel.lock(); bag && bag->bagData())
        for (std::size_t i = 0; i < bag->bagData()->eggs.size(); ++i)
            if (rt::Ref<BagItemVO> egg = bag->bagData()->eggs[i].as<BagItemVO>())
                entries.emplace_back(egg);
    if (rt::Ref<MainModel> main = mainModel.lock())
        for (const rt::Ref<UnitVO>& beast : main->beasts())
            if (beast)
                entries.emplace_back(beast);
    return rt::Value::array(std::move(entries));
}

void BeastPaneWindow::checkGuideOnShow(const rt::Value& entries) {
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    if (!guide)
        return;
    // A pointer confines the player's touches, so it points only where there is something to
    // act on: an egg to hatch, a beast to feed.
    bool hasEgg = false;
    bool hasBeast = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        hasEgg = hasEgg || static_cast<bool>(entries[i].as<BagItemVO>());
        hasBeast = hasBeast || static_cast<bool>(entries[i].as<UnitVO>());
    }
    // The feeding step is considered only once the hatching step is complete. A player without an
    // egg who has not finished hatching therefore gets no pointer, even with beasts in the list.
    if (!guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1))) {
        if (hasEgg)
            sendCommand<ActiveGuideCommand>(std::string(GUIDE_SELECTED_EGG));
    } else if (!guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3))) {
        if (hasBeast)
            sendCommand<ActiveGuideCommand>(std::string(GUIDE_SELECTED_BEAST));
    }
}

void BeastPaneWindow::onListComplete(orvane::CompEvent&) {
    // The flag tells the build started by onShow from other completions, such as one after
    // hatchResult adds an entry, which must not move the selection.
    if (!awaitingBuild_ || !listBeast)
        return;
    awaitingBuild_ = false;
    const int last = listBeast->numItems() - 1;
    // The remembered index is held to the last entry: index 5 in a list that now has four entries
    // selects 3. Without one, the first entry is chosen. If the list turns out empty, either case
    // gives an index that selectIndex rejects.
    const int index = rememberedIndex_ >= 0 ? std::min(rememberedIndex_, last) : 0;
    rememberedIndex_ = orvane::BaseList::NO_INDEX;
    selectIndex(index);
}

void BeastPaneWindow::selectIndex(int index) {
    // Any index out of range means no selection, so callers may pass 0 or numItems() - 1 without
    // first testing for an empty list.
    if (!listBeast || index < 0 || index >= listBeast->numItems()) {
        // A removed entry must not stay the selection of an empty list.
        if (listBeast)
            listBeast->setSelectedIndex(orvane::BaseList::NO_INDEX);
        if (mcNoBeast)
            mcNoBeast->setVisible(!listBeast || listBeast->numItems() == 0);
        clearDetail();
        return;
    }
    // The details are not drawn here; that is left to onItemSelected, which listens for the list's
    // selection event.
    listBeast->setSelectedIndex(index);
}

// ---- selection ----

void BeastPaneWindow::onItemSelected(orvane::CompEvent& event) {
    rt::Ref<orvane::ListItem> item = event.data().as<orvane::ListItem>();
    if (item)
        showSelectedDatum(item->data());
}

// A datum is told apart by its type. One that is neither a beast nor an egg leaves the details as
// they are.
void BeastPaneWindow::showSelectedDatum(const rt::Value& datum) {
    if (rt::Ref<UnitVO> beast = datum.as<UnitVO>()) {
        rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
        if (guide && !guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_2)))
            sendCommand<ActiveGuideCommand>(std::string(GUIDE_ADD_BATTLE));
        showBeast(beast);
        if (bnJoinBattle)
            bnJoinBattle->setVisible(true);
        if (bnRelease)
            bnRelease->setVisible(true);
    } else if (rt::Ref<BagItemVO> egg = datum.as<BagItemVO>()) {
        showEgg(egg);
    }
}

// The beast must not be null, since both labels are read from it. Besides a new selection, the
// answers to joining, feeding and evolving come through here to bring the labels up to date.
void BeastPaneWindow::showBeast(const rt::Ref<UnitVO>& beast) {
    if (rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock())
        pane->show(beast);
    showSkills(beast);
    if (bnActionState)
        bnActionState->setVisible(true);
    // onAction makes the same test, so the label and the window that opens agree.
    setButtonLabel(bnActionState, isAtEvolutionCap(*beast) ? evolveText_ : feedText_);
    setButtonLabel(bnJoinBattle, beast->inBattle ? leaveText_ : joinText_);
}

void BeastPaneWindow::showEgg(const rt::Ref<BagItemVO>& egg) {
    if (rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock())
        pane->showEgg(egg);
    // An egg has no skills, and the null clears those of the beast selected before.
    showSkills(nullptr);
    if (bnActionState)
        bnActionState->setVisible(true);
    setButtonLabel(bnActionState, hatchText_);
    if (bnJoinBattle)
        bnJoinBattle->setVisible(false);
    if (bnRelease)
        bnRelease->setVisible(false);
}

void BeastPaneWindow::clearDetail() {
    // The pane is emptied too, so that getCurrentBeast and getCurrentEgg stop returning an entry
    // that has left the list.
    if (rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock())
        pane->clear();
    showSkills(nullptr);
    if (bnActionState)
        bnActionState->setVisible(false);
    if (bnJoinBattle)
        bnJoinBattle->setVisible(false);
    if (bnRelease)
        bnRelease->setVisible(false);
}

void BeastPaneWindow::showSkills(const rt::Ref<UnitVO>& beast) {
    if (mcSkill)
        mcSkill->setSkillData(beast);
}

void BeastPaneWindow::setButtonLabel(const rt::Ref<orvane::KUIButton>& button, const std::string& text) {
    if (button)
        button->setLabel(text);
}

rt::Value BeastPaneWindow::selectedDatum() const {
    // With no selection the result is a null value, so a caller's as<UnitVO>() test covers both an
    // empty selection and a selected egg.
    if (!listBeast || !listBeast->selection())
        return nullptr;
    return listBeast->selection()->data();
}

void BeastPaneWindow::setSelectedDatum(const rt::Value& datum) {
    if (listBeast && listBeast->selection())
        listBeast->selection()->setData(datum);
}

// ---- buttons ----

void BeastPaneWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    // The action button needs no test of its visibility, because onAction opens nothing when the
    // pane holds neither a beast nor an egg. The other two are tested, since they are hidden while
    // an egg is selected.
    if (bnActionState && ClickTarget::within(event, bnActionState.get()))
        onAction();
    else if (bnJoinBattle && bnJoinBattle->visible() && ClickTarget::within(event, bnJoinBattle.get()))
        onJoinBattle();
    else if (bnRelease && bnRelease->visible() && ClickTarget::within(event, bnRelease.get()))
        onRelease();
}

void BeastPaneWindow::onAction() {
    // One button serves three windows: a beast at its cap opens evolution, another beast feeding,
    // and an egg hatching.
    if (rt::Ref<UnitVO> beast = getCurrentBeast())
        openWindow(isAtEvolutionCap(*beast) ? BeastModule::EVOLVE_WIN : BeastModule::FEED_WIN);
    else if (getCurrentEgg())
        openWindow(BeastModule::HATCH_WIN);
}

void BeastPaneWindow::openWindow(int windowId) {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<BeastModule>(windowId)));
}

void BeastPaneWindow::onJoinBattle() {
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    // The tutorial step is saved at the click, before the request is sent and whatever the answer
    // will be.
    if (guide && !guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_2)))
        sendCommand<SaveGuideKeyPointsCommand>(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_2));
    rt::Ref<UnitVO> beast = selectedDatum().as<UnitVO>();
    rt::Ref<BagModel> bag = bagModel.lock();
    if (!beast || !bag)
        return;
    auto move = rt::make<BeastInOutBattleVO>();
    move->beastId = beast->id;
    // The request asks for the opposite of the present state. The beast itself is left alone until
    // onJoinBattleBack hears of success.
    move->operation = beast->inBattle ? OUT_OF_BATTLE : INTO_BATTLE;
    bag->requestInOutBattle(move, ResponseCallBack::of(this, &BeastPaneWindow::onJoinBattleBack));
}

void BeastPaneWindow::onJoinBattleBack(const rt::Ref<HTTPResponseVO>& answer) {
    // A state other than 0 is a failure and leaves the list, the model and the label unchanged.
    if (!answer || answer->state != 0)
        return;
    rt::Ref<UnitVO> selected = selectedDatum().as<UnitVO>();
    rt::Ref<MainModel> main = mainModel.lock();
    if (!selected || !main)
        return;
    // The beast is matched by id because the selected datum need not be the same object as the
    // model's record.
    for (const rt::Ref<UnitVO>& beast : main->beasts()) {
        if (!beast || beast->id != selected->id)
            continue;
        // The flag is turned before the redraws, since the entry's battle mark and the button's
        // label are both read from it. The model's record is the one changed, so the next
        // buildListData sees the new state.
        beast->inBattle = !beast->inBattle;
        setSelectedDatum(rt::Value(beast));
        refreshSelectedItem();
        showBeast(beast);
        return;
    }
}

void BeastPaneWindow::onRelease() {
    rt::Ref<BagModel> bag = bagModel.lock();
    if (!bag)
        return;
    // A full bag ends the matter before the question is put, so the player does not confirm a
    // release that is not sent.
    if (bag->BagIsFull()) {
        orvane::MsgBox::alert(Language::getDisplayText(LANG_BAG_FULL, {rt::Value(BagModel::BAG_MAX_NUM)}),
                              Language::getDisplayText(LangKeyWords::IMPORTANT));
        return;
    }
    rt::Ref<UnitVO> beast = selectedDatum().as<UnitVO>();
    if (!beast)
        return;
    rt::Ref<CUnitVo> unit = rt::cast<CUnitVo>(bag->GetCItemByCid(beast->cunitId));
    // The name is escaped so that characters in it are not read as markup. The unit record may be
    // missing, and the view then gets a null value.
    orvane::MsgBox::show<BeastReleaseConfirmView>(
        orvane::Markup::escape(beast->name), "", unit ? rt::Value(unit) : rt::Value(nullptr), CONFIRM_LAYOUT,
        orvane::MsgBoxCallback::of(this, &BeastPaneWindow::onReleaseAnswer));
}

void BeastPaneWindow::onReleaseAnswer(orvane::MsgBoxEvent& event) {
    if (event.button() != orvane::MsgBox::YES)
        return;
    // The box answers later, so the selection and the bag are fetched and tested again. The entry
    // stays in the list until releaseResult arrives.
    rt::Ref<UnitVO> beast = selectedDatum().as<UnitVO>();
    rt::Ref<BagModel> bag = bagModel.lock();
    if (!beast || !bag)
        return;
    auto request = rt::make<IntVO>();
    request->value = beast->id;
    bag->requestRelease(request);
}

// ---- answers ----

void BeastPaneWindow::hatchResult(const rt::Ref<EggHatchResultVO>& result) {
    if (!result || !listBeast)
        return;
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    if (guide && !guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1)))
        sendCommand<SaveGuideKeyPointsCommand>(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1));
    // The egg is still selected at this point, so its quantity is redrawn before the selection
    // moves to the new beast.
    refreshSelectedItem();
    // The entry is held before the list changes, so that the check on its quantity below still
    // concerns the egg and not whatever is selected after addItem.
    rt::Ref<orvane::ListItem> eggItem(listBeast->selection());
    if (result->beastVO)
        listBeast->addItem(rt::Value(result->beastVO));
    rt::Ref<BagItemVO> egg = eggItem ? eggItem->data().as<BagItemVO>() : nullptr;
    // A stack with eggs left stays: a quantity now at 2 keeps its entry, one now at 0 loses it.
    if (egg && egg->qty <= 0)
        listBeast->removeItem(eggItem);
    // The count is read after both changes. Five entries with one beast added and the used egg
    // removed are five again, so index 4, the new beast, is selected.
    selectIndex(listBeast->numItems() - 1);
    callLater(orvane::handler(this, &BeastPaneWindow::scrollToEnd));
    if (rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock())
        pane->playHatchUpEffect();
}

void BeastPaneWindow::feedResult(const rt::Ref<FoodFeedingResultVO>& result) {
    if (!result || !result->beastVO)
        return;
    rt::Ref<UnitVO> before = selectedDatum().as<UnitVO>();
    rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock();
    // The levels are compared before setSelectedDatum replaces the old record. A rise from 7 to 9
    // plays the effect once, and a meal that gives no new level plays none.
    if (pane && before && result->beastVO->level > before->level)
        pane->playLevelUpEffect();
    setSelectedDatum(rt::Value(result->beastVO));
    showBeast(result->beastVO);
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    // The pointer is set and the key point saved together, so that later meals do not bring the
    // pointer back.
    if (guide && !guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_4))) {
        sendCommand<ActiveGuideCommand>(std::string(GUIDE_BACK_MAIN_UI2));
        sendCommand<SaveGuideKeyPointsCommand>(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_4));
    }
}

void BeastPaneWindow::evolveResult(const rt::Ref<HTTPResponseVO>& answer) {
    if (!answer || answer->state != 0)
        return;
    rt::Ref<BeastEvolveResultVO> evolved = answer->data.as<BeastEvolveResultVO>();
    rt::Ref<UnitVO> beast = selectedDatum().as<UnitVO>();
    if (!evolved || !beast)
        return;
    if (rt::Ref<BeastAvatarPane> pane = mcAvatarPane.lock())
        pane->playEvolutionEffect();
    // The answer brings a quality and no whole beast, so the selected record is changed in place.
    // It must happen before the redraws: at level 20, going from quality 2 to 3 ends the cap, and
    // showBeast turns the label from evolving back to feeding.
    beast->quality = evolved->quality;
    refreshSelectedItem();
    showBeast(beast);
}

void BeastPaneWindow::releaseResult(const rt::Ref<BeastReleaseResultVO>& result) {
    if (!result || !listBeast)
        return;
    // The reference keeps the entry alive while the list removes it.
    if (rt::Ref<orvane::ListItem> released{listBeast->selection()})
        listBeast->removeItem(released);
    // After the last entry is gone, index 0 is out of range, and selectIndex clears the details
    // and shows the note for an empty list.
    selectIndex(0);
    if (rt::Ref<BeastReleasePane> pane = releasePane.lock())
        pane->show(result);
}

void BeastPaneWindow::onUpgradeResult(const rt::Ref<SkillVO>& skill) {
    if (mcSkill && skill)
        mcSkill->onUpgradeResult(skill);
}

void BeastPaneWindow::refreshSelectedItem() {
    if (!listBeast)
        return;
    // The cast gives null for an empty selection as well as for an entry of another class, so one
    // test covers both.
    if (auto* item = dynamic_cast<BeastListItem*>(listBeast->selection()))
        item->refresh();
}

void BeastPaneWindow::scrollToEnd() {
    if (listBeast)
        listBeast->setVerticalPosition(
            std::max(0, listBeast->numItems() * LIST_ROW_SPACE - LIST_PAGE_HEIGHT));
}

void BeastPaneWindow::releaseView() {
    if (listBeast)
        listBeast->dispose();
    // Makes the next onShow lay the window out again, which sets up the list and its listeners
    // anew.
    laidOut_ = false;
    // A completion event that still arrives after this finds the flag down and selects nothing.
    awaitingBuild_ = false;
    GWindow::releaseView();
}

} // namespace game

#pragma once
// The steps of the bag on the real game and server: the hub's bag button opens the role property
// window with the bag window beside it; the bag's tabs, items and tips are reached by the pointer as
// a player reaches them, a piece is put on and records are sold through the question; and what the
// list, the models and the server hold can be compared after each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/bag/views/BagWindow.h"
#include "game/modules/bag/views/GeneralBag.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/role/views/RolePropertyWindow.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/input/MouseEvent.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {

class BagSteps : public virtual BattleJourneyFixture {
protected:
    /// Long enough for the bag library to load and the list to build its items.
    static constexpr int OPEN_FRAMES = 240;
    /// Roll-over tips show after a short delay.
    static constexpr int TIP_FRAMES = 24;
    /// The middle of a row of the list, in the row.
    static constexpr double ROW_MIDDLE_X = 210;
    static constexpr double ROW_MIDDLE_Y = 46;
    static constexpr int DRAG_STEPS = 10;
    static constexpr int MOST_DRAGS = 8;

    game::BagWindow& bagWindow() { return *registry().fetchView<game::BagWindow>(); }
    game::GeneralBag& bagList() { return *registry().fetchSingleton<game::GeneralBag>(); }
    game::BagModel& bagModel() { return *registry().fetchModel<game::BagModel>(); }
    game::MainModel& mainModel() { return *registry().fetchModel<game::MainModel>(); }
    game::RolePropertyWindow& propertyWindow() { return *registry().fetchView<game::RolePropertyWindow>(); }
    bool bagShown() {
        return registry().hasSingleton<game::BagWindow>() && bagWindow().isShow() &&
               registry().hasSingleton<game::GeneralBag>();
    }
    bool propertyShown() {
        return registry().hasSingleton<game::RolePropertyWindow>() && propertyWindow().isShow();
    }

    /// Taps the hub's bag button and waits until the bag lists every record.
    void openTheBag() {
        driver->tap("bnBag");
        for (int i = 0; i < OPEN_FRAMES && !(bagShown() && listComplete()) && !bagEmptyOnShow(); ++i)
            driver->frames(1);
        ASSERT_TRUE(bagShown()) << "the bag window opens";
        driver->frames(12);
    }
    bool bagEmptyOnShow() { return bagShown() && bagList().mcList && bagModel().getAll().empty(); }
    bool listComplete() {
        if (!bagList().mcList)
            return false;
        const std::vector<rt::Ref<orvane::ListItem>>& items = bagList().mcList->allItems();
        return !items.empty() && items.back() && items.back()->skin();
    }
    void closeTheBag() {
        tapObject(*bagWindow().bnQuitWindow);
        driver->frames(12);
    }

    /// Taps a tab (0 to 2) and lets the list build its items.
    void showTab(int index) {
        const rt::Ref<orvane::TabCard>& tab = index == 0   ? bagList().tabBn1
                                              : index == 1 ? bagList().tabBn2
                                                           : bagList().tabBn3;
        tapObject(*tab->skin());
        driver->frames(12);
    }

    /// The records the list shows, in its order.
    std::vector<rt::Ref<game::BagItemVO>> shownRecords() {
        std::vector<rt::Ref<game::BagItemVO>> records;
        for (const rt::Ref<orvane::ListItem>& item : bagList().mcList->allItems())
            if (item)
                records.push_back(item->data().as<game::BagItemVO>());
        return records;
    }
    int indexOf(int bagId) {
        std::vector<rt::Ref<game::BagItemVO>> records = shownRecords();
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i] && records[i]->id == bagId)
                return static_cast<int>(i);
        return -1;
    }
    game::BaseBagItem& itemAt(int index) {
        return *rt::cast<game::BaseBagItem>(bagList().mcList->allItems().at(static_cast<std::size_t>(index)));
    }
    /// Slides the list until the item stands inside it, then taps it.
    void chooseItem(int index) {
        bringIntoView(index);
        rt::Point at = rowMiddle(index);
        driver->tapAt(at.x, at.y);
        driver->frames(4);
    }
    /// Drags the list as a player does, a row at a time, until the row stands wholly inside it.
    void bringIntoView(int index) {
        for (int attempt = 0; attempt < MOST_DRAGS && !rowInView(index); ++attempt) {
            const rt::Ref<orvane::ScrollPageList>& list = bagList().mcList;
            const double top = list->skin()->localToGlobal({0, 0}).y;
            const double row = itemAt(index).skin()->localToGlobal({0, 0}).y;
            dragList(row < top ? game::GeneralBag::ROW_SPACE : -game::GeneralBag::ROW_SPACE);
        }
        ASSERT_TRUE(rowInView(index)) << "row " << index << " can be brought into the list";
    }
    bool rowInView(int index) {
        const rt::Ref<orvane::ScrollPageList>& list = bagList().mcList;
        const double top = list->skin()->localToGlobal({0, 0}).y;
        const double row = itemAt(index).skin()->localToGlobal({0, 0}).y;
        return row >= top - 1 && row + game::GeneralBag::ROW_SPACE <= top + game::GeneralBag::PAGE_HEIGHT + 1;
    }
    /// Presses in the list, moves by dy in small steps and lets go slowly, so that it hardly glides.
    void dragList(double dy) {
        rt::Point start = driver->host().stage().stageToWindow().transformPoint(
            bagList().mcList->skin()->localToGlobal({ROW_MIDDLE_X, game::GeneralBag::PAGE_HEIGHT / 2.0}));
        driver->host().press(start.x, start.y);
        driver->frames(1);
        for (int step = 1; step <= DRAG_STEPS; ++step) {
            driver->host().move(start.x, start.y + dy * step / DRAG_STEPS);
            driver->frames(1);
        }
        driver->frames(6);
        driver->host().release(start.x, start.y + dy);
        driver->frames(36);
    }
    /// Moves the pointer over the item and waits for its tip; answers the tip's skin on the stage.
    rt::DisplayObjectContainer* tipOf(int index) {
        bringIntoView(index);
        rt::Point at = rowMiddle(index);
        driver->host().move(at.x + 1, at.y + 1);
        driver->frames(2);
        driver->host().move(at.x, at.y);
        driver->frames(TIP_FRAMES);
        return shownTip();
    }
    /// The skin of the tip on show: the last visible child of the tip layer that is no item of the list.
    rt::DisplayObjectContainer* shownTip() {
        for (const char* layout : {"KUI_GoodsTipBgUI", "KUI_BagCommonTipUI"})
            if (auto* tip = dynamic_cast<rt::DisplayObjectContainer*>(driver->find(layout)))
                return tip;
        return nullptr;
    }
    void moveThePointerAway() {
        driver->host().move(5, 760);
        driver->frames(6);
    }

    void putOn() {
        tapObject(*bagList().bnPutOn);
        driver->frames(24);
    }
    /// Taps the sale button and answers the question; answers the question's text.
    std::string sell(bool yes = true) {
        tapObject(*bagList().bnSale);
        driver->frames(6);
        std::string question = driver->find("txtContent") ? driver->text("txtContent") : std::string();
        driver->tap(yes ? "bnYes" : "bnNo");
        driver->frames(24);
        return question;
    }

    /// The tutorial step on show, or "".
    std::string guideStep() {
        rt::Ref<orvane::KUIGuideTip> tip = registry().fetchModel<game::RookieGuideModel>()->currentGuide();
        return tip ? tip->data() : std::string();
    }
    /// Taps the middle of the focus of the step on show, the one place that the step lets through.
    void tapTheGuide() {
        rt::Ref<orvane::KUIGuideTip> tip = registry().fetchModel<game::RookieGuideModel>()->currentGuide();
        ASSERT_TRUE(tip && tip->focus()) << "a step is on show";
        tapObject(*tip->focus());
        driver->frames(24);
    }
    std::vector<std::string> serverKeyPoints() {
        return practice::RoleStore(driver->server()->store()).keyPointsOf(serverRole().id);
    }

    /// The worn marks that the list shows, by bag id.
    std::vector<int> wornMarks() {
        std::vector<int> ids;
        for (const rt::Ref<orvane::ListItem>& item : bagList().mcList->allItems())
            if (auto* bagItem = dynamic_cast<game::BaseBagItem*>(item.get());
                bagItem && bagItem->txtIsWear && bagItem->txtIsWear->visible())
                ids.push_back(bagItem->record()->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    /// The pieces the server holds worn for the role that plays.
    std::vector<int> serverWorn() {
        std::vector<int> ids;
        for (const practice::ItemRow& item :
             practice::RoleStore(driver->server()->store()).itemsOf(serverRole().id))
            if (item.worn)
                ids.push_back(static_cast<int>(item.id));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    /// The coins on the top bar.
    std::string coinsOnScreen() { return driver->text("txtGold"); }

    /// A row's skin reaches wider than its picture, so its middle is taken from the row's size.
    rt::Point rowMiddle(int index) {
        rt::Point global = itemAt(index).skin()->localToGlobal({ROW_MIDDLE_X, ROW_MIDDLE_Y});
        return driver->host().stage().stageToWindow().transformPoint(global);
    }
    rt::Point middleOf(rt::DisplayObject& object) {
        rt::Stage& stage = driver->host().stage();
        rt::Rectangle bounds = object.getBounds(&stage);
        return stage.stageToWindow().transformPoint(
            {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    void tapObject(rt::DisplayObject& object) {
        rt::Point at = middleOf(object);
        driver->tapAt(at.x, at.y);
        driver->frames(2);
    }
};

} // namespace journeys

/*
 * Shows a battle's outcome and turns the player's choice into commands. onShow() takes the outcome
 * from the show's datum and reads the guide data first, because the victory and defeat branches
 * and later giveUp() depend on it. Gifts, coins and experience come from the battle model, which
 * is cleared of its rewards last and only after a victory. The stars run as a chain of timeouts
 * that releaseView() cuts, while reviving and leaving an unguided battle wait for the answer to a
 * question box.
 */
#include "game/modules/battle/views/comps/BattleOverWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/commands/CancelBattleWhenFailedCommand.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/views/comps/BattleWinShine.h"
#include "game/modules/campaign/commands/RookieCampaignTryAgainCommand.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

/// The word after the revive's cost on its button.
constexpr int REVIVE_COST_WORD = 890729;
constexpr const char* REVIVE_ICON = "icon";
constexpr const char* REVIVE_CAPTION = "txtLabel";
/// Between the revive's icon and its cost.
constexpr double REVIVE_ICON_GAP = 6;
constexpr const char* STAR_PREFIX = "star";

} // namespace

void BattleOverWindow::declare(rt::Describer<BattleOverWindow>& d) {
    d.variable("txtTip", &BattleOverWindow::txtTip);
    d.variable("txtCoins", &BattleOverWindow::txtCoins);
    d.variable("txtExps", &BattleOverWindow::txtExps);
    d.variable("bnRevive", &BattleOverWindow::bnRevive);
    d.variable("mcWinFlag", &BattleOverWindow::mcWinFlag);
    d.variable("mcStars", &BattleOverWindow::mcStars);
    d.variable("winShine", &BattleOverWindow::winShine);
    orvane::inject(d, "bagModel", &BattleOverWindow::bagModel);
}

// Seven columns of 95 make 665, exactly the page width, so one row fills a page.
BattleOverWindow::BattleOverWindow() : BattleRewardsWindow({GIFT_COLUMNS, GIFT_PAGE_WIDTH, GIFT_X_SPACE}) {}

BattleOverWindow::~BattleOverWindow() = default;

void BattleOverWindow::onShow() {
    BattleRewardsWindow::onShow();
    won_ = dataFromShow().toBool();
    // Must come before the branches below: inGuidedCampaign() tests the string that this fills.
    readGuideData();
    showGifts();
    if (won_)
        showVictory();
    else
        showDefeat();
    showPay();
    // A defeat keeps the gifts in the model: a paid revive fights on with them, and leaving the
    // battle empties the ledger anyway. A victory hands them over to the report.
    if (won_ && battleModel)
        battleModel->clearCurrentRewards();
}

void BattleOverWindow::readGuideData() {
    // Emptied first, so that data from an earlier show can't mark this battle as guided. It stays
    // empty for other battle types and when a model is missing.
    m_campainGuideData.clear();
    if (!battleModel || battleModel->battleType() != BattleType::CAMPAIGN)
        return;
    if (rt::Ref<CampaignModel> campaign = orvane::MVCCharge::Instance().fetchModel<CampaignModel>())
        m_campainGuideData = campaign->startCampainBattleGuideData;
}

bool BattleOverWindow::inGuidedCampaign() const {
    return !m_campainGuideData.empty();
}

void BattleOverWindow::showGifts() {
    std::vector<rt::Value> gifts;
    // Without a model or a ledger the base still gets an empty array, not a null value.
    if (battleModel && battleModel->itemsCollected())
        for (const rt::Ref<BattleDropItemVO>& entry : *battleModel->itemsCollected())
            gifts.emplace_back(entry);
    BattleRewardsWindow::showGifts(rt::Value::array(std::move(gifts)));
}

void BattleOverWindow::showVictory() {
    if (inGuidedCampaign())
        orvane::MVCCharge::Instance().sendCommand<ActiveGuideCommand>(std::string(GUIDE_SUCCESS));
    if (mcWinFlag)
        mcWinFlag->gotoAndStop(WIN_FLAG_FRAME);
    if (txtTip)
        txtTip->setText(Language::getDisplayText(LangKeyWords::REWARD));
    setShown(bnOK, true);
    setShown(bnCancel, false);
    setShown(bnRevive, false);
    if (battleModel && battleModel->battleType() == BattleType::CAMPAIGN) {
        // The stars go back to their empty frame before the first is paid, since payStar() touches
        // just the one it is given.
        resetStars();
        rt::Ref<CampaignModel> campaign = orvane::MVCCharge::Instance().fetchModel<CampaignModel>();
        int stars = campaign ? campaign->winStars() : 0;
        // The first star is paid directly, not through the timer, so it plays at once. With three
        // stars the second follows after one STAR_INTERVAL and the third after two. With none, the
        // empty stars still show.
        if (stars > 0)
            payStar({rt::Value(1), rt::Value(stars)});
        showStars(true);
    } else {
        showStars(false);
    }
}

void BattleOverWindow::showDefeat() {
    // A guided battle offers no revive. Its cancel button is relabelled to try again, matching
    // giveUp(), which restarts such a battle without asking.
    if (inGuidedCampaign()) {
        if (txtTip)
            txtTip->setText(Language::getDisplayText(LangKeyWords::LOSE_AGAIN));
        orvane::MVCCharge::Instance().sendCommand<ActiveGuideCommand>(std::string(GUIDE_FAILED));
        setShown(bnRevive, false);
        if (bnCancel)
            bnCancel->setLabel(Language::getDisplayText(LangKeyWords::TRY_AGAIN));
    } else {
        if (txtTip)
            txtTip->setText(Language::getDisplayText(LangKeyWords::REVIVE));
        setShown(bnRevive, true);
    }
    if (mcWinFlag)
        mcWinFlag->gotoAndStop(LOSE_FLAG_FRAME);
    setShown(bnOK, false);
    setShown(bnCancel, true);
    showStars(false);
    showReviveCost();
}

void BattleOverWindow::showReviveCost() {
    if (!bnRevive)
        return;
    // A revive item goes before diamonds: with one in the bag the label starts with "-1", without
    // it with "-10", and the icon's frame follows the same choice.
    bool item = hasReviveItem();
    int cost = item ? REVIVE_ITEM_COST : REVIVE_DIAMOND_COST;
    bnRevive->setLabel("-" + std::to_string(cost) + " " + Language::getDisplayText(REVIVE_COST_WORD));
    if (auto icon = dynamic_cast<orvane::KUIBmpMC*>(bnRevive->getChildByName(REVIVE_ICON)))
        icon->gotoAndStop(item ? REVIVE_ITEM_ICON_FRAME : DIAMOND_ICON_FRAME);
    centreReviveCost();
}

// The caption's box is centred on the button and its text on the box: the box moves right by half
// the icon and the gap, and the icon goes just before the text, so that both stand in the middle.
// The window is built again at every show, so the layout's places are where this starts from.
void BattleOverWindow::centreReviveCost() {
    rt::DisplayObject* icon = bnRevive->getChildByName(REVIVE_ICON);
    auto* caption = dynamic_cast<rt::TextField*>(bnRevive->getChildByName(REVIVE_CAPTION));
    if (!icon || !caption)
        return;
    // For example, an icon 24 wide gives a lead of 30. With a caption at 10, 100 wide, and a text
    // of 40, the middle is 60. The caption moves to 25, so its text spans 55 to 95, and the icon
    // goes to 60 - 35 = 25 and ends at 49. Together they span 25 to 95, again around 60.
    const double lead = icon->width() + REVIVE_ICON_GAP;
    // Taken before the caption moves; read afterwards it would be off by half the lead.
    const double middle = caption->x() + caption->width() / 2;
    // A text wider than its box counts as wide as the box, which keeps the icon from being pushed
    // further left.
    const double text = std::min(caption->textWidth(), caption->width());
    caption->setX(caption->x() + lead / 2);
    icon->setX(middle - (lead + text) / 2);
}

void BattleOverWindow::showPay() {
    // Without a battle model both amounts show as 0.
    if (txtCoins)
        txtCoins->setText(std::to_string(battleModel ? battleModel->coins() : 0));
    if (txtExps)
        txtExps->setText(std::to_string(battleModel ? battleModel->experience() : 0));
}

void BattleOverWindow::setShown(const rt::Ref<orvane::KUIButton>& button, bool shown) {
    if (button)
        button->setVisible(shown);
}

void BattleOverWindow::showStars(bool shown) {
    if (mcStars)
        mcStars->setVisible(shown);
    if (winShine)
        winShine->setVisible(shown);
}

void BattleOverWindow::resetStars() {
    // The children are named from 1, star1 to star3, so the loop doesn't start at 0.
    for (int index = 1; index <= STAR_COUNT; ++index)
        if (orvane::KUIBmpMC* shown = star(index))
            shown->gotoAndStop(EMPTY_STAR_FRAME);
}

orvane::KUIBmpMC* BattleOverWindow::star(int index) const {
    if (!mcStars)
        return nullptr;
    // Null when the layout lacks that star or has another type of object under its name; callers
    // then skip it.
    return dynamic_cast<orvane::KUIBmpMC*>(mcStars->getChildByName(STAR_PREFIX + std::to_string(index)));
}

// Star index of count is won now; the next follows STAR_INTERVAL later while the window stands.
void BattleOverWindow::payStar(const orvane::Arguments& args) {
    // A timeout may come due when the view is no longer built; the chain then ends here.
    if (!isViewInited())
        return;
    int index = args.at(0).toInt();
    int count = args.at(1).toInt();
    if (orvane::KUIBmpMC* shown = star(index))
        shown->gotoAndPlay(WON_STAR_FRAME);
    // Each call sets at most one timeout, carrying the next index and the same count. With a count
    // of 3, the call for star 3 finds 4 <= 3 false and ends the chain. A star missing from the
    // layout doesn't break it.
    if (index + 1 <= count)
        orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &BattleOverWindow::payStar),
                                                     STAR_INTERVAL, index + 1, count);
}

bool BattleOverWindow::hasReviveItem() const {
    rt::Ref<BagModel> bag = bagModel.lock();
    // No bag, no entry and a quantity of 0 all count as having no item, and the price is then in
    // diamonds.
    rt::Ref<BagItemVO> item = bag ? bag->getBagItemVOByCID(IDType::REVIVE_ITEM) : nullptr;
    return item && item->qty > 0;
}

std::string BattleOverWindow::reviveCostText() const {
    if (hasReviveItem()) {
        // hasReviveItem() has just found both the bag and the entry, so neither is checked again.
        // Keep this lookup behind that test.
        rt::Ref<BagItemVO> item = bagModel.lock()->getBagItemVOByCID(IDType::REVIVE_ITEM);
        return Language::getDisplayText(LangKeyWords::GE,
                                        {rt::Value(REVIVE_ITEM_COST), rt::Value(item->name)});
    }
    return Language::getDisplayText(
        LangKeyWords::GE,
        {rt::Value(REVIVE_DIAMOND_COST), rt::Value(Language::getDisplayText(LangKeyWords::DIAMOND))});
}

void BattleOverWindow::onClick(rt::MouseEvent& event) {
    // The base handles the click first; after that at most one of the three buttons acts.
    IOSWindow::onClick(event);
    if (hits(bnOK, event))
        confirm();
    else if (hits(bnRevive, event))
        askToRevive();
    else if (hits(bnCancel, event))
        giveUp();
}

void BattleOverWindow::confirm() {
    orvane::MVCCharge::Instance().sendCommand<ExitBattleCommand>();
    hide();
}

// The server decides whether the player can pay; the client only asks.
void BattleOverWindow::askToRevive() {
    orvane::MsgBox::ask(Language::getDisplayText(LangKeyWords::SURE_USE, {rt::Value(reviveCostText())}),
                        Language::getDisplayText(LangKeyWords::SURE_REVIVE), "",
                        orvane::MsgBoxCallback::of(this, &BattleOverWindow::onReviveAnswer));
}

void BattleOverWindow::onReviveAnswer(orvane::MsgBoxEvent& event) {
    // Any other answer changes nothing, and the window stays open for another choice.
    if (event.button() == orvane::MsgBox::YES && battleModel)
        battleModel->revive();
}

void BattleOverWindow::giveUp() {
    // A guided battle restarts without a question. In other battles the player has to confirm, and
    // nothing is sent until onGiveUpAnswer() sees a yes.
    if (inGuidedCampaign()) {
        orvane::MVCCharge::Instance().sendCommand<RookieCampaignTryAgainCommand>();
        return;
    }
    orvane::MsgBox::ask(Language::getDisplayText(LangKeyWords::WANT_EXIT),
                        Language::getDisplayText(LangKeyWords::IMPORTANT), "",
                        orvane::MsgBoxCallback::of(this, &BattleOverWindow::onGiveUpAnswer));
}

void BattleOverWindow::onGiveUpAnswer(orvane::MsgBoxEvent& event) {
    if (event.button() != orvane::MsgBox::YES)
        return;
    // The command is told which type of battle is being left, or 0 when there is no model.
    int kind = battleModel ? battleModel->battleType() : 0;
    orvane::MVCCharge::Instance().sendCommand<CancelBattleWhenFailedCommand>(rt::Value(kind));
}

void BattleOverWindow::releaseView() {
    // Drops a star still waiting for its turn, so that payStar() isn't called for a view being
    // taken down.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &BattleOverWindow::payStar));
    if (winShine)
        winShine->setVisible(false);
    m_campainGuideData.clear();
    BattleRewardsWindow::releaseView();
}

} // namespace game

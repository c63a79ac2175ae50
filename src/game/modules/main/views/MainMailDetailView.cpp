/*
 * Fills a pane with one mail and shows it above the hub, with a dimmer behind it. _initSkin builds
 * the dimmer, centres the skin and configures the reward list; show then moves the skin to the
 * top-bar layer and fills it, and close hides, empties and detaches it. The mail kept in mail_
 * decides whether the button claims or merely closes. rewardCount_ links show to the list's
 * placing function, so it must be current before the list gets its data.
 */
#include "game/modules/main/views/MainMailDetailView.h"

#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/MainEmainItemView.h"
#include "game/modules/main/views/MainMailWindow.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void MainMailDetailView::declare(rt::Describer<MainMailDetailView>& d) {
    d.variable("listReward", &MainMailDetailView::listReward);
    d.variable("txtContent", &MainMailDetailView::txtContent);
    d.variable("txtTitle", &MainMailDetailView::txtTitle);
    d.variable("txtTime", &MainMailDetailView::txtTime);
    d.variable("bnReceive", &MainMailDetailView::bnReceive);
    d.variable("mcSpace", &MainMailDetailView::mcSpace);
    orvane::inject(d, "mainModel", &MainMailDetailView::mainModel);
}

// One to five rewards are centred on the page: x is 275 - 50 * count + 100 * index. Two rewards
// stand at 175 and 275, five run from 25 to 425. Six would begin at -25, left of the page, so
// longer rows start at 0.
int MainMailDetailView::rewardX(int index, int count) {
    if (count >= 1 && count <= MOST_CENTRED)
        return REWARD_PAGE_WIDTH / 2 - REWARD_PITCH / 2 * count + REWARD_PITCH * index;
    return REWARD_PITCH * index;
}

// Turns "12:3,15:1" into the records {cid "12", qty "3"} and {cid "15", qty "1"}; both values stay
// texts. A pair without a colon becomes a cid with an empty qty, and an empty detail gives an
// empty array.
rt::Value MainMailDetailView::rewardsOf(const std::string& detail) {
    std::vector<rt::Value> rewards;
    std::string::size_type start = 0;
    while (start <= detail.size() && !detail.empty()) {
        std::string::size_type end = detail.find(',', start);
        const std::string pair =
            detail.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string::size_type colon = pair.find(':');
        rewards.push_back(
            rt::Value::object()
                .set("cid", pair.substr(0, colon))
                .set("qty", colon == std::string::npos ? std::string() : pair.substr(colon + 1)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return rt::Value::array(std::move(rewards));
}

void MainMailDetailView::_initSkin() {
    BaseComponent::_initSkin();
    // The dimmer must exist before placeOnScreen, which otherwise returns without drawing it.
    drawDimmer();
    placeOnScreen();
    setUpRewardList();
}

void MainMailDetailView::drawDimmer() {
    // The window's modal cover, at the bottom of the pane, over the whole screen around it; the
    // pane stands on the top-bar layer, so the cover keeps it at the screen's centre.
    dimmer_ = IOSWindow::makeModalCover(DIMMER, ScreenCover::Pane::KeptAtTheCentre);
    skin()->addChildAt(dimmer_, 0);
}

// In the middle of the screen, the dimmer over all of it: at the building and at each show (the
// dimmer itself follows a new window size).
void MainMailDetailView::placeOnScreen() {
    skin()->setX(Platform::WIDTH_HALF());
    skin()->setY(Platform::HEIGHT_HALF());
    if (!dimmer_)
        return;
    IOSWindow::drawModalCover(*dimmer_);
}

void MainMailDetailView::setUpRewardList() {
    if (!listReward)
        return;
    listReward->setInitValue(GeneralGoodsItemView::LAYOUT, orvane::rendererOf<GeneralGoodsItemView>());
    listReward->setDirection(orvane::DynamicList::H);
    listReward->rows = 1;
    listReward->columns = REWARD_COLUMNS;
    listReward->pageWidth = REWARD_PAGE_WIDTH;
    listReward->pageHeight = REWARD_PAGE_HEIGHT;
    listReward->itemXSpace = REWARD_SPACE;
    // The function reads rewardCount_ each time the list places an item, not once at set-up, so
    // one installation serves mails with different numbers of rewards.
    listReward->setItemLocationFun([this](int index) {
        return rt::Point{static_cast<double>(rewardX(index, rewardCount_)), 0};
    });
}

void MainMailDetailView::show(const rt::Ref<EmailVO>& mail) {
    // Stored before the checks and before isRewardMail is asked, since that reads mail_ and not
    // the argument. Without a skin the mail is remembered but nothing is shown.
    mail_ = mail;
    if (!skin() || !mail)
        return;
    AvatarTopbarLayer::add(rt::Ref<rt::DisplayObject>(skin()));
    skin()->setVisible(true);
    placeOnScreen();
    if (txtContent)
        txtContent->setText(mail->description);
    if (txtTitle)
        txtTitle->setText(mail->subject);
    if (txtTime)
        txtTime->setText(MainEmainItemView::timeText(mail->send_time));
    const bool reward = isRewardMail();
    if (bnReceive)
        bnReceive->setLabel(reward ? CLAIM_LABEL : CLOSE_LABEL);
    // Any other mail gets an empty array, which clears the rewards of the mail shown before.
    rt::Value rewards = reward ? rewardsOf(mail->type_detail) : rt::Value::array();
    // Set ahead of setDataSource, because the placing function centres the row by this count.
    rewardCount_ = static_cast<int>(rewards.size());
    if (listReward)
        listReward->setDataSource(rewards);
    if (mcSpace)
        mcSpace->setVisible(reward);
}

bool MainMailDetailView::isRewardMail() const {
    return mail_ && mail_->type == MainMailWindow::TYPE_REWARD;
}

// Being visible is not enough: a skin without a parent is on no layer and does not count as shown.
bool MainMailDetailView::isShown() const {
    return skin() && skin()->parent() && skin()->visible();
}

// Leaves mail_ in place, so a caller has to ask isShown as well as mail() to know whether that
// mail is open. A second call finds no parent and removes nothing.
void MainMailDetailView::close() {
    if (!skin())
        return;
    skin()->setVisible(false);
    rewardCount_ = 0;
    if (listReward)
        listReward->setDataSource(rt::Value::array());
    // Off the top-bar layer, and at the first show out of the window's body where it was built.
    if (rt::DisplayObjectContainer* holder = skin()->parent())
        holder->removeChild(*skin());
}

void MainMailDetailView::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    if (event.type() != rt::MouseEvent::CLICK)
        return;
    // The exact target is compared, so a click that lands on another part of the pane, such as its
    // text, does nothing.
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (bnReceive && target == bnReceive.get())
        onReceive();
    else if (target == dimmer_.get())
        close();
}

void MainMailDetailView::onReceive() {
    // The pane closes at once; the mail leaves the list when the claim's answer arrives.
    if (isRewardMail())
        mainModel->requestEmailGifts(mail_->id);
    close();
}

void MainMailDetailView::_releaseSkin() {
    if (listReward)
        listReward->dispose();
    // Done before the base release, while the skin can still be reached through skin().
    if (skin())
        AvatarTopbarLayer::remove(*skin());
    dimmer_ = nullptr;
    mail_ = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game

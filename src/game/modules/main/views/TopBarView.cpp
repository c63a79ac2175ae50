/*
 * Keeps three counts on screen in step with the role model. Bindings call the update methods when
 * a model value changes, while show() and a role change rewrite all three counts through
 * fullUpdate(). In both paths riseTest() runs before the matching write method, because the text
 * on screen is the only record of the previous value. A click on either add button opens the shop.
 */
#include "game/modules/main/views/TopBarView.h"

#include <cstdlib>

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/components/BlingTipEffect.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/shop/ShopModule.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace game {

void TopBarView::declare(rt::Describer<TopBarView>& d) {
    using Self = TopBarView;
    // The fields are declared in groups of one type, since the entries of one loop must share a
    // member-pointer type.
    for (auto [name, member] : {std::pair{"txtGold", &Self::txtGold},
                                {"txtCurrency", &Self::txtCurrency},
                                {"txtEnergy", &Self::txtEnergy}})
        d.variable(name, member);
    for (auto [name, member] : {std::pair{"mcGold", &Self::mcGold},
                                {"mcCurrency", &Self::mcCurrency},
                                {"mcEnergy", &Self::mcEnergy}})
        d.variable(name, member);
    for (auto [name, member] : {std::pair{"mcIncreaseCoins", &Self::mcIncreaseCoins},
                                {"mcIncreaseDiamond", &Self::mcIncreaseDiamond},
                                {"mcIncreaseEnergy", &Self::mcIncreaseEnergy}})
        d.variable(name, member);
    d.variable("bnAddGlod", &Self::bnAddGlod);
    d.variable("bnAddEnergy", &Self::bnAddEnergy);
    orvane::inject(d, "croleEXPRuleDB", &Self::croleEXPRuleDB);
    // A new role refreshes the whole bar; the three bindings below it each touch a single count.
    orvane::binding<MainModel>(d, "currentRoleVO", "onRoleUpdate", &Self::onRoleUpdate);
    orvane::binding<MainModel>(d, "coins", "updateCoins", &Self::updateCoins);
    orvane::binding<MainModel>(d, "diamond", "updateDiamond", &Self::updateDiamond);
    orvane::binding<MainModel>(d, "energy", "updateEnergy", &Self::updateEnergy);
}

void TopBarView::_initSkin() {
    HubComponent::_initSkin();
    for (auto [clip, frame] :
         {std::pair{mcGold, GOLD_FRAME}, {mcCurrency, DIAMOND_FRAME}, {mcEnergy, ENERGY_FRAME}})
        if (clip)
            clip->gotoAndStop(frame);
    // A bar that is already visible when its skin arrives is filled at once; a hidden one waits
    // for show().
    if (visible())
        show();
}

void TopBarView::_releaseSkin() {
    HubComponent::_releaseSkin();
}

void TopBarView::show() {
    setVisible(true);
    fullUpdate();
}

// Does nothing until a role is loaded, which also leaves valuesShown_ false, so the first real
// fill still counts as the first.
void TopBarView::fullUpdate() {
    rt::Ref<MainModel> model = mainModel.lock();
    if (!model || !model->currentRoleVO())
        return;
    // On the first fill the texts hold no earlier count to compare with, so the rise test is
    // skipped and nothing glitters.
    if (valuesShown_) {
        riseTest(txtGold, mcIncreaseCoins, model->coins());
        riseTest(txtCurrency, mcIncreaseDiamond, model->diamond());
        riseTest(txtEnergy, mcIncreaseEnergy, model->energy());
    }
    valuesShown_ = true;
    writeCoins();
    writeDiamond();
    writeEnergy();
}

// Compares the new value with the number still on screen, so it must be called before the text is
// rewritten; afterwards both would be equal and the effect would never show. A fall or an
// unchanged count shows nothing.
void TopBarView::riseTest(const rt::Ref<rt::TextField>& text, const rt::Ref<BlingTipEffect>& effect,
                          int value) const {
    if (!text || !effect || !visible())
        return;
    // The count the text begins with; energy goes on with its cap.
    if (value > std::atoi(text->text().c_str()))
        effect->show();
}

void TopBarView::writeCoins() {
    if (rt::Ref<MainModel> model = mainModel.lock(); model && txtGold)
        txtGold->setText(std::to_string(model->coins()));
}

void TopBarView::writeDiamond() {
    if (rt::Ref<MainModel> model = mainModel.lock(); model && txtCurrency)
        txtCurrency->setText(std::to_string(model->diamond()));
}

// Writes the energy and the cap of the role's level, such as "35 / 60". Without a rule for that
// level the cap is written as 0, giving "35 / 0". The number must stay in front of the separator,
// because riseTest() reads it back from there.
void TopBarView::writeEnergy() {
    rt::Ref<MainModel> model = mainModel.lock();
    if (!model || !txtEnergy || !model->currentRoleVO())
        return;
    rt::Ref<CRoleExperienceLevelRuleDBModel> rules = croleEXPRuleDB.lock();
    rt::Ref<CRoleExperienceLevelRuleVo> rule =
        rules ? rules->getCRoleExperienceLevelRuleVo(model->currentRoleVO()->level) : nullptr;
    txtEnergy->setText(std::to_string(model->energy()) + ENERGY_SEPARATOR +
                       std::to_string(rule ? rule->maxEnergy : 0));
}

// The model can change before the bar has a skin; the value is then picked up when the bar is next
// shown.
void TopBarView::onRoleUpdate() {
    if (skin())
        fullUpdate();
}

void TopBarView::updateCoins() {
    rt::Ref<MainModel> model = mainModel.lock();
    if (!skin() || !model || !model->currentRoleVO())
        return;
    riseTest(txtGold, mcIncreaseCoins, model->coins());
    writeCoins();
}

void TopBarView::updateDiamond() {
    rt::Ref<MainModel> model = mainModel.lock();
    // Diamonds are tested against the user record, where coins and energy are tested against the
    // current role.
    if (!skin() || !model || !model->userVO())
        return;
    riseTest(txtCurrency, mcIncreaseDiamond, model->diamond());
    writeDiamond();
}

void TopBarView::updateEnergy() {
    rt::Ref<MainModel> model = mainModel.lock();
    if (!skin() || !model || !model->currentRoleVO())
        return;
    riseTest(txtEnergy, mcIncreaseEnergy, model->energy());
    writeEnergy();
}

void TopBarView::_onMouseEvent(rt::MouseEvent& event) {
    HubComponent::_onMouseEvent(event);
    // Both buttons lead to the same shop opening, whichever count the player wanted more of.
    if (event.type() == rt::MouseEvent::CLICK && (hits(bnAddGlod, event) || hits(bnAddEnergy, event)))
        openShop();
}

void TopBarView::openShop() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<ShopModule>()));
}

} // namespace game

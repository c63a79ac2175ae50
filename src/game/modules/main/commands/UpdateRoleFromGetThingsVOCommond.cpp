/*
 * Applies a GetThingsVO to the models: role record, free diamonds, bag items and diamond balance,
 * in that order. Some fields replace what the model holds while others are added to it, so
 * applying the same grant twice would count the added ones twice.
 */
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"

namespace game {

void UpdateRoleFromGetThingsVOCommond::declare(rt::Describer<UpdateRoleFromGetThingsVOCommond>& d) {
    orvane::inject(d, "mainModel", &UpdateRoleFromGetThingsVOCommond::mainModel);
    orvane::inject(d, "bagModel", &UpdateRoleFromGetThingsVOCommond::bagModel);
}

void UpdateRoleFromGetThingsVOCommond::execute(const rt::Value& data) {
    rt::Ref<GetThingsVO> things = data.as<GetThingsVO>();
    rt::Ref<MainModel> model = mainModel.lock();
    // Without a grant or a main model nothing is applied, not even the bag items; a missing bag
    // skips only the items.
    if (things && model) {
        applyRole(*model, *things);
        applyFreeDiamonds(*model, *things);
        if (rt::Ref<BagModel> bag = bagModel.lock())
            bag->addBagItems(things->bagItemsList);
        applyDiamonds(*model, *things);
    }
    SimpleCommand::execute(data);
}

void UpdateRoleFromGetThingsVOCommond::applyRole(MainModel& model, const GetThingsVO& things) {
    // The role's coins come with the role record, not with roleCoins.
    if (things.roleVO)
        model.setCurrentRoleVO(things.roleVO);
}

// This value is a new total that overwrites the old one, also when it is 0, unlike userDiamonds
// below.
void UpdateRoleFromGetThingsVOCommond::applyFreeDiamonds(MainModel& model, const GetThingsVO& things) {
    if (model.userVO())
        model.userVO()->svipRechargeFreediamond = things.svipRechargeFreediamond;
}

// userDiamonds is a difference: a balance of 100 and a value of 30 give 130. Zero leaves the
// balance untouched and setDiamond uncalled.
void UpdateRoleFromGetThingsVOCommond::applyDiamonds(MainModel& model, const GetThingsVO& things) {
    if (things.userDiamonds != 0)
        model.setDiamond(model.diamond() + things.userDiamonds);
}

} // namespace game

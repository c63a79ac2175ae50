#pragma once
// The one way in which what the server grants is applied: the role after the gain, the free
// super-VIP diamonds, the items that join the bag and the change of the user's diamonds. Every
// answer that grants things (mail and login gifts, task rewards, purchases, battle results, digs,
// event gifts, a released beast) sends it with its GetThingsVO.

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class UpdateRoleFromGetThingsVOCommond : public orvane::SimpleCommand {
    RT_CLASS(UpdateRoleFromGetThingsVOCommond, orvane::SimpleCommand, "game.modules.main.commands")

public:
    rt::Weak<MainModel> mainModel;
    rt::Weak<BagModel> bagModel;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<UpdateRoleFromGetThingsVOCommond>& d);

private:
    void applyRole(MainModel& model, const GetThingsVO& things);
    void applyFreeDiamonds(MainModel& model, const GetThingsVO& things);
    void applyDiamonds(MainModel& model, const GetThingsVO& things);
};

} // namespace game

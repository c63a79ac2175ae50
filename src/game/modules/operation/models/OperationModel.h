#pragma once
// The claims of the event windows: the first-recharge gift, the super-VIP's egg, weapon and free
// diamonds, and the super-VIP's daily gift (a dig of its own kind). The server decides whether a
// gift may be claimed; a granted claim is applied, told with a bubble, and the hub's marks and
// the super-VIP window are worked out again.

#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class OperationModel : public orvane::BaseModel {
    RT_CLASS(OperationModel, orvane::BaseModel, "game.modules.operation.models")

public:
    /// The kinds of the super-VIP's gifts.
    static constexpr int SVIP_EGG = 1;
    static constexpr int SVIP_WEAPON = 2;
    static constexpr int SVIP_DIAMOND = 3;
    /// The dig kind of the super-VIP's daily gift.
    static constexpr int SVIP_DAILY_DIG = 7;
    static constexpr int LANG_CLAIMED = 890681;
    /// The user's mark of a claimed first-recharge gift.
    static constexpr int FIRST_RECHARGE_TAKEN = 2;

    void requestFirstRechargeGifts();
    void requestGetSvipGifts(int kind);
    void requestSVIPDailyGifts();

private:
    void onFirstRechargeAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onSvipGiftAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onSvipDailyAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void send(std::string_view command, rt::Value request,
              void (OperationModel::*onAnswer)(const rt::Ref<HTTPResponseVO>&));
    void tellClaimed();
};

} // namespace game

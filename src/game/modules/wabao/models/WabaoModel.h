#pragma once
// The dig: the client sends the kind of dig and the server decides everything else (whether a
// free dig is due, the price, what is found). A granted dig is applied to the role and the bag,
// its finds are revealed, and the hub's digging mark is worked out again.

#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class WabaoModel : public orvane::BaseModel {
    RT_CLASS(WabaoModel, orvane::BaseModel, "game.modules.wabao.models")

public:
    // The kinds of dig of the request.
    static constexpr int GOLD_FREE = 1;
    static constexpr int GOLD_PAID = 2;
    static constexpr int GOLD_TEN = 3;
    static constexpr int DIAMOND_FREE = 4;
    static constexpr int DIAMOND_PAID = 5;
    static constexpr int DIAMOND_TEN = 6;

    /// Sends the dig of that kind.
    void requestWa(int kind);

private:
    void onDigAnswer(const rt::Ref<HTTPResponseVO>& answer);
};

} // namespace game

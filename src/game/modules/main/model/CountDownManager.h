#pragma once
// Works out when each offer of the hub's left column becomes ready (the login gift, gold and
// diamond digging, hero training, the super-VIP gift), from the role and user records and the
// server clock: what is ready lights at once, what is still to come arms a one-shot time-out of
// game time, and unread mail is asked for every ten minutes. A time-out that still waits keeps
// its first schedule: a later refresh does not move it.

#include <string_view>

#include "game/modules/main/model/MainModel.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class CountDownManager : public orvane::BaseModel {
    RT_CLASS(CountDownManager, orvane::BaseModel, "game.modules.main.model")

public:
    /// Gold may be dug again this long after the last dig.
    static constexpr double GOLD_DIGGING_WAIT = 10 * 60 * 1000;
    /// Gold may be dug at most this many times a day.
    static constexpr int GOLD_DIGS_A_DAY = 10;
    /// Diamonds may be dug again this long after the last dig.
    static constexpr double DIAMOND_DIGGING_WAIT = 24 * 60 * 60 * 1000;
    /// Hero training opens at this level, and may be done again this long after the last.
    static constexpr int HERO_TRAINING_LEVEL = 15;
    static constexpr double HERO_TRAINING_WAIT = 10 * 60 * 1000;
    /// The period of the question for unread mail.
    static constexpr std::uint32_t MAIL_POLL_PERIOD = 10 * 60 * 1000;
    /// The user's first-recharge gift waits to be claimed.
    static constexpr int FIRST_RECHARGE_CLAIMABLE = 1;

    rt::Weak<MainModel> mainModel;

    /// Computes every count-down and light again.
    void refresh();

    /// The milliseconds that the last refresh found left, 0 for an offer that is ready.
    double goldRemaining() const { return goldRemaining_; }
    double diamondRemaining() const { return diamondRemaining_; }
    bool pollingMail() const;

    /// Ends the mail polling.
    void dispose() override;

    static void declare(rt::Describer<CountDownManager>& d);

private:
    void countLoginGift(const MainModel& model, double now);
    void countGoldDigging(const RoleVO& role, double now);
    void countDiamondDigging(const RoleVO& role, double now);
    void countHeroTraining(const RoleVO& role, double now);
    void restartMailPolling();
    void lightFirstRecharge(const UserVO& user);
    void countSvipGift(const UserVO& user, const RoleVO& role, double now);

    /// Lights the key now when nothing remains, otherwise when the time-out of the handler ends.
    void lightOrArm(std::string_view key, double remaining, const orvane::Handler& due);
    void light(std::string_view key);

    void onLoginDue(const orvane::Arguments& args);
    void onGoldDue(const orvane::Arguments& args);
    void onDiamondDue(const orvane::Arguments& args);
    void onHeroDue(const orvane::Arguments& args);
    void onSvipDue(const orvane::Arguments& args);
    void onMailPoll(const orvane::Arguments& args);
    void onUnreadMailCount(const rt::Ref<HTTPResponseVO>& response);
    void stopMailPolling();

    double loginRemaining_ = 0;
    double goldRemaining_ = 0;
    double diamondRemaining_ = 0;
    double heroRemaining_ = 0;
    double svipRemaining_ = 0;
    rt::Ref<orvane::GTimer> mailTimer_;
};

} // namespace game

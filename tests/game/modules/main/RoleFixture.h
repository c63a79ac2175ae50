/*
 * Runs MainModel with no real server: SetUp fills the tables, then fetches the watcher and the
 * model from the MVC registry, so changes a test makes to the model come back as counts and value
 * lists in the watcher. Requests are matched by command name against the replies a test has
 * stored, and sent() counts them with the same match. Derived fixtures extend SetUp and
 * tearDownService and have to call these versions too, because the model, the watcher and the tip
 * layer exist only between the two.
 */
#pragma once
// The role model in a headless game that talks to a gateway in the test: a few rows of the tables
// it reads, role and user records to fill it with, an answering gateway by command, and a
// registry object bound to its pushed properties that counts what it hears.

#include <map>
#include <string>
#include <vector>

#include "game/common/components/QBubbleText.h"
#include "game/common/windows/GWindow.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/kui/KUIManager.h"
#include "tests/game/service/ServiceFixture.h"

namespace game::test {

/// Hears the pushes of the role model.
struct RoleWatcher : orvane::BaseModel {
    RT_CLASS(RoleWatcher, orvane::BaseModel, "test.main")

public:
    // Each list keeps the pushed values in order of arrival, so a value pushed twice appears
    // twice; roles and mailLists count pushes and drop what they carried.
    std::vector<int> energies;
    std::vector<int> diamonds;
    std::vector<int> coins;
    std::vector<int> loginRewards;
    int roles = 0;
    int mailLists = 0;

    void onRole(rt::Ref<RoleVO>) { ++roles; }
    void onEnergy(int value) { energies.push_back(value); }
    void onDiamond(int value) { diamonds.push_back(value); }
    void onCoins(int value) { coins.push_back(value); }
    void onLoginReward(int value) { loginRewards.push_back(value); }
    void onMails(rt::Value) { ++mailLists; }

    // Ties a property of MainModel, given by name as a string, to one handler here. A property
    // renamed in the model has to be renamed in this list as well.
    static void declare(rt::Describer<RoleWatcher>& d) {
        orvane::binding<MainModel>(d, "currentRoleVO", "onRole", &RoleWatcher::onRole);
        orvane::binding<MainModel>(d, "energy", "onEnergy", &RoleWatcher::onEnergy);
        orvane::binding<MainModel>(d, "diamond", "onDiamond", &RoleWatcher::onDiamond);
        orvane::binding<MainModel>(d, "coins", "onCoins", &RoleWatcher::onCoins);
        orvane::binding<MainModel>(d, "loginRewardIndex", "onLoginReward", &RoleWatcher::onLoginReward);
        orvane::binding<MainModel>(d, "mails", "onMails", &RoleWatcher::onMails);
    }
};

class RoleFixture : public ServiceFixture {
protected:
    // Stands in each level row of both fixtures, so the energy cap is 50 at whichever level a test
    // picks from them.
    static constexpr int MAX_ENERGY = 50;
    // Key of the one unit row and the cunitId of role(). The row's key is also written out as the
    // string "100001", so the two change together.
    static constexpr int WARRIOR = 100001;
    // 24 frames a second, about 41.67 ms each. play() cuts the quotient and adds one: play(100)
    // gives 2.4, cut to 2, plus 1, so 3 frames or 125 ms pass, and at least one frame runs even
    // for 0.
    static constexpr double FRAME_MS = 1000.0 / 24;

    void SetUp() override {
        IOSWindow::MODAL_BMPD(); // made once, and kept for the whole run
        ServiceFixture::SetUp();
        HTTPSevice::Instance().setHttpHost(GATEWAY);
        HTTPSevice::Instance().setVersion("v1.0.0");
        tips = rt::make<rt::Sprite>();
        host().stage().addChild(tips);
        orvane::TipManager::INIT(tips);
        // The tables come before the model, so their rows are in place for whatever it looks up.
        loadRoleTables();
        // The watcher is fetched first, so it is already registered when the model starts to push.
        watcher = orvane::MVCCharge::Instance().fetchSingleton<RoleWatcher>();
        model = orvane::MVCCharge::Instance().fetchSingleton<MainModel>();
        // Looks into replies at the time of the request, so a test can change an answer between
        // two calls. The dot and the suffix make the name match whole: "login" answers
        // ".loginResponder" but not ".reloginResponder". A command with no entry yields nullopt.
        answer = [this](const Received& r) -> std::optional<rt::HttpResponse> {
            for (const auto& [command, reply] : replies)
                if (r.method.find("." + command + "Responder") != std::string::npos)
                    return reply;
            return std::nullopt;
        };
    }
    void tearDownService() override {
        // The fixture lets go of its own references before the registry is disposed.
        model = nullptr;
        watcher = nullptr;
        replies.clear();
        QBubbleText::clearAll();
        orvane::TipManager::clearAll();
        orvane::MVCCharge::Instance().dispose();
        GWindow::clearAll();
        // Here and below, existence is asked first, so a manager that the test never used is left
        // alone.
        if (orvane::BmpPlayer* player = orvane::BmpPlayer::existing())
            player->dispose();
        if (orvane::KUIManager::exists())
            orvane::KUIManager::Instance().dispose();
        tips = nullptr;
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
    }

    void loadRoleTables() {
        fillTable<CLanguageDBModel>(table({
            {"890023", record({{"id", 890023}, {"zh_cn", "重要提示"}})},
            {"890945", record({{"id", 890945}, {"zh_cn", "心跳已停止"}})},
            {"890681", record({{"id", 890681}, {"zh_cn", "领取成功！"}})},
            {"890934", record({{"id", 890934}, {"zh_cn", "[$_var0$]购得[$_var1$]"}})},
            {"890952", record({{"id", 890952}, {"zh_cn", "新技能：[$_var0$]|升级"}})},
            {"891001", record({{"id", 891001}, {"zh_cn", "狂战士"}})},
            {"891202", record({{"id", 891202}, {"zh_cn", "旋风斩"}})},
            {"891203", record({{"id", 891203}, {"zh_cn", "裂地击"}})},
            {"891204", record({{"id", 891204}, {"zh_cn", "战吼"}})},
            {"891401", record({{"id", 891401}, {"zh_cn", "体力药水"}})},
            {"900077", record({{"id", 900077}, {"zh_cn", "活动开始了"}})},
        }));
        // Only levels 5, 6 and 8 have a rule row here; a test at another level brings its own row,
        // as HubTest does.
        fillTable<CRoleExperienceLevelRuleDBModel>(table({
            {"5", record({{"maxEnergy", MAX_ENERGY}})},
            {"6", record({{"maxEnergy", MAX_ENERGY}})},
            {"8", record({{"maxEnergy", MAX_ENERGY}})},
        }));
        // Names are reached through the language table: skill 200002 points to 891202, whose text
        // is 旋风斩. Going from level 5 to 6 reaches one unlock level, and from 6 to 8 reaches that
        // of two skills at once.
        fillTable<CSkillDBModel>(table({
            {"200001", record({{"id", 200001}, {"name_lang_id", 891201}, {"unlockLevel", 1}})},
            {"200002", record({{"id", 200002}, {"name_lang_id", 891202}, {"unlockLevel", 8}})},
            {"200003", record({{"id", 200003}, {"name_lang_id", 891203}, {"unlockLevel", 8}})},
            {"200004", record({{"id", 200004}, {"name_lang_id", 891204}, {"unlockLevel", 6}})},
        }));
        fillTable<CUnitDBModel>(table({{"100001", record({{"id", WARRIOR}, {"name_lang_id", 891001}})}}));
        fillTable<CStoreGoodsDBModel>(
            table({{"300001", record({{"id", 300001}, {"name_lang_id", 891401}})}}));
    }

    static rt::Ref<SkillVO> skill(int id, int cid, int beastId = 0) {
        auto s = rt::make<SkillVO>();
        s->id = id;
        s->cid = cid;
        s->beastId = beastId;
        return s;
    }
    // Gives the role all four skills whatever its level, so the unlock levels come from the table
    // and not from this list. Fields not set here, such as maxLevel, exp and name, keep the
    // defaults of RoleVO until a test sets them.
    static rt::Ref<RoleVO> role(int level, int energy, int span = 100) {
        auto r = rt::make<RoleVO>();
        r->id = 7;
        r->cunitId = WARRIOR;
        r->level = level;
        r->energy = energy;
        r->energyRecoverTimeSpan = span;
        r->coins = 1000;
        r->skills =
            rt::Value::array({skill(1, 200001), skill(2, 200002), skill(3, 200003), skill(4, 200004)});
        return r;
    }
    static rt::Ref<UserVO> user(int diamond) {
        auto u = rt::make<UserVO>();
        u->diamond = diamond;
        return u;
    }
    static rt::Ref<UnitVO> beast(int id, bool inBattle) {
        auto b = rt::make<UnitVO>();
        b->id = id;
        b->inBattle = inBattle;
        return b;
    }

    /// Game time passes in frames, as it does in play.
    void play(double ms) { frames(static_cast<int>(ms / FRAME_MS) + 1); }
    /// The requests of one command that the gateway received.
    int sent(const std::string& command) const {
        // Counts requests that had no entry in replies too, since it reads only what was received.
        int count = 0;
        for (const Received& r : received)
            if (r.method.find("." + command + "Responder") != std::string::npos)
                ++count;
        return count;
    }
    // Records are turned into plain data before they are wrapped. Despite the name, another state
    // can be passed to build a different kind of answer.
    static rt::HttpResponse ok(const rt::Value& data, int state = 0) {
        return envelope(state, rt::toPlain(data));
    }

    // Both are the registry's singletons, the same objects that code under test gets when it
    // fetches these classes.
    rt::Ref<MainModel> model;
    rt::Ref<RoleWatcher> watcher;
    /// Where the gift bubbles rise.
    rt::Ref<rt::Sprite> tips;
    /// The answer to each command by name.
    std::map<std::string, rt::HttpResponse> replies;
};

} // namespace game::test

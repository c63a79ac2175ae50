#include "bench/GameBench.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "bench/ProcessMeasures.h"
#include "bench/ServerProcess.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/scripts/campaign/CampaignBattle.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "game/modules/login/LoginModule.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/ThreadTime.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 768;
constexpr const char* ACCOUNT = "veteran";
constexpr const char* PASSWORD = "s3cretpass";
/// A stage of the first campaign that the veteran has opened and not yet won.
constexpr int STAGE = 900003;
/// The start-up road reaches the login module well within this many frames.
constexpr int START_UP_FRAMES = 24 * 60;
/// How long a wait for a control or an answer may take on the wall clock.
constexpr auto WAIT_AT_MOST = std::chrono::seconds(60);
/// While an answer is awaited, a pause between looks at the network.
constexpr auto ANSWER_PAUSE = std::chrono::microseconds(200);
/// The login screen is idle after its cover's fixed wait and its sliding in.
constexpr int LOGIN_IDLE_FRAMES = 24 * 4;
/// Frames that let a screen settle after it has come.
constexpr int SETTLE_FRAMES = 60;
/// The opening plot, Ready-GO and first steps of a stage take less than this.
constexpr int OPENING_FRAMES = 24 * 60;
/// A plot line is passed this often.
constexpr int PLOT_TAP_FRAMES = 12;
/// A wave of the game calls at most this many enemies in one frame.
constexpr int CALLED_A_FRAME = 8;
/// Enemies come in this far inside the current wave's battle area.
constexpr int CALL_MARGIN = 120;

orvane::MVCCharge& registry() {
    return orvane::MVCCharge::Instance();
}

bool loginStarted() {
    orvane::ModuleLocator& modules = orvane::OrvaneFactory::moduleLocator();
    return modules.hasModule(rt::classInfo<game::LoginModule>()) &&
           modules.fetchModule<game::LoginModule>()->isStarted();
}

} // namespace

GameBench::GameBench(const std::filesystem::path& content, std::uint64_t seed)
    : server_(std::make_unique<ServerProcess>(content)), bare_(WIDTH, HEIGHT),
      placing_(static_cast<std::mt19937::result_type>(seed)) {
    drive::Driver::Options options;
    options.content = content;
    options.gateway = server_->gateway();
    options.seed = seed;
    options.width = WIDTH;
    options.height = HEIGHT;
    driver_ = std::make_unique<drive::Driver>(options);
}

GameBench::~GameBench() {
    driver_.reset();
    server_.reset();
}

double GameBench::startUp() {
    for (int i = 0; i < START_UP_FRAMES; ++i) {
        driver_->host().frames(1);
        if (loginStarted())
            return millisSinceProcessStart();
    }
    throw std::runtime_error("the login module did not start");
}

void GameBench::reachTheLoginScreen() {
    waitFor("KUI_LoginUI.bnOK");
    frames(LOGIN_IDLE_FRAMES);
}

// No frame runs while the server has an answer to give: each answer comes in between the same two
// frames on every run, however fast the server is, and so the battle plays the same each time.
void GameBench::settle() {
    rt::HeadlessHost& host = driver_->host();
    auto until = std::chrono::steady_clock::now() + WAIT_AT_MOST;
    while (host.transport().busy()) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("the server did not answer");
        host.idleTurn();
        std::this_thread::sleep_for(ANSWER_PAUSE);
    }
}

void GameBench::frames(int count) {
    for (int i = 0; i < count; ++i) {
        settle();
        driver_->frames(1);
    }
}

void GameBench::waitFor(const std::string& name) {
    auto until = std::chrono::steady_clock::now() + WAIT_AT_MOST;
    while (!driver_->find(name)) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("no " + name + " came");
        frames(1);
    }
}

void GameBench::enterTheBattle() {
    if (!server_->ready())
        throw std::runtime_error("the practice server did not start");
    driver_->tap("KUI_LoginUI.txtName");
    driver_->run(std::string("type ") + ACCOUNT);
    driver_->tap("KUI_LoginUI.txtPswd");
    driver_->run(std::string("type ") + PASSWORD);
    driver_->tap("KUI_LoginUI.bnOK");
    waitFor("KUI_RoleListUI.bnStart");
    frames(SETTLE_FRAMES);
    driver_->tap("KUI_RoleListUI.bnStart");
    waitFor("bnSetting");
    frames(SETTLE_FRAMES);
    openTheCampaignMap();
    startTheStage();
    collectEnemyKinds();
}

void GameBench::openTheCampaignMap() {
    driver_->tap("bnCampaign");
    auto until = std::chrono::steady_clock::now() + WAIT_AT_MOST;
    while (!(registry().hasSingleton<game::CampaignWindow>() &&
             registry().fetchView<game::CampaignWindow>()->listFirstItemCreated())) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("the campaign map did not open");
        frames(1);
    }
    frames(SETTLE_FRAMES);
}

void GameBench::startTheStage() {
    rt::Ref<game::CampaignStageItem> marker = game::CampaignStageItem::getItem(STAGE);
    if (!marker)
        throw std::runtime_error("no marker of the stage on the campaign map");
    rt::Rectangle bounds = marker->skin()->getBounds(nullptr);
    driver_->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    waitFor("bnStart");
    frames(SETTLE_FRAMES / 3);
    driver_->tap("bnStart");
    for (int i = 0; i < OPENING_FRAMES; ++i) {
        game::CampaignBattle* battle = control();
        if (battle && battle->state() == game::CampaignBattle::STATE_FIGHTING) {
            battle->userCamp()->setAutoFighting(true);
            return;
        }
        if (registry().hasSingleton<game::BattlePlotDialogWindow>() && i % PLOT_TAP_FRAMES == 0) {
            game::BattlePlotDialogWindow& plot = *registry().fetchView<game::BattlePlotDialogWindow>();
            if (plot.isShow() && plot.isViewInited() && !plot.waiting())
                driver_->tapAt(WIDTH / 2.0, HEIGHT / 2.5);
        }
        frames(1);
    }
    throw std::runtime_error("the stage's fight did not begin");
}

game::CampaignBattle* GameBench::control() {
    if (!registry().hasSingleton<game::BattleView>())
        return nullptr;
    return dynamic_cast<game::CampaignBattle*>(registry().fetchView<game::BattleView>()->battleCtrl());
}

// Every enemy of every wave of the stage, a pattern for the enemies that the camp calls in.
void GameBench::collectEnemyKinds() {
    game::CampaignBattle* battle = control();
    for (int wave = 0; battle && wave <= battle->maxLevel(); ++wave)
        for (const rt::Ref<game::CampaignUnitVO>& entry : battle->waveUnits(wave))
            if (entry && entry->cwaveVO && !entry->isShowSymbol)
                kinds_.push_back(entry);
    if (kinds_.empty())
        throw std::runtime_error("the stage has no enemies to call");
}

int GameBench::fightersOnTheField() {
    game::CampaignBattle* battle = control();
    if (!battle)
        return 0;
    int count = 0;
    for (const game::BaseCamp* camp : {static_cast<const game::BaseCamp*>(battle->userCamp().get()),
                                       static_cast<const game::BaseCamp*>(battle->botsCamp().get())})
        if (camp)
            for (const rt::Ref<game::Unit>& unit : camp->units())
                if (unit->state() != game::UnitState::DEAD)
                    ++count;
    return count;
}

// An enemy of the kind's stage entry, as the stage file gives it, placed somewhere in the battle
// area of the wave being fought.
rt::Ref<game::CampaignUnitVO> GameBench::enemyLike(const game::CampaignUnitVO& kind) {
    game::CampaignBattle* battle = control();
    std::uniform_int_distribution<int> across(battle->getBattleLeft() + CALL_MARGIN,
                                              battle->getBattleRight() - CALL_MARGIN);
    rt::Value entry = rt::Value::object();
    entry.set("id", kind.cwaveVO->id);
    entry.set("x", across(placing_));
    entry.set("y", kind.y);
    entry.set("face", -1);
    entry.set("level", kind.level);
    entry.set("name", kind.name);
    entry.set("giftRule", kind.giftRule);
    entry.set("giftTimesMin", kind.giftTimesMin);
    entry.set("giftTimesMax", kind.giftTimesMax);
    return registry().fetchModel<game::BattleModel>()->createCampaignUnitVO(entry);
}

// The camp makes the enemies as it makes a wave's, and their AIs start as the fight starts them.
void GameBench::callEnemies(int count) {
    game::CampaignBattle* battle = control();
    std::vector<rt::Ref<game::CampaignUnitVO>> wave;
    for (int i = 0; i < count; ++i)
        wave.push_back(enemyLike(*kinds_[nextKind_++ % kinds_.size()]));
    const rt::Ref<game::BotsCamp>& camp = battle->botsCamp();
    std::size_t before = camp->units().size();
    camp->createWaveUnits(wave);
    std::vector<rt::Ref<game::Unit>> called(camp->units().begin() + static_cast<std::ptrdiff_t>(before),
                                            camp->units().end());
    for (const rt::Ref<game::Unit>& unit : called)
        if (unit->ctrlAI())
            unit->ctrlAI()->startUp();
}

bool GameBench::fight(int fighters, int frameCount, Stretch& into, bool bare) {
    for (int i = 0; i < frameCount; ++i) {
        game::CampaignBattle* battle = control();
        if (!battle || battle->state() != game::CampaignBattle::STATE_FIGHTING)
            return false;
        // A wave's enemies are made inside a frame of the game, so their making counts with it.
        double calling = rt::threadMillis();
        int missing = fighters - fightersOnTheField();
        if (missing > 0)
            callEnemies(std::min(missing, CALLED_A_FRAME));
        double callMs = rt::threadMillis() - calling;
        frame(into, bare, callMs);
    }
    return true;
}

void GameBench::shot(const std::filesystem::path& file) {
    driver_->shot(file);
}

void GameBench::frame(Stretch& into, bool bare, double extraLogicMs) {
    rt::HeadlessHost& host = driver_->host();
    // An answer that comes in between frames is the game's work as much as the frame's own.
    double answering = rt::threadMillis();
    settle();
    extraLogicMs += rt::threadMillis() - answering;
    host.frames(1);
    const rt::DeviceHost::FrameTimes& took = host.lastFrameTimes();
    into.frameMs.push_back(extraLogicMs + took.logicMs + took.drawMs);
    into.logicMs.push_back(extraLogicMs + took.logicMs);
    if (bare) {
        bare_.collect(host.stage());
        into.bareMs.push_back(bare_.paint());
    }
}

} // namespace bench

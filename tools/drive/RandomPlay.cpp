#include "tools/drive/RandomPlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/BotUnit.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/heroTraining/views/HeroTrainingWindow.h"
#include "game/modules/wudishouxue/views/WudishouxueWindow.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/TouchEvent.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StageSearch.h"

namespace drive {
namespace {

/// The first stage of the first campaign, which the veteran has won and may play again.
constexpr int FIRST_STAGE = 900001;
/// The sign-in's files load from disk; a minute of game time is plenty for the road.
constexpr int ROAD_FRAMES = 24 * 60;
/// A battle's opening: loading its files and units.
constexpr int BATTLE_FRAMES = 24 * 30;
/// How long an answer of the server may take.
constexpr int ANSWER_FRAMES = 24 * 10;
/// Frames after each of the player's steps while leaving a screen: a window's closing, an answer.
constexpr int LEAVE_STEP_FRAMES = 12;
/// A step of fighting a battle to its end, which the auto-fight plays: five seconds.
constexpr int FIGHT_STEP_FRAMES = 24 * 5;
/// Steps of fighting on that leaving a screen may take besides its own: ten minutes of the game,
/// as a new role's auto-fight takes minutes over its first stages.
constexpr int FIGHT_MINUTES = 10;
constexpr int FIGHT_STEPS = FIGHT_MINUTES * 60 * 24 / FIGHT_STEP_FRAMES;
/// How near the role must stand to an enemy, along the field, for its attack to reach it, and a
/// step of walking up to one: a second.
constexpr double ATTACK_REACH = 120;
/// How near across the field's depth: an attack's box is flat.
constexpr double DEPTH_REACH = 30;
constexpr int WALK_STEP_FRAMES = 24;
/// Where a tap at the screen's edge lands: this far from the left, half-way down.
constexpr double EDGE_TAP_X = 8;
/// What counts as large among the things that take presses: a list, a pane, the stick's corner.
constexpr double LARGE_WIDTH = 120;
constexpr double LARGE_HEIGHT = 80;
/// The stick's corner: the left half of the lowest pixels of the stage.
constexpr int STICK_CORNER_HEIGHT = 300;
/// Events on the sign-in screens after which the player signs in again.
constexpr int SIGN_IN_PATIENCE = 30;

/// The sizes a window of the game is played at, and small odd ones; all lie on their side, as
/// the game is played.
constexpr std::array<std::pair<int, int>, 8> WINDOW_SIZES{
    {{1280, 768}, {1024, 768}, {2340, 1080}, {800, 480}, {640, 360}, {1001, 577}, {960, 540}, {1366, 700}}};
/// Keys at most that clear a field of the sign-in, each way from the caret: typing in play may
/// have filled it with several texts.
constexpr int CLEARING_KEYS = 400;
/// Tries at a new role's name: a random name may be taken already.
constexpr int NAME_TRIES = 5;

/// The player's means of leaving, tried in this order: what answers a box first, then what closes
/// a pane or a window (a mail's pane closes by its one button), then the battle's exit, and last
/// the cancel of a box or of a lost battle's result: its giving up, or a guided battle's only way
/// on, fighting again.
constexpr std::array<const char*, 12> LEAVE_NAMES{"bnOK",    "bnOk",          "bnYes",        "bnReceive",
                                                  "bnClose", "bnCloseWindow", "bnQuitWindow", "bnExit",
                                                  "bnBack",  "bnReturn",      "bnQuit",       "bnCancel"};

/// Buttons of the hub: while one of them takes a press, the hub stands with nothing over it.
constexpr std::array<const char*, 6> HUB_BUTTONS{"bnSetting", "bnCampaign", "bnTask",
                                                 "bnMail",    "bnBag",      "bnArena"};

/// What a player may type: Chinese, letters and digits, marks that markup reads, and long text.
constexpr std::array<const char*, 10> TEXTS{
    "勇者", "来自遥远北方雪原的无名剑客之王",           "veteran", "abc123", "<b>x</b>&amp;", "%s%d{0}",
    "　 ",  "1234567890123456789012345678901234567890", "测试a1",  "😀"};

/// Keys a player presses: arrows and WASD walk, space attacks, Escape is back, letters and more.
constexpr std::array<const char*, 16> KEYS{"left", "right", "up",  "down",     "space", "escape",
                                           "back", "enter", "w",   "a",        "s",     "d",
                                           "j",    "k",     "tab", "backspace"};

bool listensForPresses(const rt::DisplayObject& object) {
    return object.hasEventListener(rt::MouseEvent::CLICK) ||
           object.hasEventListener(rt::MouseEvent::MOUSE_DOWN) ||
           object.hasEventListener(rt::MouseEvent::MOUSE_UP) ||
           object.hasEventListener(rt::TouchEvent::TOUCH_BEGIN);
}

orvane::MVCCharge& registry() {
    return orvane::MVCCharge::Instance();
}

} // namespace

std::optional<RandomPlay::Start> RandomPlay::startNamed(std::string_view name) {
    for (Start start : allStarts())
        if (nameOf(start) == name)
            return start;
    return std::nullopt;
}

std::string_view RandomPlay::nameOf(Start start) {
    switch (start) {
    case Start::Hub: return "hub";
    case Start::Campaign: return "campaign";
    case Start::Cave: return "cave";
    case Start::Training: return "training";
    case Start::Arena: return "arena";
    case Start::Tutorial: return "tutorial";
    }
    return "hub";
}

const std::vector<RandomPlay::Start>& RandomPlay::allStarts() {
    static const std::vector<Start> all{Start::Hub,      Start::Campaign, Start::Cave,
                                        Start::Training, Start::Arena,    Start::Tutorial};
    return all;
}

RandomPlay::RandomPlay(Driver& driver, Options options)
    : driver_(driver), options_(options), random_(options.seed) {}

std::optional<RandomPlay::Find> RandomPlay::play() {
    script_ += fmt::format("# random play: seed {}, {} events from {}\n", options_.seed, options_.events,
                           nameOf(options_.from));
    try {
        goToTheStart();
    } catch (const std::exception& error) {
        return Find{0, fmt::format("on the road to the {}: {}", nameOf(options_.from), error.what())};
    }
    for (played_ = 1; played_ <= options_.events; ++played_) {
        try {
            note(fmt::format("event {}", played_));
            playOneEvent();
            if (played_ % options_.leaveCheckEvery == 0 || played_ == options_.events) {
                note(fmt::format("leaving the screen after event {}", played_));
                if (std::optional<std::string> trapped = leaveToTheHub())
                    return Find{played_, *trapped};
            }
        } catch (const std::exception& error) {
            return Find{played_, error.what()};
        }
    }
    played_ = options_.events;
    return std::nullopt;
}

// ---- the roads ----

void RandomPlay::goToTheStart() {
    switch (options_.from) {
    case Start::Tutorial: enterTheTutorial(); return;
    default: break;
    }
    account_ = VETERAN;
    password_ = VETERANS_PASSWORD;
    signIn(account_, password_);
    signInToTheHub();
    switch (options_.from) {
    case Start::Campaign: enterTheCampaignStage(); break;
    case Start::Cave: enterTheCave(); break;
    case Start::Training: enterTraining(); break;
    case Start::Arena: enterTheArena(); break;
    default: break;
    }
}

void RandomPlay::signIn(const std::string& account, const std::string& password) {
    if (!framesUntilReachable("KUI_LoginUI.bnOK", ROAD_FRAMES))
        throw DriveError("the sign-in did not show");
    line("frames 10");
    // A name remembered from before, or text typed there in play, is cleared first.
    for (const char* field : {"KUI_LoginUI.txtName", "KUI_LoginUI.txtPswd"}) {
        line(fmt::format("tap {}", field));
        clearTheField(field);
        line(fmt::format("type {}", field == std::string_view("KUI_LoginUI.txtName") ? account : password));
    }
    line("tap KUI_LoginUI.bnOK");
}

void RandomPlay::clearTheField(const std::string& field) {
    // The tap leaves the caret where it landed, with text on either side of it: what stands
    // before it goes by the backspace, what stands after it by the delete key, as far as the
    // field shows any, and a key that takes nothing more gives way to the other.
    for (const char* key : {"backspace", "delete"}) {
        for (int i = 0; i < CLEARING_KEYS; ++i) {
            const std::size_t before = driver_.text(field).size();
            if (before == 0)
                return;
            line(fmt::format("key {} down", key));
            line(fmt::format("key {} up", key));
            if (driver_.text(field).size() == before)
                break;
        }
    }
}

void RandomPlay::signInToTheHub() {
    int waited = 0;
    for (; waited < ANSWER_FRAMES; ++waited) {
        if (driver_.find("bnRandom") || driver_.find("KUI_RoleListUI.bnStart"))
            break;
        driver_.frames(1);
    }
    line(fmt::format("frames {}", waited));
    if (driver_.find("bnRandom"))
        createARole();
    if (!framesUntilReachable("KUI_RoleListUI.bnStart", ANSWER_FRAMES))
        throw DriveError("the list of roles did not show");
    line("frames 12");
    line("tap KUI_RoleListUI.bnStart");
    atSignInFor_ = 0;
    // A role still in the tutorial (a new one among them: the player may have deleted the old
    // role and made another) begins in its battle, not in the hub.
    if (!framesUntil([this] { return atTheHub() || inABattle(); }, ROAD_FRAMES))
        throw DriveError("neither the hub nor the tutorial's battle showed");
    line("frames 60");
}

void RandomPlay::createARole() {
    line("frames 12");
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        line("tap bnOK");
        int waited = 0;
        for (; waited < ANSWER_FRAMES && !driver_.find("KUI_RoleListUI.bnStart") &&
               orvane::MsgBox::numChildren() == 0;
             ++waited)
            driver_.frames(1);
        line(fmt::format("frames {}", waited));
        if (orvane::MsgBox::numChildren() == 0)
            return;
        // The name is taken, or the class has a role already: the box's OK, and another name of
        // another class, each class in turn.
        note("the name is taken, or the class has a role");
        line("tap bnOK");
        line("frames 12");
        pickAnotherClass(attempt);
        line("tap bnRandom");
        line("frames 12");
    }
    // Every class has a role: back to the list of roles, whose roles the player can start.
    note("no role is made: back to the list of roles");
    line("tap KUI_RoleCreatorUI.bnCancel");
    line("frames 12");
}

void RandomPlay::pickAnotherClass(int attempt) {
    std::vector<rt::DisplayObject*> classes;
    for (int item = 0;; ++item) {
        rt::DisplayObject* found = driver_.find(fmt::format("KUI_RoleCreatorUI.listRoles.item{}.btn", item));
        if (!found)
            break;
        classes.push_back(found);
    }
    if (classes.empty())
        return;
    rt::DisplayObject& pick = *classes[static_cast<std::size_t>(attempt) % classes.size()];
    if (std::optional<std::pair<double, double>> point = reachablePoint(pick)) {
        tapPoint(point->first, point->second);
        line("frames 12");
    }
}

void RandomPlay::enterTheCampaignStage() {
    line("tap bnCampaign");
    line("frames 90");
    rt::Ref<game::CampaignStageItem> marker = game::CampaignStageItem::getItem(FIRST_STAGE);
    if (!marker || !marker->skin())
        throw DriveError("the first stage's marker is missing");
    std::optional<std::pair<double, double>> point = reachablePoint(*marker->skin());
    if (!point)
        throw DriveError("the first stage's marker is covered");
    tapPoint(point->first, point->second);
    line("frames 20");
    line("tap bnStart");
    waitForTheBattle();
}

void RandomPlay::enterTheCave() {
    line("tap bnWudishouxue");
    int waited = 0;
    auto ready = [] {
        if (!registry().hasSingleton<game::WudishouxueWindow>())
            return false;
        auto cave = registry().fetchView<game::WudishouxueWindow>();
        return cave->isShow() && cave->isViewInited() && cave->currentLevel() && cave->bnStart;
    };
    for (; waited < ANSWER_FRAMES && !ready(); ++waited)
        driver_.frames(1);
    line(fmt::format("frames {}", waited));
    if (!ready())
        throw DriveError("the cave did not open");
    line("frames 12");
    auto start = reachablePoint(*registry().fetchView<game::WudishouxueWindow>()->bnStart);
    if (!start)
        throw DriveError("the cave's start is covered");
    tapPoint(start->first, start->second);
    waitForTheBattle();
}

void RandomPlay::enterTraining() {
    line("tap bnHeroTraining");
    auto ready = [] {
        if (!registry().hasSingleton<game::HeroTrainingWindow>())
            return false;
        auto window = registry().fetchView<game::HeroTrainingWindow>();
        return window->isShow() && window->isViewInited() && window->bnStart;
    };
    int waited = 0;
    for (; waited < ANSWER_FRAMES && !ready(); ++waited)
        driver_.frames(1);
    line(fmt::format("frames {}", waited));
    if (!ready())
        throw DriveError("training did not open");
    line("frames 24");
    auto start = reachablePoint(*registry().fetchView<game::HeroTrainingWindow>()->bnStart);
    if (!start)
        throw DriveError("training's start is covered");
    tapPoint(start->first, start->second);
    waitForTheBattle();
}

void RandomPlay::enterTheArena() {
    line("tap bnArena");
    if (!framesUntilReachable("KUI_ArenaUI.bnChallenge", ANSWER_FRAMES))
        throw DriveError("the arena did not open");
    line("frames 24");
    line("tap KUI_ArenaUI.bnChallenge");
    waitForTheBattle();
}

void RandomPlay::enterTheTutorial() {
    account_ = NEWCOMER;
    password_ = NEWCOMERS_PASSWORD;
    signIn(account_, password_);
    signInToTheHub();
    waitForTheBattle();
}

void RandomPlay::waitForTheBattle() {
    if (!framesUntil([this] { return inABattle(); }, BATTLE_FRAMES))
        throw DriveError("the battle did not open");
    line("frames 48");
}

bool RandomPlay::inABattle() {
    return shownBattle() != nullptr;
}

game::BattleView* RandomPlay::shownBattle() {
    // The one on the stage, which the player sees: not the registry's, which a reset replaces
    // while the former battle may still be ending.
    game::BattleView* found = nullptr;
    std::function<void(rt::DisplayObject&)> visit = [&](rt::DisplayObject& object) {
        if (found || !object.visible())
            return;
        if (auto* battle = dynamic_cast<game::BattleView*>(&object); battle && battle->isShow()) {
            found = battle;
            return;
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                visit(*child);
    };
    visit(driver_.host().stage());
    return found;
}

// ---- the events ----

void RandomPlay::playOneEvent() {
    // On the sign-in screens a player who lingers signs in at last.
    atSignInFor_ = atTheSignIn() ? atSignInFor_ + 1 : 0;
    if (atSignInFor_ > SIGN_IN_PATIENCE) {
        note("signing in again");
        // From the sign-in itself, or from the list of roles or the creator that it leads to.
        if (rt::DisplayObject* login = driver_.find("KUI_LoginUI.bnOK"); login && reachablePoint(*login))
            signIn(account_, password_);
        signInToTheHub();
        return;
    }
    struct Kind {
        int weight;
        void (RandomPlay::*play)();
    };
    static constexpr std::array<Kind, 10> KINDS{{{24, &RandomPlay::tapSomethingThatTakesIt},
                                                 {24, &RandomPlay::tapAnywhere},
                                                 {12, &RandomPlay::drag},
                                                 {16, &RandomPlay::pressKey},
                                                 {6, &RandomPlay::typeText},
                                                 {3, &RandomPlay::resizeTheWindow},
                                                 {3, &RandomPlay::loseAndRegainTheFocus},
                                                 {1, &RandomPlay::signOutAndIn},
                                                 {1, &RandomPlay::resetAndSignIn},
                                                 {10, &RandomPlay::framesBetween}}};
    int total = 0;
    for (const Kind& kind : KINDS)
        total += kind.weight;
    int pick = between(0, total - 1);
    for (const Kind& kind : KINDS) {
        if (pick < kind.weight) {
            (this->*kind.play)();
            break;
        }
        pick -= kind.weight;
    }
    framesBetween();
}

void RandomPlay::tapSomethingThatTakesIt() {
    std::vector<rt::DisplayObject*> targets = pressable();
    if (targets.empty())
        return tapAnywhere();
    rt::DisplayObject& target =
        *targets[static_cast<std::size_t>(between(0, static_cast<int>(targets.size()) - 1))];
    note("tap " + pathOf(target));
    rt::Stage& stage = driver_.host().stage();
    rt::Rectangle bounds = target.getBounds(&stage);
    std::uniform_real_distribution<double> along(0.2, 0.8);
    rt::Point window = stage.stageToWindow().transformPoint(
        {bounds.x + bounds.width * along(random_), bounds.y + bounds.height * along(random_)});
    tapPoint(std::round(window.x), std::round(window.y));
}

void RandomPlay::tapAnywhere() {
    rt::Stage& stage = driver_.host().stage();
    tapPoint(between(0, stage.windowWidth() - 1), between(0, stage.windowHeight() - 1));
}

void RandomPlay::drag() {
    rt::Stage& stage = driver_.host().stage();
    double x = between(0, stage.windowWidth() - 1);
    double y = between(0, stage.windowHeight() - 1);
    std::vector<rt::DisplayObject*> targets = draggable();
    if (chance(0.25)) {
        // Where the stick of the city and of the battles takes the finger.
        note("drag in the stick's corner");
        rt::Point corner = stage.stageToWindow().transformPoint(
            {static_cast<double>(between(20, stage.designWidth() / 2)),
             static_cast<double>(stage.designHeight() - between(20, STICK_CORNER_HEIGHT))});
        x = std::round(corner.x);
        y = std::round(corner.y);
    } else if (!targets.empty() && chance(0.6)) {
        rt::DisplayObject& target =
            *targets[static_cast<std::size_t>(between(0, static_cast<int>(targets.size()) - 1))];
        note("drag " + pathOf(target));
        rt::Rectangle bounds = target.getBounds(&stage);
        rt::Point middle =
            stage.stageToWindow().transformPoint({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        x = std::round(middle.x);
        y = std::round(middle.y);
    }
    line(fmt::format("press {} {}", x, y));
    const int moves = between(2, 8);
    const double stepX = between(-120, 120);
    const double stepY = between(-120, 120);
    for (int i = 0; i < moves; ++i) {
        x += stepX + between(-10, 10);
        y += stepY + between(-10, 10);
        line(fmt::format("move {} {}", x, y));
        line(fmt::format("frames {}", between(0, 3)));
    }
    line("release");
}

void RandomPlay::pressKey() {
    const char* key = KEYS[static_cast<std::size_t>(between(0, static_cast<int>(KEYS.size()) - 1))];
    line(fmt::format("key {} down", key));
    // Walking keys are held a while; others are pressed and let go.
    line(fmt::format("frames {}", chance(0.5) ? between(1, 36) : 0));
    line(fmt::format("key {} up", key));
}

void RandomPlay::typeText() {
    line(fmt::format("type {}",
                     TEXTS[static_cast<std::size_t>(between(0, static_cast<int>(TEXTS.size()) - 1))]));
}

void RandomPlay::resizeTheWindow() {
    auto [width, height] =
        WINDOW_SIZES[static_cast<std::size_t>(between(0, static_cast<int>(WINDOW_SIZES.size()) - 1))];
    line(fmt::format("resize {} {}", width, height));
}

void RandomPlay::loseAndRegainTheFocus() {
    line("focus lost");
    line(fmt::format("frames {}", between(0, 48)));
    line("focus gained");
}

void RandomPlay::signOutAndIn() {
    // The relogin button of the hub's settings window, where the player can reach it.
    // A tap where the player sees it: a tutorial step that confines taps to its pointer swallows
    // it, and the settings do not open.
    rt::DisplayObject* settings = driver_.find("bnSetting");
    std::optional<std::pair<double, double>> shown = settings ? reachablePoint(*settings) : std::nullopt;
    if (!shown)
        return;
    note("signing out by the settings");
    tapPoint(shown->first, shown->second);
    line("frames 24");
    rt::DisplayObject* relogin = driver_.find("bnRelogin");
    std::optional<std::pair<double, double>> point = relogin ? reachablePoint(*relogin) : std::nullopt;
    if (!point)
        return;
    tapPoint(point->first, point->second);
    signIn(account_, password_);
    signInToTheHub();
}

void RandomPlay::resetAndSignIn() {
    note("the game starts afresh");
    line("reset");
    signIn(account_, password_);
    signInToTheHub();
}

void RandomPlay::framesBetween() {
    line(fmt::format("frames {}", chance(0.9) ? between(0, 24) : between(24, 120)));
}

// ---- leaving ----

std::optional<std::string> RandomPlay::leaveToTheHub() {
    // How often each means was tried on a screen, the screen told by the means it offers.
    std::map<std::string, int> tried;
    std::string last;
    int fought = 0;
    for (int step = 0; step < LEAVE_STEPS; ++step) {
        if (atTheHubOrSignIn())
            return std::nullopt;
        std::vector<std::pair<std::string, std::pair<double, double>>> means;
        for (const char* name : LEAVE_NAMES)
            for (rt::DisplayObject* object : findAllShown(driver_.host().stage(), name))
                if (std::optional<std::pair<double, double>> point = reachablePoint(*object))
                    means.emplace_back(pathOf(*object), *point);
        // In a tutorial the player follows the pointer first: its step may confine every tap to it.
        if (std::optional<std::pair<double, double>> pointer = guidePointer())
            means.emplace(means.begin(), "the tutorial's pointer", *pointer);
        // A battle without its exit (a guided stage, the tutorial) is left the way it is meant to
        // be: by fighting it to its end, in steps of its own; a fight that does not end leaves the
        // other means.
        if (means.empty() && fought < FIGHT_STEPS && inABattle() && fightOn()) {
            ++fought;
            --step;
            last = "fighting on";
            continue;
        }
        std::string screen;
        for (const auto& [path, point] : means)
            screen += path + ";";
        // After the named means, the back key, a tap in the middle, which passes a box that asks
        // for a tap anywhere (a battle's plot), and a tap at the screen's edge, on the dimmer of a
        // pane that closes on a tap beside it.
        const int attempt = tried[screen]++;
        const std::size_t choice = static_cast<std::size_t>(attempt) % (means.size() + 3);
        rt::Stage& stage = driver_.host().stage();
        if (choice < means.size()) {
            note("leaving by " + means[choice].first);
            tapPoint(means[choice].second.first, means[choice].second.second);
            last = means[choice].first;
        } else if (choice == means.size()) {
            note("leaving by the back key");
            line("key escape down");
            line("key escape up");
            last = "the back key";
        } else if (choice == means.size() + 1) {
            note("leaving by a tap in the middle");
            tapPoint(stage.windowWidth() / 2, stage.windowHeight() / 2);
            last = "a tap in the middle";
        } else {
            note("leaving by a tap at the screen's edge");
            tapPoint(EDGE_TAP_X, stage.windowHeight() / 2);
            last = "a tap at the screen's edge";
        }
        line(fmt::format("frames {}", LEAVE_STEP_FRAMES));
    }
    if (atTheHubOrSignIn())
        return std::nullopt;
    return fmt::format(
        "a screen that the player cannot leave: {} steps of the back key, close buttons, "
        "the battle's exit, OK and taps, and {} s of fighting, did not reach the hub (last: {})",
        LEAVE_STEPS, fought * FIGHT_STEP_FRAMES / 24, last);
}

bool RandomPlay::fightOn() {
    game::BattleView* shown = shownBattle();
    if (!shown)
        return false;
    game::BattleView& battle = *shown;
    const bool autoFighting = battle.mcAutoFight && battle.mcAutoFight->visible();
    std::optional<std::pair<double, double>> autoFight =
        battle.bnAutoFight ? reachablePoint(*battle.bnAutoFight) : std::nullopt;
    if (autoFighting || autoFight) {
        note("fighting on with the auto-fight");
        if (!autoFighting)
            tapPoint(autoFight->first, autoFight->second);
        line(fmt::format("frames {}", FIGHT_STEP_FRAMES));
        return true;
    }
    // Where there is none (the tutorial hides it) the player fights by hand.
    return attackByHand();
}

bool RandomPlay::attackByHand() {
    rt::DisplayObject* attack = driver_.find("bnAttack");
    std::optional<std::pair<double, double>> point = attack ? reachablePoint(*attack) : std::nullopt;
    if (!point)
        return false;
    // The nearest enemy that the screen shows, as the player sees it: the role walks up to it.
    rt::Stage& stage = driver_.host().stage();
    const game::PrimaryUnit* role = nullptr;
    std::vector<const game::BotUnit*> enemies;
    std::function<void(rt::DisplayObject&)> visit = [&](rt::DisplayObject& object) {
        if (!object.visible())
            return;
        if (auto* unit = dynamic_cast<game::Unit*>(&object)) {
            if (unit->state() != game::UnitState::DEAD) {
                if (auto* primary = dynamic_cast<game::PrimaryUnit*>(unit))
                    role = primary;
                else if (auto* enemy = dynamic_cast<game::BotUnit*>(unit))
                    enemies.push_back(enemy);
            }
            return;
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                visit(*child);
    };
    visit(stage);
    const game::BotUnit* nearest = nullptr;
    if (role)
        for (const game::BotUnit* enemy : enemies)
            if (!nearest || role->distance(*enemy) < role->distance(*nearest))
                nearest = enemy;
    if (nearest) {
        // Along the field up to it, or a touch of the key that turns the role to it; and across
        // the field's depth to its line, where an attack's box reaches.
        std::vector<const char*> keys{nearest->x() < role->x() ? "a" : "d"};
        if (std::abs(nearest->y() - role->y()) > DEPTH_REACH)
            keys.push_back(nearest->y() < role->y() ? "w" : "s");
        const bool far = std::abs(nearest->x() - role->x()) > ATTACK_REACH || keys.size() > 1;
        note("fighting on by hand: walking to the nearest enemy");
        for (const char* key : keys)
            line(fmt::format("key {} down", key));
        line(fmt::format("frames {}", far ? WALK_STEP_FRAMES : 1));
        for (const char* key : keys)
            line(fmt::format("key {} up", key));
    }
    note("fighting on by hand: the attack button held");
    line(fmt::format("press {} {}", point->first, point->second));
    line(fmt::format("frames {}", FIGHT_STEP_FRAMES));
    line("release");
    return true;
}

bool RandomPlay::atTheHubOrSignIn() {
    return atTheHub() || atTheSignIn() || ledByTheGuide();
}

bool RandomPlay::atTheHub() {
    for (const char* name : HUB_BUTTONS)
        if (rt::DisplayObject* found = driver_.find(name); found && reachablePoint(*found))
            return true;
    return false;
}

// A tutorial step may keep the player on its screen (the tutorial battle has no exit), but then
// its pointer shows something the player can press, and following it leads on.
bool RandomPlay::ledByTheGuide() {
    std::optional<std::pair<double, double>> pointer = guidePointer();
    return pointer && driver_.host().stage().pressTargetAt(pointer->first, pointer->second).get() !=
                          &driver_.host().stage();
}

std::optional<std::pair<double, double>> RandomPlay::guidePointer() {
    rt::Stage& stage = driver_.host().stage();
    std::vector<std::pair<double, double>> pointers;
    std::function<void(rt::DisplayObject&)> visit = [&](rt::DisplayObject& object) {
        if (!object.visible())
            return;
        if (auto* tip = dynamic_cast<orvane::KUIGuideTip*>(&object)) {
            if (!tip->isBuilt() || !tip->focus() || !shownOnStage(*tip->focus()))
                return;
            rt::Rectangle bounds = tip->focus()->getBounds(&stage);
            rt::Point middle = stage.stageToWindow().transformPoint(
                {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
            middle = {std::round(middle.x), std::round(middle.y)};
            if (bounds.width > 0 && bounds.height > 0 && middle.x >= 0 && middle.y >= 0 &&
                middle.x < stage.windowWidth() && middle.y < stage.windowHeight())
                pointers.emplace_back(middle.x, middle.y);
            return;
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                visit(*child);
    };
    visit(stage);
    // One that a press reaches before one that something covers.
    for (const auto& pointer : pointers)
        if (stage.pressTargetAt(pointer.first, pointer.second).get() != &stage)
            return pointer;
    if (pointers.empty())
        return std::nullopt;
    return pointers.front();
}

bool RandomPlay::atTheSignIn() {
    for (const char* name : {"KUI_LoginUI.bnOK", "KUI_RoleListUI.bnStart", "bnRandom"})
        if (rt::DisplayObject* found = driver_.find(name); found && reachablePoint(*found))
            return true;
    return false;
}

// ---- lines and choices ----

void RandomPlay::line(const std::string& text) {
    script_ += text;
    script_ += '\n';
    driver_.run(text);
}

void RandomPlay::note(const std::string& text) {
    script_ += "# " + text + "\n";
}

bool RandomPlay::framesUntilReachable(const std::string& name, int most) {
    return framesUntil(
        [&] {
            rt::DisplayObject* found = driver_.find(name);
            return found && reachablePoint(*found);
        },
        most);
}

bool RandomPlay::framesUntil(const std::function<bool()>& shows, int most) {
    int waited = 0;
    for (; waited < most && !shows(); ++waited)
        driver_.frames(1);
    line(fmt::format("frames {}", waited));
    return shows();
}

std::optional<std::pair<double, double>> RandomPlay::reachablePoint(rt::DisplayObject& object) {
    rt::Stage& stage = driver_.host().stage();
    rt::Rectangle bounds = object.getBounds(&stage);
    if (!(bounds.width > 0 && bounds.height > 0))
        return std::nullopt;
    rt::Point window =
        stage.stageToWindow().transformPoint({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    window = {std::round(window.x), std::round(window.y)};
    if (window.x < 0 || window.y < 0 || window.x >= stage.windowWidth() || window.y >= stage.windowHeight())
        return std::nullopt;
    rt::Ref<rt::InteractiveObject> target = stage.pressTargetAt(window.x, window.y);
    auto* reached = dynamic_cast<rt::DisplayObject*>(target.get());
    if (!reached || reached == &stage)
        return std::nullopt;
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object);
    if (reached != &object && !(container && container->contains(reached)))
        return std::nullopt;
    return std::pair{window.x, window.y};
}

void RandomPlay::tapPoint(double x, double y) {
    line(fmt::format("tap {} {}", x, y));
}

std::vector<rt::DisplayObject*> RandomPlay::pressable() {
    std::vector<rt::DisplayObject*> found;
    rt::Stage& stage = driver_.host().stage();
    std::function<void(rt::DisplayObject&)> visit = [&](rt::DisplayObject& object) {
        if (!object.visible())
            return;
        auto* interactive = dynamic_cast<rt::InteractiveObject*>(&object);
        if (interactive && &object != &stage && interactive->mouseEnabled() && listensForPresses(object)) {
            rt::Rectangle bounds = object.getBounds(&stage);
            if (bounds.width > 0 && bounds.height > 0)
                found.push_back(&object);
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object);
            container && container->mouseChildren())
            for (const auto& child : container->children())
                visit(*child);
    };
    visit(stage);
    return found;
}

std::vector<rt::DisplayObject*> RandomPlay::draggable() {
    // Lists, scroll panes and the stick's corner are the large things that take presses.
    std::vector<rt::DisplayObject*> found = pressable();
    rt::Stage& stage = driver_.host().stage();
    std::erase_if(found, [&](rt::DisplayObject* object) {
        rt::Rectangle bounds = object->getBounds(&stage);
        return bounds.width < LARGE_WIDTH || bounds.height < LARGE_HEIGHT;
    });
    return found;
}

int RandomPlay::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool RandomPlay::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

} // namespace drive

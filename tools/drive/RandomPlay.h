#pragma once
// Random play: a seeded run of random events on a driver, from the hub or from inside one kind of
// battle. Taps (on something that takes them, or anywhere), drags (on lists and the stick too),
// keys and typed text, window resizes, the focus lost and regained, signing out and in, and the
// game's reset, with random runs of frames between. The run's own random source is seeded apart
// from the game's, which stays the host's. Every event is a few driver lines, so the lines of a
// run that found a fault are a script that plays it again on a driver of the same seed.
//
// Besides the driver's check of each line (no uncaught error), every few hundred events and at
// the end the player's own means (a tutorial's pointer, the back key, close buttons, the battle's
// exit or fighting on where it has none, by hand where it has no auto-fight either, OK on a box,
// giving up a lost battle, a tap that passes a plot's line or lands beside a pane) must bring the game back
// to the hub or the sign-in within a bounded number of steps, or to a tutorial pointer at something the
// player can press.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace game {
class BattleView;
}

namespace drive {

class Driver;

class RandomPlay {
public:
    /// Where the events begin.
    enum class Start { Hub, Campaign, Cave, Training, Arena, Tutorial };
    static std::optional<Start> startNamed(std::string_view name);
    static std::string_view nameOf(Start start);
    static const std::vector<Start>& allStarts();

    /// Steps of the player's own means that must be enough to leave any screen.
    static constexpr int LEAVE_STEPS = 40;
    /// The account the hub and the battles sign in with, and the new one of the tutorial.
    static constexpr const char* VETERAN = "veteran";
    static constexpr const char* VETERANS_PASSWORD = "s3cretpass";
    static constexpr const char* NEWCOMER = "pupil";
    static constexpr const char* NEWCOMERS_PASSWORD = "fresh_1";

    struct Options {
        /// Seeds the choice of events; the game's own random source is the driver's.
        std::uint64_t seed = 1;
        int events = 1000;
        Start from = Start::Hub;
        /// Events between two checks that every screen can be left.
        int leaveCheckEvery = 250;
    };

    /// A fault: the event during which it showed (0 on the road to the start) and what it was.
    struct Find {
        int event = 0;
        std::string reason;
    };

    RandomPlay(Driver& driver, Options options);

    /// Goes to the start and plays the events; answers the first find, or none.
    std::optional<Find> play();
    /// Every line run so far, each event under a comment of its number: a driver script.
    const std::string& script() const { return script_; }
    int eventsPlayed() const { return played_; }

    // Steps of a run, which the checks of its finds also take one by one.
    /// Fills the sign-in with the account and its password, whatever its fields held, and sends it.
    void signIn(const std::string& account, const std::string& password);
    /// From the sign-in's list of roles (or the creator it leads to) into the game: the hub, or a
    /// new role's tutorial battle.
    void signInToTheHub();
    /// Signs out by the hub's settings and in again, where the player can reach the settings.
    void signOutAndIn();
    /// The check that the screen can be left: answers a reason when the player's means do not
    /// reach the hub or the sign-in.
    std::optional<std::string> leaveToTheHub();

private:
    // The roads to the starts.
    void goToTheStart();
    /// Empties a text field that has the focus by the backspace and the delete key.
    void clearTheField(const std::string& field);
    /// Creates the new account's role under a random name.
    void createARole();
    /// Another class of the role creator, each in turn by the attempt's number.
    void pickAnotherClass(int attempt);
    void enterTheCampaignStage();
    void enterTheCave();
    void enterTraining();
    void enterTheArena();
    void enterTheTutorial();
    void waitForTheBattle();
    /// A battle's view stands, the tutorial's among them.
    bool inABattle();
    /// The battle's view shown on the stage, if one is.
    game::BattleView* shownBattle();

    // The events.
    void playOneEvent();
    void tapSomethingThatTakesIt();
    void tapAnywhere();
    void drag();
    void pressKey();
    void typeText();
    void resizeTheWindow();
    void loseAndRegainTheFocus();
    void resetAndSignIn();
    void framesBetween();

    // The check that the screen can be left.
    /// Lets the battle's auto-fight play a while, switched on first, or where it has none fights
    /// a while by hand; answers false where the player can do neither.
    bool fightOn();
    /// Walks the role up to the nearest enemy and holds the attack button a while, where the
    /// player can press it; answers false where the player cannot.
    bool attackByHand();
    bool atTheHubOrSignIn();
    bool atTheHub();
    bool atTheSignIn();
    /// A tutorial pointer shows something that a press reaches.
    bool ledByTheGuide();
    /// The middle of the focus of a tutorial pointer on the screen, in window pixels, if one shows;
    /// one that a press reaches first.
    std::optional<std::pair<double, double>> guidePointer();

    // Lines and choices.
    void line(const std::string& text);
    void note(const std::string& text);
    /// Frames one by one until the object can be pressed, at most that many; answers whether it
    /// can. The frames are one line.
    bool framesUntilReachable(const std::string& name, int most);
    /// Frames one by one until it shows, at most that many; answers whether it does. One line.
    bool framesUntil(const std::function<bool()>& shows, int most);
    /// The object's middle, in window pixels, when a press there reaches it.
    std::optional<std::pair<double, double>> reachablePoint(rt::DisplayObject& object);
    void tapPoint(double x, double y);
    /// Interactive objects on the stage that listen for presses, shown and enabled.
    std::vector<rt::DisplayObject*> pressable();
    /// The large things that take presses: lists, scroll panes, the stick's corner.
    std::vector<rt::DisplayObject*> draggable();
    int between(int low, int high);
    bool chance(double p);

    Driver& driver_;
    Options options_;
    std::mt19937_64 random_;
    std::string script_;
    int played_ = 0;
    int atSignInFor_ = 0;
    std::string account_;
    std::string password_;
};

} // namespace drive

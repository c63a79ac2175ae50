/*
 * Checks the life of a command from sending to disposal, along with what models and events offer
 * around it. Sending builds a command, injects its members and runs execute; calling the base
 * execute ends the command, at once or several frames later. Commands are gone after they run, so
 * they leave their traces in the Journal model, which the tests read afterwards. Further tests
 * cover what disposing a model does to its registration and to the bindings of its class.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/mvc/BaseModel.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCEvent.h"
#include "orvane/mvc/SimpleCommand.h"
#include "tests/orvane/support/Frames.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace orvane {
namespace {

using rt::classInfo;

// Shared notebook of the tests: the registry injects the same instance into each command. The
// property runs is declared by name because Summary binds to it.
struct Journal : BaseModel {
    RT_CLASS(Journal, BaseModel, "test.command")

public:
    int runs = 0;
    std::vector<std::string> lines;
    static void declare(rt::Describer<Journal>& d) { d.variable("runs", &Journal::runs); }
};

// A model that injects another and mirrors one of its properties.
struct Summary : BaseModel {
    RT_CLASS(Summary, BaseModel, "test.command")

public:
    rt::Weak<Journal> journal;
    // Starts at -1, so a 0 here can only have been pulled from the Journal.
    int runs = -1;
    static void declare(rt::Describer<Summary>& d) {
        inject(d, "journal", &Summary::journal);
        binding<Journal>(d, "runs", "runs", &Summary::runs);
    }
};

// Writes its datum and how often this very object ran.
struct NoteCommand : SimpleCommand {
    RT_CLASS(NoteCommand, SimpleCommand, "test.command")

public:
    rt::Weak<Journal> journal;
    // Counts per object, not per class: "b:1" after "a:1" shows that the second send built a new
    // command.
    int ownRuns = 0;
    void execute(const rt::Value& data) override {
        ++ownRuns;
        journal->lines.push_back(data.toString() + ":" + std::to_string(ownRuns));
        // The base call ends the command, so it comes after the last use of the injected journal.
        SimpleCommand::execute(data);
    }
    static void declare(rt::Describer<NoteCommand>& d) { inject(d, "journal", &NoteCommand::journal); }
};

struct OuterCommand : SimpleCommand {
    RT_CLASS(OuterCommand, SimpleCommand, "test.command")

public:
    rt::Weak<Journal> journal;
    void execute(const rt::Value& data) override {
        // The inner command runs to its end within this call, which is why its line stands before
        // "outer".
        sendCommand<NoteCommand>("inner");
        journal->lines.push_back("outer");
        SimpleCommand::execute(data);
    }
    static void declare(rt::Describer<OuterCommand>& d) { inject(d, "journal", &OuterCommand::journal); }
};

// Works over several frames and ends itself after the last.
struct SlowCommand : SimpleCommand {
    RT_CLASS(SlowCommand, SimpleCommand, "test.command")

public:
    rt::Weak<Journal> journal;
    // A plain pointer to the most recent command, since sending does not hand it to the test. It
    // owns nothing, so it cannot be what keeps the command alive.
    static inline SlowCommand* last = nullptr;
    void execute(const rt::Value& data) override {
        last = this;
        // The number sent with the command is registered along with the handler and comes back in
        // step as args[0].
        EnterFrame::Instance().add(handler(this, &SlowCommand::step), data.toInt());
    }
    void step(const Arguments& args) {
        journal->lines.push_back("step");
        // Journal lines count the steps. Sent with 3, the third step finds three lines, leaves the
        // frame loop and then ends the command.
        if (static_cast<int>(journal->lines.size()) == args[0].toInt()) {
            EnterFrame::Instance().remove(handler(this, &SlowCommand::step));
            SimpleCommand::execute(nullptr);
        }
    }
    static void declare(rt::Describer<SlowCommand>& d) { inject(d, "journal", &SlowCommand::journal); }
};

// Keeps the data of each event it hears, so the test can inspect it after the dispatch.
struct Listener : rt::Object {
    std::vector<rt::Value> heard;
    void onUpdate(MVCEvent& e) { heard.push_back(e.data()); }
};

class CommandTest : public test::RegistryFixture {
protected:
    // Frame handlers are removed before the registry is torn down, so a command still waiting does
    // not carry over into the next test.
    void TearDown() override {
        EnterFrame::Instance().removeAll();
        RegistryFixture::TearDown();
    }
    rt::Ref<Journal> journal() { return registry().fetchModel<Journal>(); }
};

TEST_F(CommandTest, EachSendBuildsAFreshInjectedCommandThatIsNeverRegistered) {
    registry().sendCommand<NoteCommand>("a");
    registry().sendCommand<NoteCommand>("b");
    EXPECT_EQ(journal()->lines, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_FALSE(registry().hasSingleton<NoteCommand>());
}

TEST_F(CommandTest, ACommandSentInsideAnotherRunsToItsEndFirst) {
    registry().sendCommand<OuterCommand>();
    EXPECT_EQ(journal()->lines, (std::vector<std::string>{"inner:1", "outer"}));
}

TEST_F(CommandTest, ACommandThatWaitsOnTheFrameLoopLivesUntilItEndsItself) {
    registry().sendCommand<SlowCommand>(3);
    // Collecting here shows that waiting on the frame loop is enough to keep the command alive.
    rt::Object::collect();
    ASSERT_NE(SlowCommand::last, nullptr);
    EXPECT_FALSE(SlowCommand::last->disposed());
    // One frame more than the three steps need; the journal still holding three lines proves that
    // the handler was removed.
    test::frames(4);
    EXPECT_EQ(journal()->lines.size(), 3u);
    EXPECT_TRUE(SlowCommand::last->disposed());
    // The fixture sees it freed once nothing waits on it.
}

// ADD_FAILURE records a problem without leaving the test, so bind is tried even if uploadBinding
// failed to throw.
TEST_F(CommandTest, ACommandRefusesToPushOrBind) {
    rt::Ref<NoteCommand> command = rt::make<NoteCommand>();
    try {
        command->uploadBinding("journal");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "你不能调用命令的uploadBinding方法");
    }
    try {
        command->bind("journal", classInfo<Journal>(), "runs", BindingType::Normal);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "你不能调用命令的bind方法");
    }
}

TEST_F(CommandTest, ADisposedModelLeavesTheRegistryAndItsSuccessorIsFilledAgain) {
    rt::Ref<Journal> j = journal();
    rt::Ref<Summary> first = registry().fetchModel<Summary>();
    EXPECT_EQ(first->runs, 0);
    // Assigned without a push, so the later value of 5 can only come from the pull made when the
    // second Summary is built.
    j->runs = 5;
    first->dispose();
    EXPECT_FALSE(registry().hasModel(classInfo<Summary>()));
    rt::Ref<Summary> second = registry().fetchModel<Summary>();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->journal.get(), j.get());
    EXPECT_EQ(second->runs, 5);
}

// Bindings belong to classes, not objects. Disposing the stray ends those of Summary, so pushing 7
// no longer reaches the registered one, which keeps its 0 and its place in the registry.
TEST_F(CommandTest, DisposingAnUnregisteredObjectOfAClassEndsTheClassBindingsButNotTheRegisteredOne) {
    rt::Ref<Journal> j = journal();
    rt::Ref<Summary> registered = registry().fetchModel<Summary>();
    rt::Ref<Summary> stray = rt::make<Summary>();
    stray->dispose();
    EXPECT_EQ(registry().fetchModel<Summary>(), registered);
    j->runs = 7;
    j->uploadBinding("runs");
    EXPECT_EQ(registered->runs, 0);
}

TEST_F(CommandTest, AnObjectKnowsItsOwnClass) {
    rt::Ref<Summary> s = registry().fetchModel<Summary>();
    // Addresses are compared: both calls must return the one description of the class, not an
    // equal copy.
    EXPECT_EQ(&s->definition(), &classInfo<Summary>());
    EXPECT_EQ(&s->description(), &classInfo<Summary>());
    EXPECT_EQ(s->definition().name(), "test.command.Summary");
    EXPECT_TRUE(s->definition().derivesFrom(classInfo<BaseModel>()));
}

TEST_F(CommandTest, AModelSendsEventsThatCarryItsDatum) {
    rt::Ref<Journal> j = journal();
    rt::Ref<Listener> l = rt::make<Listener>();
    j->addEventListener(MVCEvent::DATA_UPDATE, rt::listener(l.get(), &Listener::onUpdate));
    rt::Value payload = rt::Value::array({1, 2});
    j->sendEvent(MVCEvent::DATA_UPDATE, payload);
    ASSERT_EQ(l->heard.size(), 1u);
    EXPECT_EQ(l->heard[0], payload);
}

TEST_F(CommandTest, AClonedEventCarriesTheSameDatum) {
    rt::Value payload = rt::Value::object().set("id", 3);
    rt::Ref<MVCEvent> e = rt::make<MVCEvent>("onSomething", payload, true);
    rt::Ref<MVCEvent> copy = rt::cast<MVCEvent>(e->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data(), payload);
    EXPECT_EQ(copy->type(), "onSomething");
    EXPECT_TRUE(copy->bubbles());
    // The third constructor argument set bubbles; cancelable was left at false, and the phase is 0
    // as the event was not dispatched.
    EXPECT_EQ(e->describe(), "[MVCEvent type=\"onSomething\" bubbles=true cancelable=false eventPhase=0]");
}

} // namespace
} // namespace orvane

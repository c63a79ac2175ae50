/*
 * Checks the registry that builds one instance per class, fills its injected members and carries
 * values along bindings. A binding joins a source class and property to a target class and member.
 * Values travel by push, when the source calls uploadBinding, or by pull, when the target is built
 * or asks for its data. The classes at the top are models, targets and deliberately mis-tagged
 * types, most of them declared with the helpers of Declare.h. The tests then cover fetching,
 * binding, release and disposal, and compare exact messages where something fails or is merely
 * logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/mvc/BaseModel.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace orvane {
namespace {

using rt::classInfo;

// ---- a source model and its targets ----

struct Wallet : BaseModel {
    RT_CLASS(Wallet, BaseModel, "test.registry")

public:
    int coins() const { return coins_; }
    // Stores before pushing, because TopBar's updateCoins gets no value and reads the wallet back.
    // The other properties are plain variables and need an explicit uploadBinding.
    void setCoins(int c) {
        coins_ = c;
        uploadBinding("coins");
    }
    std::string title;
    std::vector<std::string> mails;
    static void declare(rt::Describer<Wallet>& d) {
        d.accessor("coins", &Wallet::coins, &Wallet::setCoins);
        d.variable("title", &Wallet::title);
        d.variable("mails", &Wallet::mails);
    }

private:
    int coins_ = 0;
};

// A second source with a property of the same name as the Wallet's, for binding one member to two
// sources. Assigning coins pushes nothing by itself.
struct Bank : BaseModel {
    RT_CLASS(Bank, BaseModel, "test.registry")

public:
    int coins = 0;
    static void declare(rt::Describer<Bank>& d) { d.variable("coins", &Bank::coins); }
};

// A controller that reads the model itself when told that coins changed.
struct TopBar : MVCObject {
    RT_CLASS(TopBar, MVCObject, "test.registry")

public:
    // A weak reference: the registry owns the wallet, and holding it here does not prolong its
    // life.
    rt::Weak<Wallet> wallet;
    int updates = 0;
    // The starting values -1 and "none" differ from an untouched wallet's, so a pull shows even
    // when the wallet is still at 0.
    int shown = -1;
    std::string title = "none";
    std::vector<std::string> mails;
    // Needs the injected wallet, so injection has to come before the first pull or push.
    void updateCoins() {
        ++updates;
        shown = wallet->coins();
    }
    void showMails(std::vector<std::string> m) { mails = std::move(m); }
    static void declare(rt::Describer<TopBar>& d) {
        inject(d, "wallet", &TopBar::wallet);
        // Covers the three forms of target: a method that is merely told, a variable that is
        // assigned, and a method that receives the value.
        binding<Wallet>(d, "coins", "updateCoins", &TopBar::updateCoins);
        binding<Wallet>(d, "title", "title", &TopBar::title);
        binding<Wallet>(d, "mails", "showMails", &TopBar::showMails);
    }
};

// Bound by hand in the tests.
struct Badge : MVCObject {
    RT_CLASS(Badge, MVCObject, "test.registry")

public:
    int coins = -1;
    std::string title = "none";
    // Members are declared without tags, so building a Badge binds nothing until a test calls
    // bind.
    static void declare(rt::Describer<Badge>& d) {
        d.variable("coins", &Badge::coins);
        d.variable("title", &Badge::title);
    }
};

// Has the same shape as Badge, to show that clearing one target class leaves another bound to the
// same source.
struct Ribbon : MVCObject {
    RT_CLASS(Ribbon, MVCObject, "test.registry")

public:
    int coins = -1;
    static void declare(rt::Describer<Ribbon>& d) { d.variable("coins", &Ribbon::coins); }
};

// A view injects itself when its display is ready, not when the registry builds it.
struct Panel : MVCObject, IView {
    RT_CLASS(Panel, MVCObject, "test.registry")

public:
    rt::Weak<Wallet> wallet;
    bool bindOnInit() const override { return pull_; }
    void setBindOnInit(bool pull) override { pull_ = pull; }
    static void declare(rt::Describer<Panel>& d) { inject(d, "wallet", &Panel::wallet); }

private:
    bool pull_ = false;
};

// Two models that inject each other.
struct Right;
// Its declare is defined after Right, where the injected type is complete.
struct Left : BaseModel {
    RT_CLASS(Left, BaseModel, "test.registry")

public:
    rt::Weak<Right> right;
    static void declare(rt::Describer<Left>& d);
};
struct Right : BaseModel {
    RT_CLASS(Right, BaseModel, "test.registry")

public:
    rt::Weak<Left> left;
    static void declare(rt::Describer<Right>& d) { inject(d, "left", &Right::left); }
};
void Left::declare(rt::Describer<Left>& d) {
    inject(d, "right", &Left::right);
}

// A model that pushes during its own set-up, before it is registered.
struct Eager : BaseModel {
    RT_CLASS(Eager, BaseModel, "test.registry")

public:
    int level = 1;
    static void declare(rt::Describer<Eager>& d) { d.variable("level", &Eager::level); }

protected:
    // Runs while the object is not yet registered, so the push finds no source instance and throws
    // out of the fetch.
    void initModel() override { uploadBinding("level"); }
};

// Not an MVCObject. The static counter reveals that the registry builds one before turning it
// away.
struct Plain : rt::Object {
    RT_CLASS(Plain, rt::Object, "test.registry")

public:
    Plain() { ++built; }
    static inline int built = 0;
};

// The counter is static because it has to be readable after the instance itself is gone.
struct Tally : BaseModel {
    RT_CLASS(Tally, BaseModel, "test.registry")

public:
    static inline int disposals = 0;
    void dispose() override {
        ++disposals;
        BaseModel::dispose();
    }
};

// Throws from dispose, to show that a deletion goes through even when the disposal fails.
struct Fragile : BaseModel {
    RT_CLASS(Fragile, BaseModel, "test.registry")

public:
    void dispose() override { throw std::runtime_error("cannot let go"); }
};

// Members tagged wrongly by hand; the one-line declarations of Declare.h cannot write these.
struct ReadOnly : MVCObject {
    RT_CLASS(ReadOnly, MVCObject, "test.registry")

public:
    int level() const { return 1; }
    static void declare(rt::Describer<ReadOnly>& d) {
        // An accessor with a getter alone cannot take a bound value, which the registry must
        // refuse.
        d.accessor("level", &ReadOnly::level).tag(detail::bindingTag("test.registry.Wallet", "coins"));
    }
};
struct Constant : MVCObject {
    RT_CLASS(Constant, MVCObject, "test.registry")

public:
    static void declare(rt::Describer<Constant>& d) {
        d.constant(
             "MAX", +[] { return 9; })
            .tag(detail::bindingTag("test.registry.Wallet", "coins"));
    }
};
// The tag names a source class that does not exist; the member itself could be bound.
struct NoSource : MVCObject {
    RT_CLASS(NoSource, MVCObject, "test.registry")

public:
    int x = 0;
    static void declare(rt::Describer<NoSource>& d) {
        d.variable("x", &NoSource::x).tag(detail::bindingTag("test.registry.Nowhere", "x"));
    }
};
struct NoClass : MVCObject {
    RT_CLASS(NoClass, MVCObject, "test.registry")

public:
    rt::Weak<Wallet> wallet;
    rt::Ref<rt::Object> thing;
    // The valid injection is declared before the wrong one, so a test can see that members ahead
    // of the failing tag were filled.
    static void declare(rt::Describer<NoClass>& d) {
        inject(d, "wallet", &NoClass::wallet);
        d.variable("thing", &NoClass::thing).tag(detail::singletonTag());
    }
};
class MVCChargeTest : public test::RegistryFixture {
protected:
    // Builds the wallet on the first call and returns the same instance afterwards.
    rt::Ref<Wallet> wallet() { return registry().fetchModel<Wallet>(); }
};

TEST_F(MVCChargeTest, AFetchBuildsOneInstanceInjectsItAndPullsItsBoundValues) {
    rt::Ref<Wallet> w = wallet();
    // Coins and title are set before the TopBar exists, so it can only get them by pulling. That
    // pull is the single update counted.
    w->setCoins(12);
    w->title = "金币";
    rt::Ref<TopBar> bar = registry().fetchSingleton<TopBar>();
    EXPECT_EQ(registry().fetchSingleton<TopBar>(), bar);
    EXPECT_EQ(bar->wallet.get(), w.get());
    EXPECT_EQ(bar->shown, 12);
    EXPECT_EQ(bar->updates, 1);
    EXPECT_EQ(bar->title, "金币");
    // No binding type was given in the declaration; the trace shows it chosen by the member,
    // method for updateCoins and normal for the variable title.
    EXPECT_TRUE(loggedLine("将目标 test.registry.TopBar updateCoins 绑定到数据源: test.registry.Wallet coins "
                           "绑定类型为: method"));
    EXPECT_TRUE(loggedLine("将目标 test.registry.TopBar title 绑定到数据源: test.registry.Wallet title "
                           "绑定类型为: normal"));
}

TEST_F(MVCChargeTest, APushCallsMethodsWithOrWithoutTheValueAndAssignsVariables) {
    // Fetching the bar builds the wallet through injection and pulls once, so the push of 5 makes
    // the second update.
    rt::Ref<TopBar> bar = registry().fetchSingleton<TopBar>();
    rt::Ref<Wallet> w = wallet();
    w->setCoins(5);
    EXPECT_EQ(bar->shown, 5);
    EXPECT_EQ(bar->updates, 2);
    w->title = "王";
    w->uploadBinding("title");
    EXPECT_EQ(bar->title, "王");
    w->mails = {"a", "b"};
    w->uploadBinding("mails");
    EXPECT_EQ(bar->mails, (std::vector<std::string>{"a", "b"}));
}

// Building Left requires a Right, whose own injection must find the Left already under way instead
// of building another.
TEST_F(MVCChargeTest, TwoClassesThatInjectEachOtherBothEndWithTheRegisteredInstance) {
    rt::Ref<Left> left = registry().fetchModel<Left>();
    rt::Ref<Right> right = registry().fetchModel<Right>();
    EXPECT_EQ(left->right.get(), right.get());
    EXPECT_EQ(right->left.get(), left.get());
}

TEST_F(MVCChargeTest, AModelThatPushesDuringItsSetUpIsNotRegistered) {
    try {
        registry().fetchModel<Eager>();
        FAIL() << "the push should have failed";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "参数souce指定的test.registry.Eager实例不存在！");
    }
    EXPECT_FALSE(registry().hasSingleton<Eager>());
}

TEST_F(MVCChargeTest, OnlyRegistryObjectsAreRegisteredAndOnlyModelsAnswerAsModels) {
    // The counter is static and may have run on in earlier tests, so the difference is checked and
    // not a fixed number.
    int before = Plain::built;
    try {
        registry().fetchSingleton(classInfo<Plain>());
        FAIL() << "a plain object is no registry object";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "className:test.registry.Plain不是有效的IAutoSingleton接口的实现者!");
    }
    EXPECT_EQ(Plain::built, before + 1);
    EXPECT_FALSE(registry().hasSingleton(classInfo<Plain>()));

    // Badge is a valid registry object but not a model: it is built and registered, yet the typed
    // fetch answers null. hasModel looks at the registration and still says true.
    EXPECT_EQ(registry().fetchModel(classInfo<Badge>()), nullptr);
    EXPECT_TRUE(registry().hasModel(classInfo<Badge>()));
    EXPECT_EQ(registry().fetchView(classInfo<Badge>()), nullptr);
    EXPECT_NE(registry().fetchModel(classInfo<Wallet>()), nullptr);
}

TEST_F(MVCChargeTest, AViewIsRegisteredButInjectsItselfLater) {
    rt::Ref<Panel> panel = registry().fetchView<Panel>();
    EXPECT_NE(registry().fetchView(classInfo<Panel>()), nullptr);
    EXPECT_FALSE(panel->wallet);
    // Has to be checked before the helper wallet() is called, as that call would build the wallet
    // itself.
    EXPECT_FALSE(registry().hasSingleton<Wallet>());
    // Does by hand what the fetch left out for a view; the injection now finds or builds the
    // wallet.
    registry().initMVCObject(*panel);
    EXPECT_EQ(panel->wallet.get(), wallet().get());
    registry().releaseMVCObject(*panel);
    EXPECT_FALSE(panel->wallet);
}

TEST_F(MVCChargeTest, APushOfAPropertyThatNothingIsBoundToOnlyWritesTheTrace) {
    rt::Ref<Wallet> w = wallet();
    w->uploadBinding("title");
    EXPECT_TRUE(loggedLine("调用uploadBinding失败！ test.registry.Wallet title 未曾作为数据源绑定过！"));
}

// Binding to a class does not build it, and a push passes over it while it has no instance. The
// Badge catches up with 3 when built and from then on receives pushes directly.
TEST_F(MVCChargeTest, APushSkipsATargetWithoutInstanceWhichPullsTheValueWhenItIsBuilt) {
    rt::Ref<Wallet> w = wallet();
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    w->setCoins(3);
    EXPECT_FALSE(registry().hasSingleton<Badge>());
    rt::Ref<Badge> badge = registry().fetchSingleton<Badge>();
    EXPECT_EQ(badge->coins, 3);
    w->setCoins(4);
    EXPECT_EQ(badge->coins, 4);
}

TEST_F(MVCChargeTest, APushOrPullThatCannotBeDeliveredThrowsWhatWentWrong) {
    rt::Ref<Wallet> w = wallet();
    // Each binding is broken in its own way: the source lacks gold, and the target lacks the
    // members nothing and missing. bind accepts them all; the errors appear on delivery.
    registry().bind(classInfo<Wallet>(), "gold", classInfo<Badge>(), "coins");
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "nothing", BindingType::Method);
    registry().bind(classInfo<Wallet>(), "title", classInfo<Badge>(), "missing");
    struct Case {
        std::function<void()> attempt;
        std::string message;
    };
    // The order matters. Until the fifth case no Badge exists, so asking for "nothing" reports the
    // absent instance. The fetch then throws on gold but leaves the Badge registered, and the last
    // two cases get far enough to miss the member itself.
    const Case cases[] = {
        {[&] { registry().uploadBinding(classInfo<Bank>(), "coins"); },
         "参数souce指定的test.registry.Bank实例不存在！"},
        {[&] { w->uploadBinding("gold"); }, "参数sourceProperty指定属性(gold)不存在！"},
        {[&] { registry().getBindedData(classInfo<Badge>(), "coins"); },
         "数据源test.registry.Wallet的实例上不存在需用的属性(gold)！请检查绑定代码！"},
        {[&] { registry().getBindedData(classInfo<Badge>(), "nothing"); },
         "参数target指定的test.registry.Badge实例不存在！"},
        {[&] { registry().fetchSingleton<Badge>(); },
         "数据源test.registry.Wallet的实例上不存在需用的属性(gold)！请检查绑定代码！"},
        {[&] { registry().getBindedData(classInfo<Badge>(), "missing"); },
         "参数targetProperty指定属性(missing)在test.registry.Badge的实例上不存在！"},
        {[&] { w->setCoins(1); }, "调用[object Badge]上绑定的方法nothing不存在！"},
    };
    for (const Case& c : cases) {
        try {
            c.attempt();
            // Records a failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "no error; expected " << c.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(MVCChargeTest, APullThatFindsNothingToReadOnlyWritesTheTrace) {
    // Three different gaps are traced in turn: a target class with no bindings, a bound class with
    // an unbound property, and a binding whose source has not been built.
    registry().getBindedData(classInfo<Badge>(), "coins");
    EXPECT_TRUE(loggedLine("调用getBindedData失败！ test.registry.Badge 未曾绑定任何数据源！"));
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    registry().getBindedData(classInfo<Badge>(), "title");
    EXPECT_TRUE(loggedLine("调用getBindedData失败！ test.registry.Badge title 未曾绑定任何数据源！"));
    // The target comes first; the source's own push delivers later.
    rt::Ref<Badge> badge = registry().fetchSingleton<Badge>();
    EXPECT_TRUE(loggedLine(
        "调用getBindedData失败！test.registry.Badge的属性(coins)所需的数据源test.registry.Wallet还未创建！"));
    EXPECT_EQ(badge->coins, -1);
    // Fetching the wallet now gives the binding its source, and the push from setCoins delivers
    // the 8 that the pull could not find.
    wallet()->setCoins(8);
    EXPECT_EQ(badge->coins, 8);
}

TEST_F(MVCChargeTest, WronglyTaggedMembersStopTheFetchAtTheirTag) {
    struct Case {
        std::function<void()> fetch;
        std::string message;
    };
    // One case per kind of wrong tag. The message names class and member, so each case proves that
    // the fetch stopped at the intended place.
    const Case cases[] = {
        {[&] { registry().fetchSingleton<ReadOnly>(); },
         "test.registry.ReadOnly的属性(level)必须为【读写(readwrite)】模式才能绑定到数据源"},
        {[&] { registry().fetchSingleton<Constant>(); },
         "只有variable,accessor或者method才能绑定数据源,而test.registry.Constant的属性(MAX)是constant!"},
        {[&] { registry().fetchSingleton<NoSource>(); },
         "对test.registry.NoSource的属性(x),使用元标签绑定的数据源[test.registry.Nowhere]不存在！"},
        {[&] { registry().fetchSingleton<NoClass>(); },
         "对test.registry.NoClass的属性(thing),使用元标签注入的类型[Object]不存在！"},
    };
    for (const Case& c : cases) {
        try {
            c.fetch();
            ADD_FAILURE() << "no error; expected " << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The object stays registered, with the members before the wrong tag injected.
    ASSERT_TRUE(registry().hasSingleton<NoClass>());
    EXPECT_TRUE(rt::cast<NoClass>(registry().registeredInstance(classInfo<NoClass>()))->wallet);
}

// Both sources push to the member, and the latest push wins: 1, then 2, then 3. A pull reads the
// source bound last, so the bank's 2 replaces the wallet's 3.
TEST_F(MVCChargeTest, AMemberBoundToTwoSourcesHearsBothAndPullsFromTheLater) {
    rt::Ref<Wallet> w = wallet();
    rt::Ref<Bank> bank = registry().fetchModel<Bank>();
    rt::Ref<Badge> badge = registry().fetchSingleton<Badge>();
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    registry().bind(classInfo<Bank>(), "coins", classInfo<Badge>(), "coins");
    w->setCoins(1);
    EXPECT_EQ(badge->coins, 1);
    bank->coins = 2;
    bank->uploadBinding("coins");
    EXPECT_EQ(badge->coins, 2);
    w->setCoins(3);
    EXPECT_EQ(badge->coins, 3);
    registry().getBindedData(classInfo<Badge>(), "coins");
    EXPECT_EQ(badge->coins, 2);
}

TEST_F(MVCChargeTest, DisbindingOneMemberLeavesTheOthersPulled) {
    rt::Ref<Wallet> w = wallet();
    rt::Ref<Badge> badge = registry().fetchSingleton<Badge>();
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    registry().bind(classInfo<Wallet>(), "title", classInfo<Badge>(), "title");
    // Ends the binding for pushes and pulls alike: neither setCoins(6) nor the later pull moves
    // coins from -1, while title still arrives.
    registry().disbind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    w->setCoins(6);
    w->title = "任务";
    registry().initBindingData(classInfo<Badge>());
    EXPECT_EQ(badge->coins, -1);
    EXPECT_EQ(badge->title, "任务");
}

TEST_F(MVCChargeTest, ClearingATargetRemovesAllItsEntriesAndNoOtherTargets) {
    rt::Ref<Wallet> w = wallet();
    rt::Ref<Badge> badge = registry().fetchSingleton<Badge>();
    rt::Ref<Ribbon> ribbon = registry().fetchSingleton<Ribbon>();
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Ribbon>(), "coins");
    // Badge is bound twice with Ribbon in between. Clearing must remove both entries and still
    // keep the one between them.
    registry().bind(classInfo<Wallet>(), "coins", classInfo<Badge>(), "coins");
    registry().clearBindings(classInfo<Badge>());
    w->setCoins(9);
    EXPECT_EQ(badge->coins, -1);
    EXPECT_EQ(ribbon->coins, 9);
    // Clearing a source takes its lists away.
    registry().clearBindings(classInfo<Wallet>());
    // Empties the collected trace, so the line looked for below must come from the next push.
    logged.clear();
    w->setCoins(10);
    EXPECT_EQ(ribbon->coins, 9);
    EXPECT_TRUE(loggedLine("调用uploadBinding失败！ test.registry.Wallet coins 未曾作为数据源绑定过！"));
}

// The one update dates from the pull at the fetch; after the release the push of 2 no longer
// reaches the bar.
TEST_F(MVCChargeTest, ReleasingAnObjectEmptiesItsInjectionsAndEndsItsBindings) {
    rt::Ref<TopBar> bar = registry().fetchSingleton<TopBar>();
    registry().releaseMVCObject(*bar);
    EXPECT_FALSE(bar->wallet);
    wallet()->setCoins(2);
    EXPECT_EQ(bar->updates, 1);
}

TEST_F(MVCChargeTest, DeletingASingletonAnswersWhetherThereWasOneEvenWhenItsDisposalFails) {
    EXPECT_FALSE(registry().delSingleton(classInfo<Wallet>()));
    registry().fetchModel<Fragile>();
    // The second argument asks for disposal as well. The exception from dispose does not come out,
    // and the entry is gone all the same.
    EXPECT_TRUE(registry().delSingleton(classInfo<Fragile>(), true));
    EXPECT_FALSE(registry().hasSingleton<Fragile>());
    rt::Ref<Wallet> w = wallet();
    EXPECT_TRUE(registry().delModel(classInfo<Wallet>()));
    // Without that argument the model just leaves the registry and is not disposed.
    EXPECT_FALSE(w->disposed());
    // The old wallet is still held here, so the new one cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(wallet(), w);
}

TEST_F(MVCChargeTest, DisposingTheRegistryDisposesEveryInstanceOnceAndFreesThemAll) {
    // Taken before anything is fetched, to check at the end that the registry and its instances
    // left nothing behind.
    const std::size_t start = rt::Object::liveCount();
    rt::Ref<TopBar> bar = registry().fetchSingleton<TopBar>();
    rt::Ref<Left> left = registry().fetchModel<Left>();
    // No reference is kept to this one, so its disposal is observed through the static counter.
    registry().fetchModel<Tally>();
    // Reset because the counter is static and would carry over disposals from earlier tests.
    Tally::disposals = 0;
    registry().dispose();
    EXPECT_TRUE(bar->disposed());
    EXPECT_TRUE(left->disposed());
    // Right was built by injection and not fetched here, yet it has to be disposed like the
    // others.
    EXPECT_TRUE(left->right->disposed());
    EXPECT_EQ(Tally::disposals, 1);
    EXPECT_FALSE(MVCCharge::exists());

    // Injections that refer to each other do not keep anything alive.
    bar = nullptr;
    left = nullptr;
    rt::Object::collect();
    EXPECT_EQ(rt::Object::liveCount(), start);

    // After the disposal a registry is available again and starts empty; the new TopBar gets a new
    // wallet and pulls once.
    EXPECT_FALSE(registry().hasSingleton<TopBar>());
    EXPECT_FALSE(registry().hasSingleton<Wallet>());
    rt::Ref<TopBar> fresh = registry().fetchSingleton<TopBar>();
    EXPECT_EQ(fresh->wallet.get(), registry().registeredInstance(classInfo<Wallet>()).get());
    EXPECT_EQ(fresh->updates, 1);
}

// Descriptions are kept by class: the unregistered wallet already has one, and forgetting it
// through one object takes it from the other.
TEST_F(MVCChargeTest, ForgettingADescriptionForgetsItForEveryObjectOfTheClass) {
    rt::Ref<Wallet> registered = wallet();
    rt::Ref<Wallet> other = rt::make<Wallet>();
    EXPECT_TRUE(registry().hasDescription(*other));
    registry().delDescription(*registered);
    EXPECT_FALSE(registry().hasDescription(*other));
    // Asking for a description brings it back, again for both objects.
    EXPECT_EQ(&registry().getDescription(*other), &classInfo<Wallet>());
    EXPECT_TRUE(registry().hasDescription(*registered));
    registry().clearDescriptions();
    EXPECT_FALSE(registry().hasDescription(*registered));
}

} // namespace
} // namespace orvane

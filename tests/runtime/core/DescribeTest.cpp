/*
 * Checks how classes describe their members and how those descriptions move data between typed
 * objects and plain Values. Each sample class lists its members in a static declare(), and
 * classInfo() gives the resulting description. Aliases link a class to the name a plain object
 * carries, so the fixture registers them before each test and clears them afterwards. toPlain()
 * and fromPlain() rely on both.
 */
#include <gtest/gtest.h>

#include "runtime/core/ClassAlias.h"
#include "runtime/core/Describe.h"

namespace rt {
namespace {

struct ItemVO : Object {
    RT_CLASS(ItemVO, Object, "test.vo")
public:
    int id = 0;
    std::string name;
    static void declare(Describer<ItemVO>& d) {
        d.variable("id", &ItemVO::id).variable("name", &ItemVO::name);
    }
};

struct RoleVO : Object {
    RT_CLASS(RoleVO, Object, "test.vo")
public:
    double exp = 0;
    Ref<ItemVO> weapon;
    std::vector<Ref<ItemVO>> bag;
    static void declare(Describer<RoleVO>& d) {
        d.variable("exp", &RoleVO::exp).variable("weapon", &RoleVO::weapon).variable("bag", &RoleVO::bag);
    }
};

// Declares just its own member; the inherited three are expected to come from RoleVO's
// description.
struct HeroVO : RoleVO {
    RT_CLASS(HeroVO, RoleVO, "test.vo")
public:
    bool vip = false;
    static void declare(Describer<HeroVO>& d) { d.variable("vip", &HeroVO::vip); }
};

// Offers one member of each sort: a tagged variable, a read-only and a read-write accessor, and
// methods with and without a parameter.
struct Panel : Object {
    RT_CLASS(Panel, Object, "test.view")
public:
    Ref<RoleVO> model;
    int coins = 0;
    int refreshed = 0;
    int level() const { return 7; }
    void setCoins(int c) { coins = c; }
    int getCoins() const { return coins; }
    void refresh() { ++refreshed; }
    // Multiplies by ten so that a test can tell this call from setCoins(): 3 ends up as 30.
    void showCoins(int c) { coins = c * 10; }
    static void declare(Describer<Panel>& d) {
        d.variable("model", &Panel::model).tag({"Orvane", {{"action", "singleton"}}});
        d.accessor("level", &Panel::level);
        d.accessor("coins", &Panel::getCoins, &Panel::setCoins);
        d.method("refresh", &Panel::refresh);
        d.method("showCoins", &Panel::showCoins);
    }
};

class DescribeTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerClassAlias<ItemVO>("game.ItemVO");
        registerClassAlias<RoleVO>("game.RoleVO");
        registerClassAlias<HeroVO>("game.HeroVO");
    }
    void TearDown() override {
        // Aliases are registered globally, so they would otherwise carry over into the next test.
        clearClassAliases();
        Object::collect();
    }
};

// Expects exp, weapon, bag and then vip, so base members keep the lower indexes. For a Ref member,
// the type name is that of the class referred to.
TEST_F(DescribeTest, AClassListsItsMembersWithKindsTypesAndTagsInheritedFirst) {
    const ClassInfo& info = classInfo<HeroVO>();
    EXPECT_EQ(info.name(), "test.vo.HeroVO");
    EXPECT_EQ(info.shortName(), "HeroVO");
    ASSERT_EQ(info.members().size(), 4u);
    EXPECT_EQ(info.members()[0].name, "exp");
    EXPECT_EQ(info.members()[3].name, "vip");
    EXPECT_EQ(info.member("weapon")->typeName, "test.vo.ItemVO");
    EXPECT_TRUE(info.derivesFrom(classInfo<RoleVO>()));
    EXPECT_EQ(ClassInfo::find("test.vo.HeroVO"), &info);

    const ClassInfo& panel = classInfo<Panel>();
    EXPECT_EQ(panel.member("model")->tag("Orvane")->arg("action"), "singleton");
    EXPECT_EQ(panel.member("level")->access, Access::ReadOnly);
    EXPECT_EQ(panel.member("coins")->access, Access::ReadWrite);
    EXPECT_EQ(panel.member("refresh")->parameterCount, 0);
    EXPECT_EQ(panel.member("showCoins")->parameterCount, 1);
    // Compares addresses: a class has one description, and it is reached by type, by name or
    // through a member alike.
    EXPECT_EQ(panel.member("model")->objectClass(), &classInfo<RoleVO>());
}

TEST_F(DescribeTest, MembersAreWrittenReadAndCalledThroughValues) {
    Ref<Panel> p = make<Panel>();
    const ClassInfo& info = p->classInfo();
    Ref<RoleVO> role = make<RoleVO>();
    info.member("model")->set(*p, Value(role));
    EXPECT_EQ(p->model, role);
    info.member("coins")->set(*p, Value(12));
    EXPECT_EQ(info.member("coins")->get(*p).toInt(), 12);
    // refresh() takes no parameter, so the 5 is dropped and the call still runs.
    info.member("refresh")->call(*p, Value(5));
    EXPECT_EQ(p->refreshed, 1);
    info.member("showCoins")->call(*p, Value(3));
    EXPECT_EQ(p->coins, 30);
    // Three ways to be refused: no setter, an object of an unrelated class, and a value that does
    // not convert to the member's type.
    EXPECT_THROW(info.member("level")->set(*p, Value(1)), DescriptionError);
    EXPECT_THROW(info.member("model")->set(*p, Value(make<ItemVO>())), DescriptionError);
    EXPECT_THROW(info.member("coins")->set(*p, Value::array()), DescriptionError);
}

// Two things choose the class here. An alias in the plain object wins, as long as it fits the
// stated type; without one, the declared type decides, so the second entry of the bag, which has
// no alias, becomes an ItemVO with id 4. A member the class does not describe is dropped, and does
// not come back from toPlain().
TEST_F(DescribeTest, PlainObjectsBecomeTheRecordsOfTheirAliasesAndBack) {
    Value item = Value::object("game.ItemVO").set("id", 3).set("name", "剑");
    Value plain = Value::object("game.HeroVO")
                      .set("exp", 1.5)
                      .set("weapon", item)
                      .set("bag", Value::array({item, Value::object().set("id", 4)}))
                      .set("vip", true)
                      .set("unknownMember", 9);
    // Stated as a RoleVO, the alias makes it the subclass.
    Ref<RoleVO> role;
    ValueCodec<Ref<RoleVO>>::fromValue(plain, role);
    ASSERT_TRUE(is<HeroVO>(role));
    EXPECT_TRUE(cast<HeroVO>(role)->vip);
    EXPECT_EQ(role->weapon->name, "剑");
    ASSERT_EQ(role->bag.size(), 2u);
    EXPECT_EQ(role->bag[1]->id, 4);

    Value back = toPlain(Value(role));
    EXPECT_EQ(back.asObject()->className, "game.HeroVO");
    EXPECT_EQ(back["weapon"]["name"].toString(), "剑");
    EXPECT_TRUE(back["unknownMember"].isUndefined());
    EXPECT_EQ(back["bag"][0]["id"].toInt(), 3);

    // No target type is stated here, so the alias alone turns the array's element into an ItemVO.
    Value program = fromPlain(Value::array({item}));
    EXPECT_TRUE(program[0].as<ItemVO>());
}

// The copy is one level deep: exp is its own, while weapon is the same object, so a change made
// through copy->weapon would show in the original too.
TEST_F(DescribeTest, ACopySharesTheObjectsItRefersTo) {
    Ref<RoleVO> role = make<RoleVO>();
    role->exp = 2;
    role->weapon = make<ItemVO>();
    Ref<RoleVO> copy = copyOf(role);
    EXPECT_NE(copy, role);
    EXPECT_EQ(copy->exp, 2);
    EXPECT_EQ(copy->weapon, role->weapon);
}

// The smallest class that can form a cycle: its one member may refer to the object itself.
struct Loop : Object {
    RT_CLASS(Loop, Object, "test")
public:
    Ref<Loop> next;
    static void declare(Describer<Loop>& d) { d.variable("next", &Loop::next); }
};

// toPlain() follows references, so without a check it would never finish on an object that
// contains itself.
TEST_F(DescribeTest, ACycleOfObjectsIsRefusedOnTheWay) {
    Ref<Loop> loop = make<Loop>();
    loop->next = loop;
    EXPECT_THROW(toPlain(Value(loop)), DescriptionError);
    // Breaks the strong reference the object holds to itself, so that it can be released once loop
    // goes out of scope.
    loop->next = nullptr;
}

} // namespace
} // namespace rt

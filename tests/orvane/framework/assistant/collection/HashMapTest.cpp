/*
 * Pins down HashMap as a map that remembers insertion order: keys(), values(), entries() and
 * getAt(place) follow the order in which the present keys were added, while find() and lookup() go
 * by key. Several tests start from the three entries of abc(), change the map and compare order
 * and values together, so that a key and its place can't drift apart unnoticed. Others run
 * hundreds of adds and removals, or use object references as keys or values.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "orvane/framework/assistant/collection/HashMap.h"
#include "runtime/core/Object.h"

namespace orvane {
namespace {

using Map = HashMap<std::string, int>;
using Keys = std::vector<std::string>;

Map abc() {
    Map m;
    m.add("A", 1);
    m.add("B", 2);
    m.add("C", 3);
    return m;
}

TEST(HashMapTest, AKnownKeyKeepsItsPlaceAndTakesTheNewValue) {
    Map m = abc();
    // add() answers the value now stored, not the one it replaced.
    EXPECT_EQ(m.add("A", 10), 10);
    EXPECT_EQ(m.keys(), (Keys{"A", "B", "C"}));
    EXPECT_EQ(m.values(), (std::vector<int>{10, 2, 3}));
    EXPECT_EQ(m.find("A"), 10);
    EXPECT_EQ(m.getAt(0), 10);
    EXPECT_EQ(m.size(), 3u);
}

TEST(HashMapTest, ARemovedKeyLeavesTheOrderAndReturnsAtTheEnd) {
    Map m = abc();
    EXPECT_EQ(m.remove("B"), 2);
    EXPECT_EQ(m.keys(), (Keys{"A", "C"}));
    // A key that was removed counts as new: "B" comes back at place 2, behind "C", not at its old
    // place 1.
    m.add("B", 20);
    EXPECT_EQ(m.keys(), (Keys{"A", "C", "B"}));
    EXPECT_EQ(m.getAt(2), 20);
}

// Removals leave gaps in the order that are closed from time to time; whenever that happens, the
// order, the places and the values stay those of the keys still there.
TEST(HashMapTest, ManyRemovalsKeepTheOrderAndThePlacesOfTheKeysLeft) {
    HashMap<int, int> m;
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i)
        m.add(i, i * 10);
    for (int i = 0; i < 200; ++i) {
        // Only the multiples of 3 stay: 0, 3, ... 198, which is 67 keys against 133 removed.
        if (i % 3 != 0) {
            EXPECT_EQ(m.remove(i), i * 10);
            continue;
        }
        expected.push_back(i);
    }
    EXPECT_EQ(m.keys(), expected);
    EXPECT_EQ(m.size(), expected.size());
    for (std::size_t place = 0; place < expected.size(); ++place)
        EXPECT_EQ(m.getAt(place), expected[place] * 10);
    // Key 1 comes back at the end and key 0 leaves the front, so the order is 3, 6, ... 198, 1.
    // There are still 67 keys, and the values run from 30 to 7.
    m.add(1, 7);
    m.remove(0);
    expected.erase(expected.begin());
    expected.push_back(1);
    EXPECT_EQ(m.keys(), expected);
    EXPECT_EQ(m.getAt(expected.size() - 1), 7);
    std::vector<int> values = m.values();
    EXPECT_EQ(values.back(), 7);
    EXPECT_EQ(values.front(), 30);
}

TEST(HashMapTest, AbsentKeysAndPlacesAnswerAnEmptyValueAndChangeNothing) {
    Map m = abc();
    EXPECT_EQ(m.find("Z"), 0);
    EXPECT_EQ(m.lookup("Z"), nullptr);
    EXPECT_EQ(m.getAt(3), 0);
    // -1 becomes the largest std::size_t, an index for which a bounds check written as place + 1
    // would wrap to 0.
    EXPECT_EQ(m.getAt(static_cast<std::size_t>(-1)), 0);
    EXPECT_EQ(m.remove("Z"), 0);
    EXPECT_EQ(m.keys(), (Keys{"A", "B", "C"}));
    EXPECT_FALSE(m.hasKey("Z"));
    EXPECT_TRUE(m.hasValue(3));
    EXPECT_FALSE(m.hasValue(4));
}

TEST(HashMapTest, AKeyWithAnEmptyValueStillCounts) {
    HashMap<int, rt::Ref<rt::Object>> m;
    m.add(7, nullptr);
    EXPECT_TRUE(m.hasKey(7));
    EXPECT_EQ(m.size(), 1u);
    EXPECT_FALSE(m.isEmpty());
    // find() can't tell a stored null from an absent key. lookup() can, as it answers the address
    // of the stored value and gives nullptr only when the key is absent.
    ASSERT_NE(m.lookup(7), nullptr);
    EXPECT_TRUE(m.hasValue(nullptr));
}

TEST(HashMapTest, ACloneAndACopyOfTheKeysAreIndependentOfTheSource) {
    Map m = abc();
    Map copy = m.clone();
    EXPECT_EQ(copy.keys(), (Keys{"A", "B", "C"}));
    copy.remove("A");
    copy.add("D", 4);
    Keys keys = m.keys();
    keys.clear();
    EXPECT_EQ(m.keys(), (Keys{"A", "B", "C"}));
    EXPECT_EQ(m.find("A"), 1);
}

// A copy made of a map with gaps in its order has its own entries: the source can change, or
// go, and the copy keeps its keys, order and values.
TEST(HashMapTest, ACopyOfAMapWithGapsOwnsItsEntries) {
    auto source = std::make_unique<Map>(abc());
    source->remove("B");
    source->add("D", 4);
    Map copied(*source);
    Map assigned;
    assigned.add("Z", 26);
    // Assignment replaces the whole content, so "Z" must be gone from the keys below.
    assigned = *source;
    source->add("A", 100);
    source->remove("C");
    source.reset();
    for (Map* m : {&copied, &assigned}) {
        EXPECT_EQ(m->keys(), (Keys{"A", "C", "D"}));
        EXPECT_EQ(m->values(), (std::vector<int>{1, 3, 4}));
        EXPECT_EQ(m->getAt(1), 3);
        m->remove("A");
        // With "A" gone the places close up, so "C" and its 3 move from place 1 to place 0.
        EXPECT_EQ(m->getAt(0), 3);
    }
}

// The frame loop holds the entries of a pass while it runs the pass's handlers, which add and
// remove others.
TEST(HashMapTest, EntriesPointAtValuesThatStayWhileTheirKeysDo) {
    HashMap<int, int> m;
    for (int i = 0; i < 100; ++i)
        m.add(i, i * 10);
    std::vector<std::pair<int, const int*>> entries = m.entries();
    ASSERT_EQ(entries.size(), 100u);
    // Removes 50 of the 100 keys. Their pointers in entries must not be read any more, which is
    // why the check below steps over the odd keys alone.
    for (int i = 0; i < 100; i += 2)
        m.remove(i);
    for (int i = 100; i < 400; ++i)
        m.add(i, i * 10);
    // Adding a known key writes into its existing entry, so the pointer taken earlier reads 11
    // instead of 10.
    m.add(1, 11);
    for (int i = 1; i < 100; i += 2) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(*entries[static_cast<std::size_t>(i)].second, i == 1 ? 11 : i * 10);
    }
    EXPECT_EQ(m.entries().front().first, 1);
}

TEST(HashMapTest, AddingAMapKeepsKnownKeysInPlaceAndAppendsNewOnes) {
    Map target;
    target.add("A", 1);
    target.add("B", 2);
    Map other;
    other.add("B", 20);
    other.add("D", 40);
    target.addMap(other);
    EXPECT_EQ(target.keys(), (Keys{"A", "B", "D"}));
    EXPECT_EQ(target.values(), (std::vector<int>{1, 20, 40}));

    // std::map hands over "A" before "E": "A" takes 0 at its old place and only "E" is appended.
    target.addDictionary(std::map<std::string, int>{{"E", 5}, {"A", 0}});
    EXPECT_EQ(target.keys(), (Keys{"A", "B", "D", "E"}));
    EXPECT_EQ(target.find("A"), 0);

    target.clear();
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.keys().empty());
}

TEST(HashMapTest, ObjectKeysCompareByIdentity) {
    rt::Ref<rt::Object> a = rt::make<rt::Object>(), b = rt::make<rt::Object>();
    HashMap<rt::Ref<rt::Object>, int> m;
    m.add(a, 1);
    m.add(b, 2);
    m.add(a, 3);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.find(a), 3);
    EXPECT_EQ(m.find(b), 2);
    // The map and both locals must let go of the objects before collect() runs, or they would
    // still be referenced.
    m.clear();
    a = b = nullptr;
    rt::Object::collect();
}

} // namespace
} // namespace orvane

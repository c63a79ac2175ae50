/*
 * Checks when objects are freed and what callbacks, weak references and event listeners do around
 * that moment. Dropping the last Ref does not free an object; Object::collect() does, if nothing
 * has claimed it by then. The tests therefore drop references, run collect() and look at what is
 * left. Callbacks bound to an object do not keep it alive, and they stop running once it is
 * disposed or freed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/event/EventDispatcher.h"
#include "tests/runtime/core/LeakCheckedTest.h"

namespace rt {
namespace {

struct Node : EventDispatcher {
    Ref<Node> child;
    Weak<Node> parent;
    int heard = 0;
    void onPing(Event&) { ++heard; }
    void disposeSelf(Event&) {
        // Drops the last reference to itself from inside its own listener.
        dispose();
        selfHold = nullptr;
        // Writes to the object after its last reference has gone. This works because the memory
        // stays valid until collect(), which must not run inside a listener.
        ++heard;
    }
    // A strong reference to the node itself, which keeps it alive until disposeSelf() clears it.
    Ref<Node> selfHold;
};

// The base class counts live objects before and after each test, so a forgotten reference fails a
// test even where its body expects nothing.
class ObjectTest : public test::LeakCheckedTest {};

TEST_F(ObjectTest, AnObjectLivesUntilTheEndOfTheFrameAndOnlyIfStillUnclaimed) {
    Node* raw = nullptr;
    {
        Ref<Node> a = make<Node>();
        // A plain pointer that claims nothing: the node has no owner once the block ends.
        raw = a.get();
    }
    EXPECT_EQ(raw->heard, 0); // still good until collect()
    // Claims the node again before the collection, which must then pass it over. It is freed by
    // the second collect(), after revived has let go.
    Ref<Node> revived(raw);
    Object::collect();
    EXPECT_EQ(revived->heard, 0);
    revived = nullptr;
    Object::collect();
}

// The object made before tracking began is alive but not listed, and the temporary is gone after
// collect(), so Node counts 1 and not 3. Switching tracking off empties the list although two
// objects still live.
TEST_F(ObjectTest, TrackingListsTheObjectsMadeSinceByClassUntilTheyAreFreed) {
    Ref<Node> before = make<Node>();
    Object::trackLive(true);
    Ref<Node> kept = make<Node>();
    Ref<Object> plain = make<Object>();
    make<Node>(); // let go at once
    Object::collect();
    using Counts = std::map<std::string, std::size_t>;
    EXPECT_EQ(Object::liveByClass(), (Counts{{"rt::(anonymous namespace)::Node", 1}, {"rt::Object", 1}}));

    kept = nullptr;
    Object::collect();
    EXPECT_EQ(Object::liveByClass(), (Counts{{"rt::Object", 1}}));
    Object::trackLive(false);
    EXPECT_TRUE(Object::liveByClass().empty());
}

TEST_F(ObjectTest, AnObjectDisposingItselfInsideItsOwnListenerFinishesTheCall) {
    Ref<EventDispatcher> source = make<EventDispatcher>();
    {
        Ref<Node> n = make<Node>();
        // After the block this is the only strong reference left, since the listeners hold none.
        n->selfHold = n;
        source->addEventListener("ping", listener(n.get(), &Node::disposeSelf));
        source->addEventListener("ping", listener(n.get(), &Node::onPing));
    }
    // Both listeners have the same priority, so disposeSelf() runs first, and the second finds its
    // object disposed.
    source->dispatchEvent(make<Event>("ping"));
    Object::collect();
    // The second listener belongs to a disposed object and did not run; the node is freed.
    EXPECT_FALSE(source->hasEventListener("ping"));
}

TEST_F(ObjectTest, ACallbackOutlivingItsObjectDoesNothing) {
    Callback<void(Event&)> cb;
    {
        Ref<Node> n = make<Node>();
        cb = listener(n.get(), &Node::onPing);
        EXPECT_TRUE(cb.alive());
    }
    Object::collect();
    EXPECT_FALSE(cb.alive());
    Ref<Event> e = make<Event>("x");
    cb(*e);
}

// Equality needs the same object and the same method. A function without an object equals just
// itself and its copies; two lambdas that look alike are different callbacks.
TEST_F(ObjectTest, CallbacksCompareByObjectAndMethod) {
    Ref<Node> a = make<Node>(), b = make<Node>();
    EXPECT_EQ(listener(a.get(), &Node::onPing), listener(a.get(), &Node::onPing));
    EXPECT_FALSE(listener(a.get(), &Node::onPing) == listener(b.get(), &Node::onPing));
    EXPECT_FALSE(listener(a.get(), &Node::onPing) == listener(a.get(), &Node::disposeSelf));
    auto f = Callback<void()>::fn([] {});
    EXPECT_EQ(f, f);
    EXPECT_FALSE(f == Callback<void()>::fn([] {}));
}

// A class whose object part does not stand first: the method is called on the object as its own
// class, and the callback still knows the object's life.
struct Mixin {
    virtual ~Mixin() = default;
    int mixed = 7;
};
// The Mixin part comes first, so the address of a Mixed differs from that of its EventDispatcher
// part. A call through the wrong one would misread mixed and sum.
struct Mixed : Mixin, EventDispatcher {
    // Points at the caller's callback variable and has to be set before add() runs, since add()
    // writes through it.
    Callback<void(int)>* slot = nullptr;
    int sum = 0;
    void add(int n) {
        // Drops the callback being called, then goes on.
        *slot = nullptr;
        sum += n + mixed;
    }
};

// method(1) empties method but still finishes, giving 1 + 7 = 8. The copy is independent and adds
// 2 + 7, which makes 17. After dispose() the copy may be called, but does nothing.
TEST_F(ObjectTest, ACallbackThatItsOwnCallDropsFinishesTheCall) {
    Ref<Mixed> m = make<Mixed>();
    Callback<void(int)> method = Callback<void(int)>::of(m.get(), &Mixed::add);
    m->slot = &method;
    Callback<void(int)> copy = method;
    method(1);
    EXPECT_FALSE(method);
    EXPECT_EQ(m->sum, 8);
    copy(2);
    EXPECT_EQ(m->sum, 17);
    m->dispose();
    copy(3);
    EXPECT_EQ(m->sum, 17);

    auto total = std::make_shared<int>(0);
    Callback<void(int)> function;
    // The lambda clears the variable that holds it and then uses its captured total, so its
    // captures must last until the call returns. The final use count of 1 shows that they are
    // released afterwards.
    function = Callback<void(int)>::fn([&function, total](int n) {
        function = nullptr;
        *total += n;
    });
    function(5);
    EXPECT_FALSE(function);
    EXPECT_EQ(*total, 5);
    EXPECT_EQ(total.use_count(), 1);
}

TEST_F(ObjectTest, UsingAnEmptyReferenceThrows) {
    Ref<Node> none;
    EXPECT_THROW(none->heard++, NullReference);
    Weak<Node> gone;
    {
        Ref<Node> n = make<Node>();
        gone = n;
    }
    Object::collect();
    EXPECT_FALSE(gone);
    // The weak reference was set and its object has since been freed; using it throws just as an
    // empty Ref does.
    EXPECT_THROW(gone->heard++, NullReference);
}

TEST_F(ObjectTest, ListenersRunByPriorityThenOrderAndAreNotAddedTwice) {
    Ref<EventDispatcher> d = make<EventDispatcher>();
    Ref<Node> owner = make<Node>();
    std::vector<int> order;
    // v is captured by value because the listener outlives the call to mk; order outlives the
    // listeners and is captured by reference.
    auto mk = [&](int v) { return Listener::fn(owner.get(), [&order, v](Event&) { order.push_back(v); }); };
    auto l1 = mk(1), l2 = mk(2), l3 = mk(3);
    EXPECT_TRUE(d->addEventListener("t", l1));
    EXPECT_TRUE(d->addEventListener("t", l2, false, 5));
    EXPECT_TRUE(d->addEventListener("t", l3));
    // The listener is already there, so the call changes nothing, not even its priority: with 9 it
    // would have run before l2.
    EXPECT_FALSE(d->addEventListener("t", l1, false, 9));
    d->dispatchEvent(make<Event>("t"));
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(ObjectTest, AnObjectListeningToItselfIsFreedCleanly) {
    {
        Ref<Node> n = make<Node>();
        // A strong reference in this listener would make the node own itself, and the fixture's
        // count would show it as never freed.
        n->addEventListener("ping", listener(n.get(), &Node::onPing));
    }
    // Its destructor drops the listener, a weak reference to the object being freed.
    Object::collect();
}

} // namespace
} // namespace rt

namespace rt {
namespace {

struct SelfWatcher : Object {
    Weak<SelfWatcher> self;
};

// Runs without the fixture and so counts for itself. The weak reference is destroyed as part of
// the object it points to, at a moment when that object is already being freed.
TEST(ObjectLifetime, AnObjectMayHoldAWeakReferenceToItself) {
    std::size_t before = Object::liveCount();
    {
        Ref<SelfWatcher> w = make<SelfWatcher>();
        w->self = w;
    }
    Object::collect();
    EXPECT_EQ(Object::liveCount(), before);
}

} // namespace
} // namespace rt

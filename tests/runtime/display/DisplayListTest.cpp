/*
 * Checks the display tree: which events its changes send, in what order, and what state the tree
 * is in afterwards. Sprites get names because Recorder writes each event as "name:type", and the
 * tests compare those lines exactly, so order and count both matter. take() empties the record, so
 * each expectation covers what happened since the last one. Some listeners change the tree while
 * it is still sending notices, to show that parents, children and stage stay in agreement. Tests
 * that make a Stage dispose it at the end, before the fixture counts live objects.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace rt::test {
namespace {

using ::testing::ElementsAre;

// The name is what Recorder prints; objects without distinct names could not be told apart in the
// expected lines.
Ref<Sprite> named(const std::string& name) {
    auto s = make<Sprite>();
    s->setName(name);
    return s;
}

using DisplayListTest = DisplayTest;

TEST_F(DisplayListTest, EventsPassThroughAncestorsInCaptureTargetAndBubblePhases) {
    auto top = named("top");
    auto middle = named("middle");
    auto leaf = named("leaf");
    top->addChild(middle);
    middle->addChild(leaf);
    auto rec = make<Recorder>();
    // The capture listener hears the event on its way down, so "top" comes both first and last in
    // the list below.
    rec->listen(*top, "ping", true);
    rec->listen(*top, "ping");
    rec->listen(*middle, "ping");
    rec->listen(*leaf, "ping");
    leaf->dispatchEvent(make<Event>("ping", true));
    EXPECT_THAT(rec->take(), ElementsAre("top:ping", "leaf:ping", "middle:ping", "top:ping"));
    // Without bubbling the capture phase still runs, but middle and the plain listener on top hear
    // nothing.
    leaf->dispatchEvent(make<Event>("ping", false));
    EXPECT_THAT(rec->take(), ElementsAre("top:ping", "leaf:ping"));
}

TEST_F(DisplayListTest, StageNoticesReachEveryDescendantBeforeTheCallReturns) {
    auto stage = make<Stage>();
    auto branch = named("branch");
    auto leaf = named("leaf");
    branch->addChild(leaf);
    auto rec = make<Recorder>();
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (auto* o : {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(leaf.get())})
        for (auto* type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
            rec->listen(*o, type);

    stage->addChild(branch);
    // Only the child that was added hears "added"; its descendants hear just the stage notice,
    // parent before child.
    EXPECT_THAT(rec->take(), ElementsAre("branch:added", "branch:addedToStage", "leaf:addedToStage"));
    EXPECT_EQ(leaf->stage(), stage.get());

    stage->removeChild(*branch);
    EXPECT_THAT(rec->take(),
                ElementsAre("branch:removed", "branch:removedFromStage", "leaf:removedFromStage"));
    EXPECT_EQ(leaf->stage(), nullptr);
    stage->dispose();
}

TEST_F(DisplayListTest, AddingAChildItsParentHoldsOnlyRestacksIt) {
    auto parent = named("parent");
    auto a = named("a");
    auto b = named("b");
    parent->addChild(a);
    parent->addChild(b);
    auto rec = make<Recorder>();
    rec->listen(*a, Event::ADDED);
    rec->listen(*a, Event::REMOVED);
    // Adding a held child again moves it to the top: a, b becomes b, a, so a has index 1. No
    // notice is sent, since its parent did not change.
    parent->addChild(a);
    EXPECT_TRUE(rec->take().empty());
    EXPECT_EQ(parent->getChildIndex(*a), 1);
    parent->addChildAt(a, 0);
    EXPECT_EQ(parent->getChildIndex(*a), 0);
    EXPECT_TRUE(rec->take().empty());
}

TEST_F(DisplayListTest, AChildMovingBetweenParentsLeavesTheOldOneFirst) {
    auto stage = make<Stage>();
    auto onStage = named("onStage");
    auto offStage = named("offStage");
    auto child = named("child");
    stage->addChild(onStage);
    onStage->addChild(child);
    auto rec = make<Recorder>();
    // The notice is sent to the child and bubbles, so the old and the new parent hear it under
    // their own names.
    rec->listen(*onStage, Event::REMOVED);
    rec->listen(*offStage, Event::ADDED);
    rec->listen(*child, Event::REMOVED_FROM_STAGE);

    offStage->addChild(child);
    // Leaving is complete, stage notice included, before the new parent hears of the child.
    EXPECT_THAT(rec->take(), ElementsAre("onStage:removed", "child:removedFromStage", "offStage:added"));
    EXPECT_EQ(onStage->numChildren(), 0);
    EXPECT_EQ(child->parent(), offStage.get());
    stage->dispose();
}

TEST_F(DisplayListTest, AnObjectDisposingItselfInItsOwnStageNoticeLeavesTheTreeConsistent) {
    auto stage = make<Stage>();
    auto host = named("host");
    auto doomed = named("doomed");
    auto inner = named("inner");
    doomed->addChild(inner);
    host->addChild(doomed);
    auto rec = make<Recorder>();
    rec->listen(*inner, Event::ADDED_TO_STAGE);
    rec->listen(*inner, Event::REMOVED_FROM_STAGE);
    rec->listen(*doomed, Event::REMOVED_FROM_STAGE);
    // The raw pointer adds no reference from the sprite's own listener back to the sprite.
    doomed->addEventListener(Event::ADDED_TO_STAGE,
                             Listener::fn(doomed.get(), [d = doomed.get()](Event&) { d->dispose(); }));
    Weak<Sprite> watch(doomed);
    // From here the test holds no reference, so once the host lets go nothing here keeps the
    // sprite alive and the weak reference can show that it was freed.
    doomed = nullptr;

    // The host passes the notice on to doomed, which leaves in the middle of it. The walk must
    // then stop short of inner, which would otherwise hear of a stage it is no longer on.
    stage->addChild(host);
    // It was told of the stage once and of leaving it once; the child inside it never arrived.
    EXPECT_THAT(rec->take(), ElementsAre("doomed:removedFromStage"));
    EXPECT_EQ(host->numChildren(), 0);
    Object::collect();
    EXPECT_FALSE(watch);
    stage->dispose();
}

TEST_F(DisplayListTest, AListenerThatMovesTheChildDuringItsRemovalIsToldEachChangeOnce) {
    auto stage = make<Stage>();
    auto first = named("first");
    auto second = named("second");
    auto child = named("child");
    stage->addChild(first);
    stage->addChild(second);
    first->addChild(child);
    auto rec = make<Recorder>();
    rec->listen(*child, Event::ADDED_TO_STAGE);
    rec->listen(*child, Event::REMOVED_FROM_STAGE);
    bool moved = false;
    child->addEventListener(Event::REMOVED, Listener::fn(child.get(), [&](Event&) {
                                // Adding the child to second can take it out of first and send the
                                // same notice again; the flag keeps the listener from calling
                                // itself without end.
                                if (!moved) {
                                    moved = true;
                                    second->addChild(child);
                                }
                            }));
    first->removeChild(*child);
    // The outer removeChild resumes after the listener has moved the child, and must not take it
    // away from its new parent.
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_THAT(rec->take(), ElementsAre("child:removedFromStage", "child:addedToStage"));
    stage->dispose();
}

TEST_F(DisplayListTest, ChildListOperationsCheckTheirArguments) {
    auto parent = named("parent");
    auto child = named("child");
    parent->addChild(child);
    // An object may hold neither itself nor one of its ancestors; either would make the tree a
    // loop.
    EXPECT_THROW(parent->addChild(parent), std::invalid_argument);
    EXPECT_THROW(child->addChild(parent), std::invalid_argument);
    // With one child, 5 is past the end for inserting and 1 is past the end for reading.
    EXPECT_THROW(parent->addChildAt(make<Shape>(), 5), std::out_of_range);
    EXPECT_THROW(parent->getChildAt(1), std::out_of_range);
    auto stranger = named("stranger");
    EXPECT_THROW(parent->removeChild(*stranger), std::invalid_argument);
    EXPECT_EQ(parent->getChildByName("child"), child.get());
    EXPECT_TRUE(parent->contains(child.get()));
    EXPECT_FALSE(child->contains(parent.get()));
}

TEST_F(DisplayListTest, EnterFrameReachesEveryListenerOnTheStageOrNotInTheOrderTheyBegan) {
    auto stage = make<Stage>();
    auto shown = named("shown");
    auto hidden = named("hidden"); // never on a display list: a private frame source
    stage->addChild(shown);
    auto rec = make<Recorder>();
    rec->listen(*hidden, Event::ENTER_FRAME);
    rec->listen(*shown, Event::ENTER_FRAME);
    stage->enterFrame();
    EXPECT_THAT(rec->take(), ElementsAre("hidden:enterFrame", "shown:enterFrame"));

    // Dropping the listener gives up its place, so on listening again hidden comes after shown.
    // The order follows when listening began, not the tree.
    hidden->removeAllEventListeners();
    rec->listen(*hidden, Event::ENTER_FRAME);
    stage->enterFrame();
    EXPECT_THAT(rec->take(), ElementsAre("shown:enterFrame", "hidden:enterFrame"));
    stage->dispose();
}

} // namespace
} // namespace rt::test

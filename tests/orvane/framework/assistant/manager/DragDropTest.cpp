/*
 * Plays mouse input over two squares and compares the drag events they send with an expected
 * trace. Square "a" is registered as a drag source and "b" as a drop target, and both write to the
 * same trace, so the order between them is checked too. Their public fields are the answers
 * DragDrop gets when it asks about them, and a test changes a field to reach another path.
 * DragDrop and MouseDrag are shared instances, so the teardown takes the squares out and disposes
 * both managers before the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/framework/assistant/events/DragDropEvent.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/ui/MouseUI.h"
#include "runtime/display/BitmapData.h"
#include "runtime/input/MouseEvent.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

using Trace = std::vector<std::string>;

// A square that is both a drag source and a drop target, and writes down every drag event it
// sends as "name:type", with ">target" when the event names one.
class Item : public rt::Sprite, public IDrag, public IDrop {
public:
    // The trace is borrowed, not owned. It belongs to the fixture and must outlive the items
    // writing to it.
    Item(std::string label, Trace* trace) : trace_(trace) {
        setName(std::move(label));
        graphics().beginFill(0x806040);
        graphics().drawRect(0, 0, 100, 100);
    }
    void created() override {
        rt::Sprite::created();
        for (const char* type :
             {DragDropEvent::START, DragDropEvent::DRAGGING, DragDropEvent::RELEASE_WITHOUT_DROP,
              DragDropEvent::DROP, DragDropEvent::STOP})
            addEventListener(type, rt::listener(this, &Item::heard));
    }

    // The name serves as the data, so heard can check that an event carries the data of its own
    // source.
    rt::Value dragData() const override { return name(); }
    rt::Value dragFrom() const override { return nullptr; }
    // With no body set, the drag shows the manager's default body.
    rt::Ref<rt::DisplayObject> dragBody() const override { return body; }
    int dragLock() const override { return MouseDrag::CENTER; }
    bool autoStop() const override { return stops; }
    bool dragEnabled() const override { return enabled; }
    void setDragEnabled(bool on) override { enabled = on; }
    bool dragStartUntilFirstMove() const override { return untilFirstMove; }
    void acceptedByDrop(IDrop&) override {}
    // The answer decides how a release over this square ends: true leads to onDrop, false to
    // onReleaseWithoutDrop.
    bool dropHandle(IDrag&) override { return accepts; }
    bool dropEnabled() const override { return dropOn; }
    void setDropEnabled(bool on) override { dropOn = on; }
    rt::Value dropTo() const override { return nullptr; }

    bool enabled = true;
    bool untilFirstMove = false;
    bool stops = true;
    bool accepts = true;
    bool dropOn = true;
    rt::Ref<rt::DisplayObject> body;

private:
    void heard(DragDropEvent& event) {
        if (event.currentTarget() != this)
            return;
        std::string line = name() + ":" + event.type();
        // The cast gives null when the event names no target, and the line then stays without ">".
        if (auto* target = dynamic_cast<Item*>(event.to()))
            line += ">" + target->name();
        // Holds for onDrop as well, which b sends: the data still belongs to the source a.
        EXPECT_EQ(event.data().toString(), dynamic_cast<Item*>(event.from())->name());
        trace_->push_back(line);
    }
    Trace* trace_;
};

class DragDropTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        auto items = layer();
        mouse = layer();
        // The dragged body lies under the pointer on this layer. If the layer took mouse input,
        // the body could be hit in place of the square beneath it.
        mouse->setMouseEnabled(false);
        mouse->setMouseChildren(false);
        MouseUI::INIT(mouse);
        source = rt::make<Item>("a", &trace);
        target = rt::make<Item>("b", &trace);
        // Puts b at x 300 to 400, so a release at 350 is over it and one at 700 is past both
        // squares.
        target->setX(300);
        items->addChild(source);
        items->addChild(target);
        dragDrop().addDrag(source);
        dragDrop().addDrop(target);
    }
    void tearDownManagers() override {
        dragDrop().removeDrag(source.get());
        dragDrop().removeDrop(target.get());
        MouseDrag::Instance().dispose();
        dragDrop().dispose();
        source = target = nullptr;
        mouse = nullptr;
    }
    static DragDrop& dragDrop() { return DragDrop::Instance(); }

    Trace trace;
    rt::Ref<Item> source, target;
    rt::Ref<rt::Sprite> mouse;
};

TEST_F(DragDropTest, ADropTellsStartStepsDropAndStopInOrder) {
    host().press(50, 50);
    // The press alone starts the drag, since untilFirstMove is false by default.
    ASSERT_EQ(dragDrop().dragTarget(), source.get());
    rt::Ref<rt::Bitmap> body = dragDrop().defaultBody();
    EXPECT_EQ(body->parent(), mouse.get());
    EXPECT_EQ(body->bitmapData()->width(), DragDrop::DEFAULT_BODY_SIZE);
    EXPECT_EQ(body->bitmapData()->getPixel32(0, 0), DragDrop::DEFAULT_BODY_COLOR);
    host().move(350, 50);
    host().frames(2);
    // The CENTER lock keeps the middle of the body at the pointer, so its left edge lies half its
    // width before it: 350 - 16 = 334.
    EXPECT_DOUBLE_EQ(body->x(), 350 - 16);
    host().release(350, 50);
    // The two onDragging entries come from the two frames run above, not from the move. onDrop is
    // sent by the target, the other events by the source.
    EXPECT_EQ(trace,
              (Trace{"a:onStartDrag", "a:onDragging", "a:onDragging", "b:onDrop>b", "a:onStopDrag>b"}));
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_EQ(dragDrop().dragTarget(), nullptr);
    EXPECT_FALSE(MouseDrag::Instance().hasTarget(body.get()));
}

TEST_F(DragDropTest, ARefusedDropEndsWithoutTarget) {
    target->accepts = false;
    host().press(50, 50);
    // The release is over b, but the refusal makes it end like a release over nothing: the stop
    // names no target.
    host().release(350, 50);
    EXPECT_EQ(trace, (Trace{"a:onStartDrag", "a:onReleaseWithoutDrop", "a:onStopDrag"}));

    // Without automatic stop, a source that is also a target is named as the target.
    trace.clear();
    source->stops = false;
    host().press(50, 50);
    host().release(700, 50);
    EXPECT_EQ(trace, (Trace{"a:onStartDrag", "a:onReleaseWithoutDrop", "a:onStopDrag>a"}));
}

TEST_F(DragDropTest, AFirstMoveStartsAWaitingDragAndAReleaseBeforeItCancels) {
    source->untilFirstMove = true;
    // The press only arms the drag and the release disarms it, so the move that follows must not
    // start anything.
    host().tap(50, 50);
    host().move(60, 60);
    EXPECT_TRUE(trace.empty());

    host().press(50, 50);
    EXPECT_EQ(dragDrop().dragTarget(), nullptr);
    host().move(55, 55);
    EXPECT_EQ(dragDrop().dragTarget(), source.get());
    host().release(55, 55);
    // There is no onDragging here because no frame runs between the start and the release.
    EXPECT_EQ(trace, (Trace{"a:onStartDrag", "a:onReleaseWithoutDrop", "a:onStopDrag"}));

    // Disabled at the press, nothing waits.
    trace.clear();
    source->enabled = false;
    host().press(50, 50);
    host().move(70, 70);
    host().release(70, 70);
    EXPECT_TRUE(trace.empty());
}

TEST_F(DragDropTest, ASecondDragStopsTheFirstBeforeItStarts) {
    auto other = rt::make<Item>("c", &trace);
    auto ownBody = box(10, 10);
    other->body = ownBody;
    stage().addChild(other);
    other->setY(300);
    dragDrop().addDrag(other);

    host().press(50, 50);
    // Sent straight to c because the button is still down from the press on a.
    other->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN));
    // The drag that is pushed out gets onStopDrag but no onReleaseWithoutDrop, since nothing was
    // released.
    EXPECT_EQ(trace, (Trace{"a:onStartDrag", "a:onStopDrag", "c:onStartDrag"}));
    EXPECT_EQ(ownBody->parent(), mouse.get());
    EXPECT_EQ(dragDrop().defaultBody()->parent(), nullptr);
    dragDrop().stopDrag();
    EXPECT_EQ(ownBody->parent(), nullptr);
    // The teardown knows only a and b, so this registration has to be removed here.
    dragDrop().removeDrag(other.get());
}

TEST_F(DragDropTest, RegistrationsAreRefusedTwiceAndRemovedOnce) {
    // SetUp has already registered the source, so this is the second time. Another sender for the
    // same source is refused too, with a different message.
    dragDrop().addDrag(source);
    EXPECT_TRUE(loggedStart("DragDrop.addDrag():由第2个参数sender,"));
    dragDrop().addDrag(source, target.get());
    EXPECT_TRUE(loggedStart("DragDrop.addDrag():由第1个参数target,"));
    dragDrop().addDrop(target);
    EXPECT_TRUE(loggedStart("DragDrop.addDrop():由第2个参数sender,"));

    dragDrop().removeDrag(source.get());
    // The second removal finds nothing and must pass without effect.
    dragDrop().removeDrag(source.get());
    host().press(50, 50);
    EXPECT_EQ(dragDrop().dragTarget(), nullptr);
    // A release over a target with no drag under way does nothing.
    host().release(350, 50);
    EXPECT_TRUE(trace.empty());
}

TEST_F(DragDropTest, ADisposedManagerIsBuiltAfresh) {
    host().press(50, 50);
    DragDrop* first = &dragDrop();
    // This reference keeps the body alive past the dispose, so its parent and bitmap can still be
    // checked.
    rt::Ref<rt::Bitmap> body = first->defaultBody();
    first->dispose();
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_TRUE(body->bitmapData()->disposed());
    EXPECT_NE(&dragDrop(), first);
    EXPECT_EQ(dragDrop().dragTarget(), nullptr);
    // The dispose has already stopped the drag, so this release must add nothing to the trace.
    host().release(50, 50);
    EXPECT_EQ(trace, (Trace{"a:onStartDrag", "a:onStopDrag"}));
}

} // namespace
} // namespace orvane

/*
 * Builds sprites, labels, images and empty containers from a small layout library and checks how
 * they behave in the tree, on the stage and over frames. SetUp loads the library, the tests get
 * their elements from the manager by name, and the stage and frame loop then drive them. Bitmap
 * counts follow the stage: a picture is taken when its image enters and given back when it leaves.
 * Deferred calls wait in a queue that a stepped frame runs, so a test has to step frames before it
 * reads their effect.
 */
#include <gtest/gtest.h>

#include "orvane/framework/kui/KUIEmptySprite.h"
#include "orvane/framework/kui/KUIImage.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/framework/kui/KUIFixture.h"

namespace orvane {
namespace {

using test::child;
using test::spriteItem;

// Reaches the deferred calls, and writes down what they were called with.
class Deferring : public KUISprite {
public:
    using KUISprite::_callLater;
    using KUISprite::_removeCallLater;
    using KUISprite::KUISprite;
    // One mark per call that ran, so a single comparison checks which calls ran, how often and in
    // what order.
    std::string trace;
    // The first argument follows the letter, which shows whose arguments were kept when the same
    // handler was asked for twice.
    void a(const Arguments& args) { trace += "a" + (args.empty() ? std::string() : args[0].toString()); }
    // Asks for another call from inside a running one. The queue has to hold c for the following
    // frame and not run it in the same pass.
    void b(const Arguments&) {
        trace += "b";
        _callLater(handler(this, &Deferring::c));
    }
    void c(const Arguments&) { trace += "c"; }
    // Disposes its owner while the queue is running, so that calls queued behind this one can be
    // seen to be dropped.
    void end(const Arguments&) {
        trace += "end";
        dispose();
    }
};

class KUIElementsTest : public test::KUIFixture {
protected:
    void SetUp() override {
        KUIFixture::SetUp();
        auto label = child<KUILabelChildVO>("txtTitle", "", 5, 6);
        // An editable descriptor must come out as a text field of type Input.
        label->editable = true;
        label->label = "标题";
        label->fontSize = 18;
        label->bold = true;
        label->align = "center";
        auto image = child<KUIImageChildVO>("imgIcon", "Bmp_Icon", 1, 2);
        // With a scale other than 1, the 30 pixel wide picture must measure 30 * 2 = 60, which
        // shows that the scale is applied on top of the bitmap's size.
        image->scaleX = 2;
        image->smoothing = true;
        package = test::LayoutLibrary()
                      .item("KUI_Box",
                            spriteItem("KUI_Box", {child("A", "KUI_Part"), child("B", "KUI_Part", 10, 20),
                                                   child("C", "KUI_Part"), child("C", "KUI_Part", 9)}))
                      .item("KUI_Part", spriteItem("KUI_Part", {image}))
                      .item("KUI_Leaves", spriteItem("KUI_Leaves", {label, child<KUIEmptyChildVO>("ldPic")}))
                      .picture("Bmp_Icon", 30, 10)
                      .load();
    }
};

TEST_F(KUIElementsTest, ChildrenStackInOrderAndAreReachedByName) {
    auto box = manager().getSprite("KUI_Box");
    ASSERT_EQ(box->numChildren(), 4);
    EXPECT_EQ(box->childAt(0)->name(), "A");
    EXPECT_EQ(box->childAt(1)->name(), "B");
    EXPECT_EQ(box->childAt(1)->x(), 10);
    EXPECT_EQ(box->childAt(1)->y(), 20);
    EXPECT_EQ(box->namedChild("A").get(), box->childAt(0).get());
    // Two children of one name are both shown; the name reaches the later.
    EXPECT_EQ(box->namedChild("C").get(), box->childAt(3).get());
    // Only the later C was given an x, so the 9 tells the two apart.
    EXPECT_EQ(box->namedChild("C")->x(), 9);
}

TEST_F(KUIElementsTest, RemovingAChildForgetsItsNameButRemovingInsideItDoesNot) {
    auto box = manager().getSprite("KUI_Box");
    auto b = rt::cast<KUISprite>(box->namedChild("B"));
    ASSERT_TRUE(b);
    // This removal happens one level down, inside B. The box must drop a name only for its own
    // direct children, so B stays reachable.
    b->removeChildAt(0);
    EXPECT_EQ(box->namedChild("B"), b);
    box->removeChild(*b);
    EXPECT_FALSE(box->namedChild("B"));
    EXPECT_TRUE(box->namedChild("A"));
}

TEST_F(KUIElementsTest, ADeferredCallRunsOnceOnTheNextFrameWithItsFirstArguments) {
    auto root = rt::make<KUIChildVO>();
    root->itemId = "KUI_Part";
    // Made directly from a descriptor because the test needs the subclass; its itemId still has to
    // name a loaded layout.
    auto sprite = rt::make<Deferring>(root);
    EXPECT_TRUE(sprite->_callLater(handler(sprite.get(), &Deferring::a), {1}));
    // The handler is already waiting, so the second request is refused and its argument 2 is lost.
    // That is why the trace reads a1 and not a2.
    EXPECT_FALSE(sprite->_callLater(handler(sprite.get(), &Deferring::a), {2}));
    EXPECT_TRUE(sprite->_callLater(handler(sprite.get(), &Deferring::b)));
    EXPECT_EQ(sprite->trace, "");
    frames(1);
    EXPECT_EQ(sprite->trace, "a1b"); // c was asked for while the queue ran
    frames(1);
    EXPECT_EQ(sprite->trace, "a1bc");

    sprite->_callLater(handler(sprite.get(), &Deferring::a), {3});
    sprite->_callLater(handler(sprite.get(), &Deferring::c));
    // Takes a out of the queue before the frame runs. Only c is left, and the trace grows from
    // a1bc to a1bcc.
    sprite->_removeCallLater(handler(sprite.get(), &Deferring::a));
    frames(1);
    EXPECT_EQ(sprite->trace, "a1bcc");

    // Pausing holds the queue but does not empty it: two paused frames run nothing, and the first
    // frame after resuming runs a with its argument 4.
    EnterFrame::Instance().setAllPaused(true);
    sprite->_callLater(handler(sprite.get(), &Deferring::a), {4});
    frames(2);
    EXPECT_EQ(sprite->trace, "a1bcc");
    EnterFrame::Instance().setAllPaused(false);
    frames(1);
    EXPECT_EQ(sprite->trace, "a1bcca4");
    sprite->dispose();
}

TEST_F(KUIElementsTest, DeferredCallsStopOnceTheirOwnerIsDisposed) {
    auto root = rt::make<KUIChildVO>();
    root->itemId = "KUI_Part";
    auto sprite = rt::make<Deferring>(root);
    sprite->_callLater(handler(sprite.get(), &Deferring::end));
    sprite->_callLater(handler(sprite.get(), &Deferring::a));
    frames(1);
    EXPECT_EQ(sprite->trace, "end"); // the call after the disposing one did not run
    // A disposed sprite refuses new requests, so nothing can be queued that would run on it later.
    EXPECT_FALSE(sprite->_callLater(handler(sprite.get(), &Deferring::c)));
    frames(2);
    EXPECT_EQ(sprite->trace, "end");

    // The clone gives this sprite a descriptor of its own. Here the disposal comes from outside,
    // before any frame has run, and must discard the waiting call as well.
    auto other = rt::make<Deferring>(root->clone());
    other->_callLater(handler(other.get(), &Deferring::c));
    other->dispose();
    frames(1);
    EXPECT_EQ(other->trace, "");
}

TEST_F(KUIElementsTest, ALabelIsDressedFromItsDescriptorAndAlwaysWraps) {
    auto leaves = manager().getSprite("KUI_Leaves");
    auto label = rt::cast<KUILabel>(leaves->namedChild("txtTitle"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->label(), "标题");
    EXPECT_EQ(label->type(), rt::TextFieldType::Input);
    // SetUp asked for neither several lines nor wrapping; the label turns both on by itself, even
    // for an input field.
    EXPECT_TRUE(label->multiline());
    EXPECT_TRUE(label->wordWrap());
    // SetUp sets no size, so 100 by 25 is what a label measures without one.
    EXPECT_EQ(label->width(), 100);
    EXPECT_EQ(label->height(), 25);
    EXPECT_EQ(label->x(), 5);
    EXPECT_EQ(label->defaultTextFormat().size, 18);
    EXPECT_EQ(label->defaultTextFormat().bold, true);
    EXPECT_EQ(label->defaultTextFormat().align, rt::TextAlign::Center);
    label->dispose();
    EXPECT_EQ(label->label(), "");
}

TEST_F(KUIElementsTest, AnImageHoldsItsBitmapOnlyWhileOnTheStage) {
    auto part = manager().getSprite("KUI_Part");
    auto image = rt::cast<KUIImage>(part->namedChild("imgIcon"));
    ASSERT_TRUE(image);
    // Building the sprite takes no bitmap yet, so layouts can be made off the stage without
    // holding pictures.
    EXPECT_FALSE(image->bitmapData());
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 0);

    stage().addChild(part);
    ASSERT_TRUE(image->bitmapData());
    EXPECT_TRUE(image->smoothing());
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 1);
    EXPECT_EQ(image->width(), 60); // the bitmap's own size times the scale

    // A second image of the same picture raises the count of the shared bitmap, so each image must
    // give back exactly the one reference it took.
    auto other = manager().getSprite("KUI_Part");
    stage().addChild(other);
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 2);

    stage().removeChild(*part);
    EXPECT_FALSE(image->bitmapData());
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 1);
    stage().addChild(part);
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 2);

    part->dispose(); // its children leave the stage and give their bitmaps back
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 1);
    other->dispose();
    EXPECT_EQ(manager().bitmapCount("Bmp_Icon"), 0);
}

// A reset retires the manager before it takes the screens off the stage: an image that leaves
// then has its bitmap freed already and must not make a new manager that nobody retires.
TEST_F(KUIElementsTest, AnImageLeavingTheStageAfterTheManagerIsGoneMakesNoNewOne) {
    auto part = manager().getSprite("KUI_Part");
    auto image = rt::cast<KUIImage>(part->namedChild("imgIcon"));
    ASSERT_TRUE(image);
    stage().addChild(part);
    // This extra reference keeps the bitmap object alive after the image lets go of it, so that
    // its disposed state can still be read below.
    rt::Ref<rt::BitmapData> shown = image->bitmapDataRef();
    ASSERT_TRUE(shown);

    manager().dispose();
    stage().removeChild(*part);
    // From the disposal on, the test must not call manager(): it goes through Instance(), which
    // would make the very manager whose absence is checked here.
    EXPECT_FALSE(KUIManager::exists());
    EXPECT_FALSE(image->bitmapData());
    EXPECT_TRUE(shown->disposed());
    part->dispose();
}

TEST_F(KUIElementsTest, AnEmptyContainerReportsItsDescriptorSizeUntilItHoldsSomething) {
    auto leaves = manager().getSprite("KUI_Leaves");
    auto box = rt::cast<KUIEmptySprite>(leaves->namedChild("ldPic"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width(), 100);
    EXPECT_EQ(box->height(), 100);
    // With no content there is nothing to scale: the new width replaces the reported size and
    // scaleX stays 1.
    box->setWidth(50);
    EXPECT_EQ(box->width(), 50);
    EXPECT_EQ(box->scaleX(), 1);

    auto content = rt::make<rt::Shape>();
    content->graphics().beginFill(0xFF0000);
    content->graphics().drawRect(0, 0, 30, 10);
    box->addChild(content);
    EXPECT_EQ(box->width(), 30);
    // With content inside, the measured width of 30 replaces the laid-out one. Setting 60 now
    // changes the measured width and is also written to the descriptor.
    box->setWidth(60);
    EXPECT_DOUBLE_EQ(box->width(), 60);
    EXPECT_EQ(box->descriptor()->width, 60);
}

TEST_F(KUIElementsTest, AnImageWithoutItsBitmapFailsWhenItEntersTheStage) {
    auto vo = child<KUIImageChildVO>("imgLost", "Bmp_Lost");
    // Making the image succeeds although the library has no such picture, because the bitmap is
    // looked up on entering the stage. The failure therefore comes out of addChild.
    auto image = manager().getImageByVO(vo);
    EXPECT_ANY_THROW(stage().addChild(image));
    // The failure interrupts addChild, so the stage is emptied here before the teardown.
    stage().removeChildren();
}

} // namespace
} // namespace orvane

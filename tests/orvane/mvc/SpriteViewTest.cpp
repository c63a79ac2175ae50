/*
 * Runs a SpriteView subclass and two small models through the real MVCCharge registry, on the
 * headless stage that DisplayFixture sets up. GoldView injects a Purse and binds its own gold to
 * the purse's, and setGold pushes a new value through that binding. The registry is one shared
 * instance, so a model fetched in a test is the object the view was given, and tearDownManagers
 * disposes it before the host goes. The tests follow a view from initView through stage arrivals
 * to releaseView or dispose.
 */
#include <gtest/gtest.h>

#include "orvane/mvc/BaseModel.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/SpriteView.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

struct Purse : BaseModel {
    RT_CLASS(Purse, BaseModel, "test.view")

public:
    int gold = 7;
    void setGold(int g) {
        gold = g;
        // Nothing watches the field itself: a write to gold without this call would not reach the
        // bound views.
        uploadBinding("gold");
    }
    static void declare(rt::Describer<Purse>& d) { d.variable("gold", &Purse::gold); }
};

struct GoldView : SpriteView {
    RT_CLASS(GoldView, SpriteView, "test.view")

public:
    rt::Weak<Purse> purse;
    // Differs from the 7 a purse starts with, so a test can tell a pulled value from an untouched
    // one.
    int gold = -1;
    int arrivals = 0;
    int departures = 0;
    std::string caption = "none";
    void setCaption(std::string c) {
        caption = std::move(c);
        uploadBinding("caption");
    }
    using SpriteView::initView;
    using SpriteView::releaseView;
    static void declare(rt::Describer<GoldView>& d) {
        inject(d, "purse", &GoldView::purse);
        binding<Purse>(d, "gold", "gold", &GoldView::gold);
        d.variable("caption", &GoldView::caption);
    }

protected:
    void onAddedToStage(rt::Event& event) override {
        SpriteView::onAddedToStage(event);
        ++arrivals;
    }
    void onRemovedFromStage(rt::Event& event) override {
        SpriteView::onRemovedFromStage(event);
        ++departures;
    }
};

// Bound by hand to the view's caption.
struct CaptionMirror : BaseModel {
    RT_CLASS(CaptionMirror, BaseModel, "test.view")

public:
    std::string caption;
    static void declare(rt::Describer<CaptionMirror>& d) { d.variable("caption", &CaptionMirror::caption); }
};

class SpriteViewTest : public test::DisplayFixture {
protected:
    void tearDownManagers() override { MVCCharge::Instance().dispose(); }
    MVCCharge& registry() { return MVCCharge::Instance(); }
};

TEST_F(SpriteViewTest, InjectsItselfOnlyWhenItsDisplayInitialisesAndLetsGoOnRelease) {
    auto view = registry().fetchView<GoldView>();
    EXPECT_FALSE(view->purse);
    view->initView();
    EXPECT_EQ(view->purse.get(), registry().fetchModel<Purse>().get());
    view->releaseView();
    EXPECT_FALSE(view->purse);
    // Released, the binding is gone too: a push no longer reaches the view.
    registry().fetchModel<Purse>()->setGold(3);
    EXPECT_EQ(view->gold, -1);
}

TEST_F(SpriteViewTest, PullsBoundValuesAtInitialisationOnlyWhenAsked) {
    // Without a pull the view keeps -1 until setGold(9) pushes; with one it has 7 at once.
    for (bool pull : {false, true}) {
        SCOPED_TRACE(pull);
        auto view = registry().fetchView<GoldView>();
        view->setBindOnInit(pull);
        view->initView();
        EXPECT_EQ(view->gold, pull ? 7 : -1);
        registry().fetchModel<Purse>()->setGold(9);
        EXPECT_EQ(view->gold, 9);
        // Gives the second round a new view and purse; the old purse would still hold 9 where 7 is
        // expected.
        registry().dispose();
    }
}

TEST_F(SpriteViewTest, StageHooksRunOnTheFirstArrivalAndDepartureOnly) {
    auto view = registry().fetchView<GoldView>();
    view->initView();
    for (int round = 0; round < 2; ++round) {
        stage().addChild(view);
        stage().removeChild(*view);
    }
    EXPECT_EQ(view->arrivals, 1);
    EXPECT_EQ(view->departures, 1);
}

TEST_F(SpriteViewTest, DisposeUnregistersOnlyTheRegisteredInstanceAndEmptiesTheView) {
    auto registered = registry().fetchView<GoldView>();
    // Made without the registry, so disposing it must leave the registered view of the same class
    // in place.
    auto other = rt::make<GoldView>();
    other->addChild(rt::make<rt::Sprite>());
    other->dispose();
    EXPECT_EQ(other->numChildren(), 0);
    EXPECT_EQ(registry().registeredInstance(rt::classInfo<GoldView>()).get(), registered.get());
    registered->dispose();
    EXPECT_FALSE(registry().hasView(rt::classInfo<GoldView>()));
}

TEST_F(SpriteViewTest, AViewIsABindingSourceOfItsOwnProperties) {
    auto view = registry().fetchView<GoldView>();
    auto mirror = registry().fetchModel<CaptionMirror>();
    // The binding names classes, not instances, and here runs from a view to a model.
    registry().bind(rt::classInfo<GoldView>(), "caption", rt::classInfo<CaptionMirror>(), "caption");
    view->setCaption("北门");
    EXPECT_EQ(mirror->caption, "北门");
}

} // namespace
} // namespace orvane

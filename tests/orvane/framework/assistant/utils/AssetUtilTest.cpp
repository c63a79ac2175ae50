/*
 * Exercises AssetUtil against small reflected classes: a skin's named children are bound into a
 * Window's declared fields, the fields are released again, and named classes, bitmaps and bytes
 * are looked up through several sources. The remaining tests cover helpers that show, stop or
 * remove children of a display tree. AssetUtil, GLoader and PackageDomain are reached as
 * process-wide state, so the fixture resets what the tests change, and a test that registers or
 * adds something new needs a matching reset in tearDownContent. Binding tests call buildSkin
 * first, because transferDefinitions matches fields to children by name.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/SkinContracts.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/PackageWriter.h"
#include "tests/orvane/support/ContentFixture.h"

namespace orvane {
namespace {

// A component with one declared variable of its own, so that a test can see whether binding goes
// on from the window's fields into the skin of a component it has just made.
class Button : public BaseComponent {
    RT_CLASS(Button, BaseComponent, "game.test")

public:
    rt::Ref<rt::DisplayObject> bg;
    static void declare(rt::Describer<Button>& d) { d.variable("bg", &Button::bg); }
};

// Each declared member stands for one case of binding: a plain display object, two components, a
// name the skin lacks, a name the filter turns down, a number, and an accessor.
class Window : public rt::Object {
    RT_CLASS(Window, rt::Object, "game.test")

public:
    rt::Ref<rt::DisplayObject> bnClose;
    rt::Ref<Button> bnOk;
    rt::Ref<Button> bnHelp;
    // buildSkin adds no child of this name, so binding and releaseReferences must both leave
    // whatever value the field holds.
    rt::Ref<rt::DisplayObject> absent;
    // The skin does have a child of this name. The field stays empty in the first test because the
    // filter passed to transferDefinitions rejects it.
    rt::Ref<rt::DisplayObject> refused;
    int level = 7;
    rt::Ref<rt::DisplayObject> txtAccess() const { return accessed_; }
    void setTxtAccess(rt::Ref<rt::DisplayObject> v) { accessed_ = std::move(v); }

    static void declare(rt::Describer<Window>& d) {
        d.variable("bnClose", &Window::bnClose);
        d.variable("bnOk", &Window::bnOk);
        d.variable("bnHelp", &Window::bnHelp);
        d.variable("absent", &Window::absent);
        d.variable("refused", &Window::refused);
        d.variable("level", &Window::level);
        // Declared as an accessor rather than a variable. transferDefinitions and
        // releaseReferences pass it by even though the skin has a child of that name, while
        // releaseAllReferences does empty it.
        d.accessor("txtAccess", &Window::txtAccess, &Window::setTxtAccess);
    }
    void dispose() override {
        // The null check matters because binding may never have run, or a release may have emptied
        // the fields. A button dropped by a release is no longer reached from here, so whoever
        // still holds it must dispose it.
        for (auto* button : {bnOk.get(), bnHelp.get()})
            if (button)
                button->dispose();
        rt::Object::dispose();
    }

private:
    rt::Ref<rt::DisplayObject> accessed_;
};

// Stops when told, and keeps count.
struct Clip : rt::Sprite, IClip {
    int stops = 0;
    void stop() override { ++stops; }
};

rt::Ref<rt::Sprite> named(const std::string& name) {
    auto sprite = rt::make<rt::Sprite>();
    sprite->setName(name);
    return sprite;
}

class AssetUtilTest : public test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        GLoader::INIT(10, "");
    }
    void tearDownContent() override {
        // These settings live in the shared AssetUtil and would otherwise carry over into the next
        // test. The preferred function in particular is bound to an object local to one test.
        util().setPreferredGettingSpriteFunction({});
        util().unregisterClass("game.test.Panel");
        GLoader::INIT(10, "");
        // Tests that need no window leave this null. Where there is one, it is disposed while the
        // fixture still holds it, and its skin is let go afterwards.
        if (window)
            window->dispose();
        window = nullptr;
        skin = nullptr;
    }
    AssetUtil& util() { return AssetUtil::Instance(); }
    /// A skin with a picture for bnClose, a composite for bnOk and one for bnHelp.
    void buildSkin() {
        // Each call replaces the skin with new children, so a second call gives a test the next
        // skin for the same window.
        skin = rt::make<rt::Sprite>();
        for (const char* name : {"bnClose", "bnOk", "bnHelp", "refused", "txtAccess"})
            skin->addChild(named(name));
        // The cast holds because named() makes Sprites. The nested child carries the name of
        // Button's own variable, which lets the binding be followed one level down.
        static_cast<rt::Sprite&>(*skin->getChildByName("bnOk")).addChild(named("bg"));
    }
    // Writes a package to bytes and reads it back, so lookups run on parsed content. The two bytes
    // of Layout and the 2 by 3 size of Icon are what the lookup test measures.
    static rt::Ref<rt::Package> package(const std::string& name) {
        rt::PackageWriter writer;
        writer.addBytes("Layout", {7, 8});
        writer.addBitmap("Icon", rt::BitmapData(2, 3));
        return rt::Package::read(writer.write(), name);
    }

    rt::Ref<rt::Sprite> skin;
    rt::Ref<Window> window;
};

TEST_F(AssetUtilTest, BindingStoresChildrenAndSkinsComponentFieldsOnce) {
    buildSkin();
    window = rt::make<Window>();
    auto early = rt::make<Button>();
    auto ownSkin = rt::make<rt::Sprite>();
    // This component has a skin before binding starts. transferDefinitions must keep both the
    // component and that skin, although the window's skin has a child named bnHelp.
    early->setSkin(ownSkin);
    window->bnHelp = early;
    auto before = named("before");
    window->absent = before;

    // The predicate is asked by field name and returns false for refused alone, so the other
    // fields are matched as usual.
    util().transferDefinitions(skin.get(), window.get(), nullptr,
                               [](const std::string& name) { return name != "refused"; });

    EXPECT_EQ(window->bnClose.get(), skin->getChildByName("bnClose"));
    ASSERT_TRUE(window->bnOk);
    EXPECT_EQ(window->bnOk->skin(), skin->getChildByName("bnOk"));
    EXPECT_EQ(window->bnOk->bg.get(), window->bnOk->skin()->getChildByName("bg")); // bound in turn
    EXPECT_EQ(window->bnHelp, early);
    EXPECT_EQ(early->skin(), ownSkin.get());
    EXPECT_EQ(window->absent, before);
    EXPECT_FALSE(window->refused);
    EXPECT_FALSE(window->txtAccess()); // accessors are never bound
    EXPECT_EQ(window->level, 7);
}

TEST_F(AssetUtilTest, AComponentDisposedWithTheLastSkinIsMadeAnewForTheNextOne) {
    buildSkin();
    window = rt::make<Window>();
    util().transferDefinitions(skin.get(), window.get());
    rt::Ref<Button> spent = window->bnOk;
    spent->dispose(); // the field still holds it, as a window that only disposes its parts does

    buildSkin();
    util().transferDefinitions(skin.get(), window.get());
    ASSERT_TRUE(window->bnOk);
    // A component found in the field is normally kept, as bnHelp is in the test above. A disposed
    // one cannot take a new skin, so binding has to replace it, and the inequality would fail if
    // the old instance were reused.
    EXPECT_NE(window->bnOk, spent);
    EXPECT_FALSE(window->bnOk->disposed());
    EXPECT_EQ(window->bnOk->skin(), skin->getChildByName("bnOk"));
}

TEST_F(AssetUtilTest, ReleasingEmptiesExactlyTheFieldsThatWereBound) {
    buildSkin();
    window = rt::make<Window>();
    auto kept = named("kept");
    window->absent = kept;
    window->setTxtAccess(kept);
    util().transferDefinitions(skin.get(), window.get());
    // A reference of the test's own keeps the component alive after the field is emptied, so its
    // disposed flag can still be read.
    rt::Ref<Button> ok = window->bnOk;

    // The skin decides what is released. refused was bound here because no filter was given, so it
    // is emptied, while absent has no child in the skin and txtAccess is no variable, so both keep
    // their value.
    util().releaseReferences(window.get(), skin.get());
    EXPECT_FALSE(window->bnClose);
    EXPECT_FALSE(window->bnOk);
    EXPECT_FALSE(window->refused);
    EXPECT_EQ(window->absent, kept);
    EXPECT_EQ(window->txtAccess(), kept);
    EXPECT_FALSE(ok->disposed()); // dropped, not disposed
    ok->dispose();
}

TEST_F(AssetUtilTest, ReleasingEverythingSparesNumbersAndFlags) {
    window = rt::make<Window>();
    window->absent = named("a");
    window->setTxtAccess(named("b"));
    // No skin is passed, so the fields are not matched against children. The predicate spares
    // absent, the accessor is emptied through its setter, and the integer has no reference to
    // drop.
    util().releaseAllReferences(window.get(), nullptr, [](const std::string& n) { return n != "absent"; });
    EXPECT_TRUE(window->absent);
    EXPECT_FALSE(window->txtAccess());
    EXPECT_EQ(window->level, 7);
}

TEST_F(AssetUtilTest, AChildThatDoesNotFitItsFieldIsAnError) {
    // A Shape named like a component field cannot serve as that field's value or skin. The
    // mismatch must raise an Error instead of leaving bnOk silently empty.
    auto plain = rt::make<rt::Shape>();
    plain->setName("bnOk");
    auto other = rt::make<rt::Sprite>();
    other->addChild(plain);
    window = rt::make<Window>();
    EXPECT_THROW(util().transferDefinitions(other.get(), window.get()), Error);
}

TEST_F(AssetUtilTest, ClassesComeFromTheProgramThenTheSharedPackagesThenTheDomainMap) {
    util().registerClass("game.test.Panel", [] { return rt::Ref<rt::Object>(named("panel")); });
    EXPECT_EQ(util().getSpriteBy("game.test.Panel")->name(), "panel");

    rt::PackageDomain::add(package("shared"));
    auto icon = util().getBitmapDataBy("Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 2);
    EXPECT_NE(util().getBitmapDataBy("Icon"), icon); // a picture of one's own each time
    EXPECT_EQ(util().getBytesBy("Layout")->length(), 2u);
    // Each getter answers for its own kind of content: a bitmap is no asset to getAssetBy but is
    // drawable, and raw bytes are not drawable. A wrong kind gives null here, not an error.
    EXPECT_FALSE(util().getAssetBy("Icon"));
    EXPECT_TRUE(util().getDrawableBy("Icon"));
    EXPECT_FALSE(util().getDrawableBy("Layout"));

    rt::PackageDomain::clear();
    // Checked before the second package is added. It shows that the shared source is really empty,
    // so the Icon found below must come from the loader's map domain.
    EXPECT_FALSE(util().hasClass("Icon"));
    GLoader::mapDomain().add(package("private"), true);
    EXPECT_TRUE(util().getBitmapDataBy("Icon"));
}

TEST_F(AssetUtilTest, AnUnknownNameIsAnErrorThatNamesIt) {
    try {
        util().getByClassName("KUI_Nowhere");
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "指定的类定义不存在：KUI_Nowhere");
    }
    EXPECT_THROW(util().getSpriteBy("KUI_Nowhere"), Error);
}

TEST_F(AssetUtilTest, ThePreferredSpriteSourceGoesFirstAndAFailureThereFallsBackToTheClass) {
    util().registerClass("game.test.Panel", [] { return rt::Ref<rt::Object>(named("symbol")); });
    // Behaves in three ways: it returns a sprite for KUI_Main, null for other names, and throws
    // once fail is set. Null and an exception must both lead on to the registered class, and the
    // exception is logged as well.
    struct Source : rt::Object {
        bool fail = false;
        rt::Ref<rt::Sprite> get(const std::string& name) {
            if (fail)
                throw Error("no layout " + name);
            return name == "KUI_Main" ? named("layout") : nullptr;
        }
    };
    auto source = rt::make<Source>();
    util().setPreferredGettingSpriteFunction(AssetUtil::SpriteFunction::of(source.get(), &Source::get));
    EXPECT_EQ(util().getSpriteBy("KUI_Main")->name(), "layout");
    EXPECT_EQ(util().getSpriteBy("game.test.Panel")->name(), "symbol");
    source->fail = true;
    EXPECT_EQ(util().getSpriteBy("game.test.Panel")->name(), "symbol");
    EXPECT_TRUE(loggedStart("AssetUtil: no layout for game.test.Panel"));
}

TEST_F(AssetUtilTest, ShowingOneChildHidesTheOthers) {
    auto box = rt::make<rt::Sprite>();
    for (const char* name : {"a", "b", "c"})
        box->addChild(named(name));
    EXPECT_EQ(util().showByName(*box, "b")->name(), "b");
    EXPECT_EQ(util().getChildrenWithVisible(*box, true).size(), 1u);
    // A name that matches nothing still hides the children, so b, visible a moment ago, is hidden
    // too and the visible list is empty.
    EXPECT_FALSE(util().showByName(*box, "zz"));
    EXPECT_TRUE(util().getChildrenWithVisible(*box, true).empty());
    // The index counts from zero, so 2 is the third child, c.
    EXPECT_EQ(util().showAt(*box, 2)->name(), "c");
    auto stranger = named("x");
    // A sprite that is not a child of the box is refused with an Error.
    EXPECT_THROW(util().showChild(*box, *stranger), Error);
    util().showChild(*box, *box->getChildByName("a"));
    EXPECT_TRUE(box->getChildByName("a")->visible());
    EXPECT_FALSE(box->getChildByName("c")->visible());
}

TEST_F(AssetUtilTest, StoppingDescendsIntoClipsOnly) {
    auto root = rt::make<rt::Sprite>();
    auto direct = rt::make<Clip>(), inner = rt::make<Clip>(), hidden = rt::make<Clip>();
    auto plain = rt::make<rt::Sprite>();
    root->addChild(direct);
    direct->addChild(inner);
    root->addChild(plain);
    // This clip sits below a plain Sprite. stopAll goes deeper only through children that are
    // clips themselves, so inner is reached through direct while hidden is never stopped.
    plain->addChild(hidden);
    util().stopAll(root.get());
    EXPECT_EQ(direct->stops, 1);
    EXPECT_EQ(inner->stops, 1);
    EXPECT_EQ(hidden->stops, 0);
}

TEST_F(AssetUtilTest, RemovingAllEmptiesTheChildrenFirstUnlessShallow) {
    auto root = rt::make<rt::Sprite>();
    auto a = named("a"), b = named("b");
    root->addChild(a);
    root->addChild(b);
    a->addChild(named("a1"));
    b->addChild(named("b1"));
    // With false as the second argument the removal is deep: a loses a1 as well as its place in
    // root. The call on null further down must simply return.
    util().removeAll(root.get(), false);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->numChildren(), 0);
    util().removeAll(nullptr);
}

TEST_F(AssetUtilTest, AClassDoesNotExtendItself) {
    // The test is strict: Button has the base among its ancestors, but the base is not its own
    // ancestor, and Window derives from rt::Object only.
    EXPECT_TRUE(util().isExtends(rt::classInfo<Button>(), AssetUtil::COMPONENT_BASE));
    EXPECT_FALSE(util().isExtends(rt::classInfo<BaseComponent>(), AssetUtil::COMPONENT_BASE));
    EXPECT_FALSE(util().isExtends(rt::classInfo<Window>(), AssetUtil::COMPONENT_BASE));
}

} // namespace
} // namespace orvane

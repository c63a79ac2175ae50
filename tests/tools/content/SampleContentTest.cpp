/*
 * Builds the checkout's own content, shows one window of it on a headless stage and works its
 * controls with simulated pointer input. The setup finds the sources, builds and loads the
 * packages, and shows the window that layout() names. The tests find controls by name, turn their
 * bounds into stage points, press there and run frames before they look at the outcome. The list
 * tests add two lists that use parts of the same window as skins, so those are disposed before the
 * window. Reported errors are compared with a count taken just before the window was made.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "orvane/framework/assistant/components/GCheckBox.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUINumber.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Stage.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content/LayoutPreview.h"

namespace tq::content {
namespace {

// The program runs from build/<preset>/bin; the sources are beside the build folder.
std::filesystem::path checkout() {
    // The link leads to the running program itself, so the working directory does not matter.
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Climbs until a folder holds content/ui: from /work/build/debug/bin it tries bin, debug and
    // build, and stops at /work. The root path ends the loop and is not tried itself.
    for (; !at.empty() && at != at.root_path(); at = at.parent_path())
        if (std::filesystem::is_directory(at / "content" / "ui"))
            return at;
    // An empty path means that no sources were found; SetUp asserts on it.
    return {};
}

// Searches depth first and returns the first match, looking through a child's own subtree before
// its next sibling. The name of the root is not compared. Where a name can occur in several
// places, start from a narrower container. The pointer does not own the object, so it is good only
// while the tree keeps it.
rt::DisplayObject* find(rt::DisplayObjectContainer& root, const std::string& name) {
    for (int i = 0; i < root.numChildren(); ++i) {
        rt::Ref<rt::DisplayObject> child = root.childAt(i);
        if (child->name() == name)
            return child.get();
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
            if (rt::DisplayObject* found = find(*container, name))
                return found;
    }
    return nullptr;
}

/// The sample content built from the sources, with its window shown on the stage.
class SampleContentTest : public test::ContentBuilderFixture {
protected:
    // Called from SetUp, when the object is fully constructed, so a derived fixture can name
    // another window.
    virtual const char* layout() const { return "KUI_SampleUI"; }
    // The order matters: packages must be built before they are loaded and loaded before the
    // window is shown. The error count is taken between loading and showing, so errors raised
    // while the window is made count against the test.
    void SetUp() override {
        ContentBuilderFixture::SetUp();
        std::filesystem::path root = checkout();
        ASSERT_FALSE(root.empty()) << "the content sources are not beside the build";
        build(root / "content");
        LayoutPreview::loadPackages(folder_);
        errors = rt::reportedErrorCount();
        window = LayoutPreview::show(stage(), layout());
        frames(3);
    }
    // The window is null if SetUp stopped early. It is disposed before the base class takes down
    // what it stands on.
    void tearDownContent() override {
        if (window)
            window->dispose();
        window = nullptr;
        ContentBuilderFixture::tearDownContent();
    }

    // Throws instead of returning null, so a test can check for a control with EXPECT_NO_THROW and
    // a misspelt name is reported by name.
    rt::DisplayObject& control(const std::string& name) {
        rt::DisplayObject* found = find(dynamic_cast<rt::DisplayObjectContainer&>(*window), name);
        if (!found)
            throw std::runtime_error("the sample window has no " + name);
        return *found;
    }
    orvane::KUIButton& button(const std::string& name) {
        return dynamic_cast<orvane::KUIButton&>(control(name));
    }
    // Bounds are taken in stage coordinates, which is what the host's pointer calls are given. An
    // area at x 40 with a width of 100 gives 90.
    rt::Point centreOf(const std::string& name) {
        rt::Rectangle area = control(name).getBounds(&stage());
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    void tap(const std::string& name) {
        rt::Point at = centreOf(name);
        host_->tap(at.x, at.y);
        frames();
    }

    // Moves in equal steps with frames between them, so the components see a path and not one
    // jump. A drag of 40 units goes 5 at a time, and step 8 lands exactly on the target, where the
    // pointer is then released.
    void drag(rt::Point from, rt::Point to) {
        host_->press(from.x, from.y);
        frames();
        for (int step = 1; step <= DRAG_STEPS; ++step) {
            host_->move(from.x + (to.x - from.x) * step / DRAG_STEPS,
                        from.y + (to.y - from.y) * step / DRAG_STEPS);
            frames();
        }
        host_->release(to.x, to.y);
        frames();
    }
    // Written beside the program and not into the fixture's folder; a later run overwrites the
    // picture of the same name.
    void screenshot(const std::string& name) {
        // Kept beside the programs, to look at.
        std::vector<std::uint8_t> png = host_->screenshotPng();
        std::filesystem::path shot =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / (name + ".png");
        std::ofstream(shot, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static constexpr int DRAG_STEPS = 8;
    rt::Ref<rt::DisplayObject> window;
    // The reported count is a running total, so the tests compare against this start and do not
    // expect zero.
    std::size_t errors = 0;
};

TEST_F(SampleContentTest, TheWindowShowsEveryCommonControlItsButtonsTakeRealPressesAndItsTipFramesItsTab) {
    EXPECT_EQ(rt::reportedErrorCount(), errors);
    for (const char* name :
         {"bg", "txtTitle", "bnClose", "tabQuest", "tabSettings", "bgList", "row2", "numReward", "sbList",
          "bnSlider", "ckBgm", "hpBar", "numGold", "bnLocked", "bnOk", "guideSettings"})
        EXPECT_NO_THROW(control(name)) << name;

    // Press and release are sent apart, with frames between, so that the down state can be seen.
    // After the release the out state is expected although the pointer is still over the button.
    orvane::KUIButton& ok = button("bnOk");
    EXPECT_EQ(ok.label(), "确定");
    rt::Point at = centreOf("bnOk");
    host_->press(at.x, at.y);
    frames();
    EXPECT_EQ(ok.currentState(), ok.downState());
    host_->release(at.x, at.y);
    frames();
    EXPECT_EQ(ok.currentState(), ok.outState());

    // The guide tip, once shown, frames the tab that it is about.
    auto& tip = dynamic_cast<orvane::KUIGuideTip&>(control("guideSettings"));
    // The children of the tip are built by hand here, and the parts checked below are looked up
    // only after that. The assertion stops the test if the text is missing, before the next line
    // would throw.
    tip.buildChildren();
    frames(2);
    ASSERT_NO_THROW(control("txtContent"));
    EXPECT_EQ(dynamic_cast<orvane::KUILabel&>(control("txtContent")).label(), "点这里打开设置");
    rt::Rectangle frame = control("focusFlag").getBounds(&stage());
    rt::Rectangle tab = control("tabSettings").getBounds(&stage());
    // Edges may coincide; the frame has to reach at least as far as the tab on all four sides.
    EXPECT_TRUE(frame.x <= tab.x && frame.y <= tab.y && frame.right() >= tab.right() &&
                frame.bottom() >= tab.bottom());
    // Its arrow and its words stand beside the tab, not over it.
    EXPECT_GE(control("arrowFlag").getBounds(&stage()).x, tab.right());
    EXPECT_GE(control("imgBubble").getBounds(&stage()).x, tab.right());
    EXPECT_EQ(rt::reportedErrorCount(), errors);
    screenshot("KUI_SampleUI");
}

// The components are given buttons of the window as skins, so real taps on those buttons must
// change the components, and the components in turn must change the button states.
TEST_F(SampleContentTest, ItsTabsAndCheckBoxesSkinTheComponentsAndAnswerTaps) {
    auto tabs = rt::make<orvane::TabCardGroup>();
    // Cards are numbered in the order they are created, which makes tabShop index 1. Quest is
    // selected first, so the tap has a selection to move.
    for (const char* name : {"tabQuest", "tabShop", "tabSettings"})
        tabs->createCard(rt::Ref<rt::DisplayObjectContainer>(&button(name)));
    tabs->setSelectedIndex(0);
    tap("tabShop");
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_TRUE(button("tabShop").selectedState()->visible());
    EXPECT_FALSE(button("tabShop").outState()->visible());
    EXPECT_FALSE(button("tabQuest").selectedState()->visible());
    // The component drives the button's states: the pointer leaving does not undo the selection.
    host_->move(5, 5);
    EXPECT_TRUE(button("tabShop").selectedState()->visible());

    auto music = rt::make<orvane::GCheckBox>();
    music->setSkin(rt::Ref<rt::DisplayObjectContainer>(&button("ckBgm")));
    tap("ckBgm");
    EXPECT_TRUE(music->selected());
    EXPECT_TRUE(button("ckBgm").selectedState()->visible());
    // The second tap takes the tick away again, and the button must go back to its out state.
    tap("ckBgm");
    EXPECT_FALSE(music->selected());
    EXPECT_TRUE(button("ckBgm").outState()->visible());

    EXPECT_EQ(rt::reportedErrorCount(), errors);
    // Disposed here, while the window that owns their skins still exists.
    tabs->dispose();
    music->dispose();
}

/// A row of the ranking: its place and the name it shows.
class RankRow : public orvane::ListItem {
protected:
    // The data of a row is just its name; place and score come from the index, which starts at 0.
    // A part that the skin lacks is passed over, and data that is not a string gives an empty
    // name.
    void _updateUI() override {
        auto* own = skin();
        if (auto* rank = dynamic_cast<orvane::KUILabel*>(own->getChildByName("txtRank")))
            rank->setLabel(std::to_string(index() + 1));
        if (auto* name = dynamic_cast<orvane::KUILabel*>(own->getChildByName("txtName")))
            name->setLabel(m_objData.isString() ? *m_objData.asString() : std::string());
        if (auto* score = dynamic_cast<orvane::KUINumber*>(own->getChildByName("numScore")))
            score->setValue(SCORE_TOP - SCORE_STEP * index());
    }

private:
    // Row 0 shows 98000 and each further row 7350 less, so the eighth row shows 98000 - 7 * 7350 =
    // 46550.
    static constexpr double SCORE_TOP = 98000;
    static constexpr double SCORE_STEP = 7350;
};

/// A cell of the shop: the name of its ware.
class ShopCell : public orvane::ListItem {
protected:
    // A cell whose data is not a string gets an empty label, so no older name stays on show.
    void _updateUI() override {
        if (auto* name = dynamic_cast<orvane::KUILabel*>(skin()->getChildByName("txtName")))
            name->setLabel(m_objData.isString() ? *m_objData.asString() : std::string());
    }
};

// Makes a data source with one string value per item, in order, which is the form that the two
// renderers read back.
rt::Value strings(std::initializer_list<const char*> items) {
    std::vector<rt::Value> values;
    for (const char* item : items)
        values.emplace_back(std::string(item));
    return rt::Value::array(std::move(values));
}

/// The window of lists, its scroll list and paged list skinned from the layout and filled.
class SampleListsTest : public SampleContentTest {
protected:
    static constexpr int ROW_PITCH = 56;
    static constexpr int CELL_SPACE = 140;
    // Ten wares at four to a page make three pages, the last with two. A page is 4 * 140 = 560
    // wide.
    static constexpr int CELLS_OF_PAGE = 4;

    const char* layout() const override { return "KUI_SampleListsUI"; }
    // The base setup comes first, because the skins are looked up in the window it shows. Each
    // list gets its skin, its renderer and its spacing before its data, so the items are made with
    // those in place.
    void SetUp() override {
        SampleContentTest::SetUp();
        rank = rt::make<orvane::ScrollList>();
        rank->setSkin(rt::Ref<rt::DisplayObjectContainer>(&container("lstRank")));
        rank->setInitValue("KUI_RankRow", orvane::rendererOf<RankRow>());
        rank->setSpace(ROW_PITCH);
        rank->setDataSource(strings({"剑客青云", "白露", "墨竹", "醉侠", "铁山", "石长老", "小满", "阿奴"}));

        shop = rt::make<orvane::ScrollPageList>();
        shop->setSkin(rt::Ref<rt::DisplayObjectContainer>(&container("lstShop")));
        shop->setInitValue("KUI_ShopCell", orvane::rendererOf<ShopCell>());
        shop->setDirection(orvane::DynamicList::H);
        shop->columns = CELLS_OF_PAGE;
        shop->itemXSpace = CELL_SPACE;
        shop->pageWidth = CELL_SPACE * CELLS_OF_PAGE;
        shop->setDataSource(strings(
            {"回春药", "金创药", "雪莲丹", "铁剑", "皮甲", "布靴", "玉佩", "银簪", "火折子", "干粮"}));
        frames(4);
    }
    // The lists go before the window, since their skins belong to it, and the shared managers go
    // after the lists that used them. The null checks cover a setup that stopped early.
    void tearDownContent() override {
        if (rank)
            rank->dispose();
        if (shop)
            shop->dispose();
        rank = nullptr;
        shop = nullptr;
        // The managers that the items, the slider and the arrows' repeat made on first use.
        orvane::DragDrop::Instance().dispose();
        orvane::MouseDrag::Instance().dispose();
        orvane::GTimerManager::Instance().disposeAll();
        SampleContentTest::tearDownContent();
    }
    rt::DisplayObjectContainer& container(const std::string& name) {
        return dynamic_cast<rt::DisplayObjectContainer&>(control(name));
    }
    /// The centre of a part of a named control.
    rt::Point centreIn(const std::string& owner, const std::string& part) {
        // Searches inside the owner alone, as both lists live in one window. The part has to exist
        // there, since find returns null otherwise.
        rt::Rectangle area = find(container(owner), part)->getBounds(&stage());
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    // The index counts from 0, and at() throws when it is out of range. The point follows the
    // present scroll position, so take it after scrolling and for an item in view.
    rt::Point centreOfItem(orvane::ScrollList& list, int index) {
        rt::Rectangle area = list.allItems().at(static_cast<std::size_t>(index))->skin()->getBounds(&stage());
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    std::string pageText() {
        return dynamic_cast<orvane::KUILabel&>(*find(container("lstShop"), "txtIndex")).label();
    }

    rt::Ref<orvane::ScrollList> rank;
    rt::Ref<orvane::ScrollPageList> shop;
};

TEST_F(SampleListsTest, TheScrollListScrollsByItsSliderAndItsArrow) {
    ASSERT_EQ(rank->allItems().size(), 8U);
    // Without room to scroll, the slider and arrow checks below would mean nothing.
    ASSERT_GT(rank->maxScrollV(), 0);
    EXPECT_EQ(rank->verticalPosition(), 0);

    // The starting centre is kept, so the slider's new place can be compared with it after the
    // drag of 40.
    rt::Point slider = centreIn("lstRank", "bnSlider");
    drag(slider, {slider.x, slider.y + 40});
    int dragged = rank->verticalPosition();
    EXPECT_GT(dragged, 0);
    // The slider went with the pointer.
    EXPECT_NEAR(centreIn("lstRank", "bnSlider").y, slider.y + 40, 2);

    // The drag must have stopped short of the end, or the arrow could not move the list past the
    // dragged position.
    rt::Point down = centreIn("lstRank", "bnDown");
    host_->tap(down.x, down.y);
    frames();
    EXPECT_GT(rank->verticalPosition(), dragged);

    // A tap on a row in view selects it, and its button shows the selection.
    rt::Point row = centreOfItem(*rank, 4);
    host_->tap(row.x, row.y);
    frames();
    EXPECT_EQ(rank->selectedIndex(), 4);
    // The button is sought within the skin of that one item, because the other rows are made from
    // the same layout.
    auto& chosen = dynamic_cast<orvane::KUIButton&>(*find(*rank->allItems().at(4)->skin(), "buttonSkin"));
    EXPECT_TRUE(chosen.selectedState()->visible());

    EXPECT_EQ(rt::reportedErrorCount(), errors);
}

TEST_F(SampleListsTest, APagedListTurnsByADragAndByItsPageControl) {
    ASSERT_EQ(shop->totalPages(), 3);
    EXPECT_EQ(pageText(), "1/3");

    rt::Point cell = centreOfItem(*shop, 2);
    // Drags left by 3 * 140 = 420, three quarters of a page, and expects a turn of exactly one
    // page.
    drag(cell, {cell.x - CELL_SPACE * 3, cell.y});
    // Gives the turn time to come to rest, as the position is then compared exactly.
    frames(24);
    EXPECT_EQ(shop->indexPage(), 2);
    EXPECT_EQ(pageText(), "2/3");
    // Pages count from 1, so page 2 starts at one page width, 560.
    EXPECT_EQ(shop->horizontalPosition(), CELL_SPACE * CELLS_OF_PAGE);

    rt::Point next = centreIn("lstShop", "bnPageDown");
    host_->tap(next.x, next.y);
    frames(24);
    EXPECT_EQ(shop->indexPage(), 3);
    EXPECT_EQ(pageText(), "3/3");

    rt::Point back = centreIn("lstShop", "bnPageUp");
    host_->tap(back.x, back.y);
    frames(24);
    EXPECT_EQ(shop->indexPage(), 2);
    EXPECT_EQ(pageText(), "2/3");
    EXPECT_EQ(rt::reportedErrorCount(), errors);

    // Nothing is checked after this; the second row is selected so that the screenshot shows a
    // selection.
    rank->setSelectedIndex(1);
    frames(2);
    screenshot("KUI_SampleListsUI");
}

} // namespace
} // namespace tq::content

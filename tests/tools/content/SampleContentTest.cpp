#include <gtest/gtest.h>

#include <fstream>

#include "orvane/framework/assistant/components/GCheckBox.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUILabel.h"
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
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path())
        if (std::filesystem::is_directory(at / "content" / "ui"))
            return at;
    return {};
}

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
    void SetUp() override {
        ContentBuilderFixture::SetUp();
        std::filesystem::path root = checkout();
        ASSERT_FALSE(root.empty()) << "the content sources are not beside the build";
        build(root / "content");
        LayoutPreview::loadPackages(folder_);
        errors = rt::reportedErrorCount();
        window = LayoutPreview::show(stage(), "KUI_SampleUI");
        frames(3);
    }
    void tearDownContent() override {
        if (window)
            window->dispose();
        window = nullptr;
        ContentBuilderFixture::tearDownContent();
    }

    rt::DisplayObject& control(const std::string& name) {
        rt::DisplayObject* found = find(dynamic_cast<rt::DisplayObjectContainer&>(*window), name);
        if (!found)
            throw std::runtime_error("the sample window has no " + name);
        return *found;
    }
    orvane::KUIButton& button(const std::string& name) {
        return dynamic_cast<orvane::KUIButton&>(control(name));
    }
    rt::Point centreOf(const std::string& name) {
        rt::Rectangle area = control(name).getBounds(&stage());
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    void tap(const std::string& name) {
        rt::Point at = centreOf(name);
        host_->tap(at.x, at.y);
        frames();
    }

    rt::Ref<rt::DisplayObject> window;
    std::size_t errors = 0;
};

TEST_F(SampleContentTest, TheWindowShowsEveryCommonControlItsButtonsTakeRealPressesAndItsTipFramesItsTab) {
    EXPECT_EQ(rt::reportedErrorCount(), errors);
    for (const char* name :
         {"bg", "txtTitle", "bnClose", "tabQuest", "tabSettings", "bgList", "row2", "numReward", "sbList",
          "bnSlider", "ckBgm", "hpBar", "numGold", "bnLocked", "bnOk", "guideSettings"})
        EXPECT_NO_THROW(control(name)) << name;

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
    tip.buildChildren();
    frames(2);
    ASSERT_NO_THROW(control("txtContent"));
    EXPECT_EQ(dynamic_cast<orvane::KUILabel&>(control("txtContent")).label(), "点这里打开设置");
    rt::Rectangle frame = control("focusFlag").getBounds(&stage());
    rt::Rectangle tab = control("tabSettings").getBounds(&stage());
    EXPECT_TRUE(frame.x <= tab.x && frame.y <= tab.y && frame.right() >= tab.right() &&
                frame.bottom() >= tab.bottom());
    // Its arrow and its words stand beside the tab, not over it.
    EXPECT_GE(control("arrowFlag").getBounds(&stage()).x, tab.right());
    EXPECT_GE(control("imgBubble").getBounds(&stage()).x, tab.right());
    EXPECT_EQ(rt::reportedErrorCount(), errors);

    // Kept beside the programs, to look at.
    std::vector<std::uint8_t> png = host_->screenshotPng();
    std::filesystem::path shot =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "KUI_SampleUI.png";
    std::ofstream(shot, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TEST_F(SampleContentTest, ItsTabsAndCheckBoxesSkinTheComponentsAndAnswerTaps) {
    auto tabs = rt::make<orvane::TabCardGroup>();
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
    tap("ckBgm");
    EXPECT_FALSE(music->selected());
    EXPECT_TRUE(button("ckBgm").outState()->visible());

    EXPECT_EQ(rt::reportedErrorCount(), errors);
    tabs->dispose();
    music->dispose();
}

} // namespace
} // namespace tq::content

#include <gtest/gtest.h>

#include <fstream>

#include "orvane/framework/kui/KUIButton.h"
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

class SampleContentTest : public test::ContentBuilderFixture {};

TEST_F(SampleContentTest, TheSampleWindowBuildsAndShowsEveryCommonControl) {
    std::filesystem::path root = checkout();
    ASSERT_FALSE(root.empty()) << "the content sources are not beside the build";
    build(root / "content");
    LayoutPreview::loadPackages(folder_);
    std::size_t errors = rt::reportedErrorCount();

    rt::Ref<rt::DisplayObject> window = LayoutPreview::show(stage(), "KUI_SampleUI");
    frames(3);
    EXPECT_EQ(rt::reportedErrorCount(), errors);
    auto& container = dynamic_cast<rt::DisplayObjectContainer&>(*window);
    for (const char* name :
         {"bg", "txtTitle", "bnClose", "tabQuest", "tabSettings", "bgList", "row2", "numReward", "sbList",
          "bnSlider", "ckBgm", "hpBar", "numGold", "bnLocked", "bnOk", "guideSettings"})
        EXPECT_TRUE(find(container, name)) << name;

    // Its buttons take real presses: the press shows the pressed picture, the release the normal one.
    auto* ok = dynamic_cast<orvane::KUIButton*>(find(container, "bnOk"));
    ASSERT_TRUE(ok);
    rt::Rectangle area = ok->getBounds(&stage());
    host_->press(area.x + area.width / 2, area.y + area.height / 2);
    frames();
    EXPECT_EQ(ok->currentState(), ok->downState());
    host_->release(area.x + area.width / 2, area.y + area.height / 2);
    frames();
    EXPECT_EQ(ok->currentState(), ok->outState());

    // Kept beside the programs, to look at.
    std::vector<std::uint8_t> png = host_->screenshotPng();
    std::filesystem::path shot =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "KUI_SampleUI.png";
    std::ofstream(shot, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    window->dispose();
}

} // namespace
} // namespace tq::content

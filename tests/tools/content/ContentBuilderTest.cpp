/*
 * Builds small layout sources that the tests write themselves, then checks the resulting sprites,
 * the errors and the choice of what to rebuild. A test that looks at sprites has to write its
 * sources, build, load the package and only then ask the layout manager, since each step reads
 * what the one before it left. Refused sources end at the build, which throws a ContentError whose
 * file, line and text are compared. The rebuild tests read no package back: they set file times by
 * hand and compare the list of libraries that the build reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/framework/kui/KUIImage.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content/ContentError.h"

namespace tq::content {
namespace {

using ::testing::HasSubstr;

class ContentBuilderTest : public test::ContentBuilderFixture {};

TEST_F(ContentBuilderTest, BuiltLibraryLoadsThroughTheLayoutManagerIntoItsTree) {
    picture("skin/gem.svg", 30, 20);
    // The styles form a chain: title takes size 18 and the colour from text and adds bold and
    // centre. The label below uses title but states fontSize 24, so it ends with 24, #4a2a10, bold
    // and centred.
    layouts("skin/styles.xml", R"(
    <style name="text" fontSize="18" fontColor="#4a2a10"/>
    <style name="title" style="text" bold="true" align="center"/>
)");
    layouts("skin/window.xml", R"(
    <layout id="KUI_Gem">
        <image name="imgGem" picture="gem" x="2" y="3"/>
    </layout>
    <layout id="KUI_TestUI" name="testWindow">
        <label name="txtTitle" style="title" fontSize="24" x="10" y="5" width="200" height="30">宝石商人</label>
        <use name="gemA" item="KUI_Gem" x="40" y="50"/>
        <use name="gemB" item="KUI_Gem" x="80" y="50" scaleX="2"/>
        <empty name="slot" x="7" y="8" width="64" height="48"/>
    </layout>
)");
    ContentBuilder::Report report = build();
    EXPECT_EQ(report.built, std::vector<std::string>{"skin"});
    load("skin");

    rt::Ref<orvane::KUISprite> window = manager().getSprite("KUI_TestUI");
    EXPECT_EQ(window->name(), "testWindow");
    // Children keep the order of the source, with the label, both uses and the empty slot at
    // indices 0 to 3.
    ASSERT_EQ(window->numChildren(), 4);
    EXPECT_EQ(window->childAt(0)->name(), "txtTitle");
    EXPECT_EQ(window->childAt(3)->name(), "slot");

    auto title = rt::cast<orvane::KUILabel>(window->namedChild("txtTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "宝石商人");
    EXPECT_EQ(title->x(), 10);
    EXPECT_EQ(title->width(), 200);
    // The descriptor holds the values after the styles are merged in, so it shows the outcome of
    // the whole chain.
    const orvane::KUILabelChildVO& stored = *title->descriptor();
    EXPECT_EQ(stored.fontSize, 24u); // the element's own attribute wins over its style
    EXPECT_EQ(stored.fontColor, 0x4a2a10u);
    EXPECT_TRUE(stored.bold);
    EXPECT_EQ(stored.align, "center");

    auto gemB = rt::cast<orvane::KUISprite>(window->namedChild("gemB"));
    ASSERT_TRUE(gemB);
    EXPECT_EQ(gemB->x(), 80);
    EXPECT_EQ(gemB->scaleX(), 2);
    auto gem = rt::cast<orvane::KUIImage>(gemB->namedChild("imgGem"));
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->x(), 2);
    stage().addChild(window);
    // The window goes on the stage and a frame runs before the picture's size is read. The width
    // stays 30 although gemB has scaleX 2, because that scale belongs to the parent and not to the
    // image.
    frames();
    EXPECT_EQ(gem->width(), 30); // the picture is drawn at the size that its drawing states
    EXPECT_EQ(gem->height(), 20);
    EXPECT_EQ(manager().bitmapCount("gem"), 2); // both copies show one shared bitmap
    stage().removeChild(*window);
    window->dispose();
}

// One refused source. The body is put between the ui tags of window.xml, what describes the case
// in a failure message, and message is a part of the expected error text.
struct Broken {
    const char* what;
    const char* body;
    int line;
    const char* message;
};

class BrokenSourceTest : public test::ContentBuilderFixture, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenSourceTest, IsRefusedWithItsFileAndLineAndNothingIsWritten) {
    picture("skin/dot.svg", 4, 4);
    // Good parts that the cases lean on: the picture dot for the bad grid, and KUI_Btn for the
    // wrong kind and the double definition. The style loop names itself, but no case uses it, so
    // it must not raise an error of its own ahead of the expected one. The second KUI_Btn is
    // blamed on window.xml, which means parts.xml has to be read first.
    layouts("skin/parts.xml", R"(
    <style name="loop" style="loop"/>
    <button id="KUI_Btn">
        <image name="outState" picture="dot"/>
    </button>
)");
    std::filesystem::path file = layouts("skin/window.xml", GetParam().body);
    try {
        build();
        // FAIL returns from the test, so the checks after the catch run only when a ContentError
        // was caught.
        FAIL() << "built " << GetParam().what;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.line(), GetParam().line);
        EXPECT_THAT(e.what(), HasSubstr(file.string() + ":" + std::to_string(GetParam().line) + ": "));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
    // One bad file holds back the whole library, even though the picture and parts.xml beside it
    // can be built.
    EXPECT_FALSE(std::filesystem::exists(packageOf("skin")));
}

// Cases are named by their index from 0, because the texts in what contain spaces and hyphens,
// which GoogleTest does not accept in test names. Inserting a case in the middle therefore renames
// those after it.
INSTANTIATE_TEST_SUITE_P(
    References, BrokenSourceTest,
    ::testing::Values(
        Broken{"a missing picture", "<layout id=\"KUI_A\">\n<image\n  picture=\"nowhere\"/>\n</layout>\n", 4,
               "no picture is named nowhere"},
        Broken{"a missing nine-slice picture", "<layout id=\"KUI_A\">\n<nine picture=\"gone\"/>\n</layout>\n",
               3, "no picture is named gone"},
        Broken{"a missing layout", "<layout id=\"KUI_A\">\n\n<use item=\"KUI_Nowhere\"/>\n</layout>\n", 4,
               "no layout item is named KUI_Nowhere"},
        Broken{"an item of the wrong kind",
               "<layout id=\"KUI_A\">\n<scrollbar item=\"KUI_Btn\"/>\n</layout>\n", 3,
               "KUI_Btn is not the kind of item"},
        Broken{"an unknown element", "<layout id=\"KUI_A\">\n<slider name=\"s\"/>\n</layout>\n", 3,
               "<slider> is not a kind of layout element"},
        Broken{"an unknown attribute",
               "<layout id=\"KUI_A\">\n<label name=\"t\"\n colour=\"#ffffff\"/>\n</layout>\n", 4,
               "<label> has no attribute colour"},
        Broken{"a value of the wrong form", "<layout id=\"KUI_A\">\n<label x=\"ten\"/>\n</layout>\n", 3,
               "x=\"ten\" is not a number"},
        Broken{"a colour of the wrong form",
               "<layout id=\"KUI_A\">\n<label fontColor=\"#fff\"/>\n</layout>\n", 3,
               "is not a colour of the form #rrggbb"},
        Broken{"a bad grid", "<layout id=\"KUI_A\">\n<nine picture=\"dot\" grid=\"1 2 3\"/>\n</layout>\n", 3,
               "is not four numbers"},
        Broken{"an unknown style", "<layout id=\"KUI_A\">\n<label style=\"plain\"/>\n</layout>\n", 3,
               "there is no style plain"},
        Broken{"two children of one name",
               "<layout id=\"KUI_A\">\n<label name=\"t\"/>\n<label name=\"t\"/>\n</layout>\n", 4,
               "a child named t is in KUI_A already"},
        Broken{"an item defined twice", "<layout id=\"KUI_Btn\">\n</layout>\n", 2,
               "KUI_Btn is defined already"},
        Broken{"an unknown item kind", "<window id=\"KUI_A\"/>\n", 2,
               "<window> is not a kind of library item"},
        Broken{"digits without their pictures", "<number id=\"KUI_N\" digits=\"none_\"/>\n", 2,
               "the digits none_ lack the picture none_0"},
        Broken{"a character without its picture",
               "<number id=\"KUI_N\">\n<char name=\"+\" picture=\"nope\"/>\n</number>\n", 3,
               "no picture is named nope"},
        Broken{"broken XML", "<layout id=\"KUI_A\">\n<label>\n</layout>\n", 4, "mismatch"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::to_string(info.index); });

// Warm leads to cold and cold back to warm, so following the chain from the label would not end.
// The file and the message are checked here, but not the line.
TEST_F(ContentBuilderTest, AStyleThatBuildsOnItselfIsRefusedWhereItIsUsed) {
    std::filesystem::path file = layouts("skin/a.xml", R"(
    <style name="warm" style="cold"/>
    <style name="cold" style="warm"/>
    <layout id="KUI_A">
        <label style="warm"/>
    </layout>
)");
    try {
        build();
        FAIL() << "built a style cycle";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_THAT(e.what(), HasSubstr("builds on itself"));
    }
}

// Clocks of its own: every source an hour old, every package written after them, and an edit
// made after the packages.
class RebuildTest : public test::ContentBuilderFixture {
protected:
    using Clock = std::filesystem::file_time_type::clock;
    // Fixed once for each test, so that the later times compare by known offsets: sources at 0 s,
    // packages at 1 s, edits at 2 s. The result then depends neither on how fast the build runs
    // nor on how finely the file system keeps time.
    std::filesystem::file_time_type past = Clock::now() - std::chrono::hours(1);

    // The walk takes in folders as well as files, since writing a file also touches its folder and
    // a newer folder counts as a change. Both packages must exist by now, because setting the time
    // of a missing file throws.
    void settle() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources()))
            std::filesystem::last_write_time(entry.path(), past);
        for (const char* library : {"blue", "red"})
            std::filesystem::last_write_time(packageOf(library), past + std::chrono::seconds(1));
    }
    // Settling after the build wipes out earlier edits, so the next call sees only what was
    // changed since this one.
    std::vector<std::string> rebuilt() {
        std::vector<std::string> built = build().built;
        settle();
        return built;
    }
    // Changes the time and not the content; the path may also be a folder.
    void edit(const std::filesystem::path& path) {
        std::filesystem::last_write_time(path, past + std::chrono::seconds(2));
    }
};

TEST_F(RebuildTest, RebuildsOnlyTheLibrariesWhoseSourcesChanged) {
    std::filesystem::path red = picture("red/red.svg", 8, 8);
    std::filesystem::path spare = picture("red/spare.svg", 4, 4);
    picture("blue/blue.svg", 8, 8, "#2040c0");
    std::filesystem::path layout =
        layouts("blue/blue.xml", "<layout id=\"KUI_Blue\">\n<image picture=\"red\"/>\n</layout>\n");
    // The first build makes both, reported in name order although the red pictures were written
    // first. The second finds no source newer than its package.
    EXPECT_EQ(rebuilt(), (std::vector<std::string>{"blue", "red"}));
    EXPECT_TRUE(rebuilt().empty());

    // The layout of blue shows this picture by name, yet blue is not rebuilt, as the picture lies
    // in the folder of red.
    edit(red);
    EXPECT_EQ(rebuilt(), std::vector<std::string>{"red"});

    // Layouts are read by every library (their styles are shared), so a layout change rebuilds all.
    edit(layout);
    EXPECT_EQ(rebuilt(), (std::vector<std::string>{"blue", "red"}));

    // A picture taken away changes only its folder.
    std::filesystem::remove(spare);
    // The removal itself stamps the folder with the present time; this puts it at the known offset
    // of 2 s, still later than the packages.
    edit(spare.parent_path());
    EXPECT_EQ(rebuilt(), std::vector<std::string>{"red"});

    // Nothing has changed since the last settling, so both libraries are built here because of
    // force alone.
    EXPECT_EQ(build(sources(), true).built.size(), 2u);
}

} // namespace
} // namespace tq::content

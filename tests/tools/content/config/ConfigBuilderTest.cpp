#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "runtime/text/XmlTree.h"
#include "tools/content/ContentError.h"
#include "tools/content/config/ConfigBuilder.h"

namespace tq::content::config {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const char* const CONFIG = R"(<?xml version="1.0" encoding="utf-8"?>
<!------------------------------------- a title line ------------------------------------->
<data version="v1.0.0">
    <dirs><ui value="assets/ui/"/><snd value="assets/snd/"/><db value="gameres/config/"/></dirs>
    <files>
        <file id="UI_LIB" type="ui" url="uiLib.pkg" preload="1" description="共享UI库" platform="*"/>
        <file id="CITY_UI" type="ui" url="city.pkg" preload="0" description="主城UI" platform="*"/>
        <file id="Total" type="db" url="total.bin" preload="1" description="总资源表" platform="*"/>
        <file id="CLICK_SND" type="snd" url="sound/click.mp3" preload="0" description="统一点击音效" platform="*"/>
    </files>
</data>
)";

class ConfigBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("config-builder-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        write("source/config/config.xml", CONFIG);
        // Each path is the directory value for the entry's type followed by its url, as in
        // assets/ui/ and uiLib.pkg. City.pkg is left out on purpose: it is neither preloaded nor a
        // sound.
        for (const char* built :
             {"out/assets/ui/uiLib.pkg", "out/gameres/config/total.bin", "out/assets/snd/sound/click.mp3"})
            write(built, "built");
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Paths start at the test's folder, so the same helper fills both source and out.
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((folder_ / file).parent_path());
        std::ofstream(folder_ / file, std::ios::binary) << text;
    }
    ConfigBuilder::Report build() { return ConfigBuilder::build(folder_ / "source", folder_ / "out", false); }

    fs::path folder_;
};

TEST_F(ConfigBuilderTest, CopiesTheConfigurationOnceWhatItPreloadsAndItsSoundsAreBuilt) {
    // The library of a later feature (city) may be missing.
    EXPECT_EQ(build().built.size(), 1u);
    std::ifstream in(folder_ / "out" / ConfigBuilder::CONFIG_FILE, std::ios::binary);
    // The copy must match byte for byte, with the comment and the UTF-8 descriptions intact.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), CONFIG);
    EXPECT_EQ(build().upToDate.size(), 1u);
}

TEST_F(ConfigBuilderTest, RefusesAListedFileThatIsNotBuiltWithTheLineOfItsEntry) {
    for (const auto& [missing, line] :
         {std::pair{"out/gameres/config/total.bin", 8}, {"out/assets/snd/sound/click.mp3", 9}}) {
        SetUp();
        fs::remove(folder_ / missing);
        try {
            build();
            ADD_FAILURE() << "built without " << missing;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.line(), line);
            // Dropping four characters takes off "out/", so the message has to name
            // gameres/config/total.bin.
            EXPECT_THAT(e.what(),
                        HasSubstr(std::string(missing).substr(4) + ", which the content does not build"));
        }
        EXPECT_FALSE(fs::exists(folder_ / "out" / ConfigBuilder::CONFIG_FILE));
    }
}

/// Every element of that tag below the node, in document order, as the client finds them.
void collect(const rt::XmlNode& node, std::string_view tag, std::vector<const rt::XmlNode*>& out) {
    for (const rt::XmlNode& child : node.children) {
        if (child.tag == tag)
            out.push_back(&child);
        // The search also goes below an element that matched. The collected pointers lead into the
        // tree, so the root must outlive the list.
        collect(child, tag, out);
    }
}

TEST(ShippedConfigurationTest, ReadsWithTheClientsReaderAsTheGameShipsIt) {
    std::ifstream in(fs::path(TQ_CONTENT_SOURCES) / ConfigBuilder::CONFIG_FILE, std::ios::binary);
    rt::XmlNode root = rt::XmlTree::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(*root.attribute("version"), "v1.0.0");

    std::vector<const rt::XmlNode*> servers;
    collect(root, "server", servers);
    // Stops the test here if the count is wrong, because the lines below index the first server.
    ASSERT_EQ(servers.size(), 1u) << "development zones stand only in a comment";
    EXPECT_EQ(*servers[0]->attribute("name"), "首发一区");
    EXPECT_EQ(*servers[0]->attribute("ip"), "127.0.0.1");
    EXPECT_EQ(*servers[0]->attribute("port"), "18591");

    std::vector<const rt::XmlNode*> files;
    collect(root, "file", files);
    // Adding or removing a file entry in the shipped configuration means changing this count, and
    // for a preloaded one the id list below too.
    EXPECT_EQ(files.size(), 27u);
    std::vector<std::string> preloaded;
    for (const rt::XmlNode* file : files) {
        EXPECT_EQ(*file->attribute("platform"), "*");
        if (*file->attribute("preload") == "1")
            preloaded.push_back(*file->attribute("id"));
    }
    EXPECT_EQ(preloaded, (std::vector<std::string>{"UI_LIB", "LOGIN_UI", "MAIN_UI", "Total"}));

    std::vector<const rt::XmlNode*> tips;
    collect(root, "tip", tips);
    // With no tips the loop below would pass without checking anything.
    ASSERT_FALSE(tips.empty());
    for (const rt::XmlNode* tip : tips)
        EXPECT_FALSE(tip->text.empty());
}

} // namespace
} // namespace tq::content::config

/*
 * Checks how ConfigModel turns an XML configuration into a version, servers, language,
 * directories, files and tips. The parser tests feed text straight to parse() through parsed(),
 * which works on the registry's singleton, so two calls in one test parse into the same model.
 * Parsing also writes outside the model, to Language and to models bound to filesPreloading, and
 * it reads the current Platform, which has to be set beforehand. The loading tests put a file in
 * place instead and step frames until the model or LoadFailureNotice shows the outcome.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/common/components/LoadFailureNotice.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/config/models/vo/FileType.h"
#include "runtime/bytes/DataError.h"
#include "tests/game/modules/assets/AssetsFixture.h"
#include "tests/orvane/support/ClockHost.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

// The spaces after the commas in the platform lists are part of the data: the lists are split
// without trimming, so "dev, tarvisel" yields "dev" and " tarvisel", and only the first name can
// match. The preload values 1, 01, 0, yes and none cover the reading of leading digits.
constexpr const char* SAMPLE = R"(<?xml version="1.0" encoding="utf-8"?>
<!-------------------------------- 服务器 -------------------------------->
<data version="v1.0.0">
  <servers>
    <server name="首发一区" ip="127.0.0.1" port="18591"/>
    <server name="测试区" ip="10.0.0.2" port="18591/WebSite"/>
  </servers>
  <language value="en_us"/>
  <dirs>
    <ui value="assets/ui/"/>
    <db value="gameres/config/"/>
    <snd value="assets/snd/"/>
  </dirs>
  <files>
    <file id="UI_LIB" type="ui" url="uiLib.pkg" description="共享UI库" preload="1" platform="*"/>
    <file id="NO_PLATFORM" type="ui" url="none.pkg" preload="1"/>
    <file id="DEV_ONLY" type="ui" url="dev.pkg" preload="01" platform="dev, tarvisel"/>
    <file id="CHANNEL_ONLY" type="ui" url="channel.pkg" preload="1" platform="tarvisel, dev"/>
    <file id="WORDY" type="ui" url="wordy.pkg" preload="yes" platform="*"/>
    <file id="ZERO" type="ui" url="zero.pkg" preload="0" platform="*"/>
    <file id="UNMARKED" type="ui" url="unmarked.pkg" platform="*" ver="3"/>
    <file id="TWICE" type="snd" url="sound/first.mp3" preload="1" platform="*"/>
    <file id="TWICE" type="snd" url="sound/second.mp3" preload="1" platform="*"/>
    <file id="XML" type="xml" url="stage.xml" platform="*"/>
    <file id="Total" type="db" url="total.bin" preload="1" platform="*"/>
  </files>
  <tips>
    <tip>  先有鸡  </tip>
    <tip>后有蛋</tip>
  </tips>
</data>
)";

/// What binds the files to preload, as the preloader does.
class Preloader : public orvane::BaseModel {
    RT_CLASS(Preloader, orvane::BaseModel, "game.test")

public:
    std::vector<rt::Ref<ConfigFileVO>> files;
    static void declare(rt::Describer<Preloader>& d) {
        // The field is bound by name to ConfigModel's filesPreloading, so a parse fills it without
        // any call to the preloader.
        orvane::binding<ConfigModel>(d, "filesPreloading", "files", &Preloader::files);
    }
};

class ConfigModelTest : public orvane::test::RegistryFixture {
protected:
    // Language and Platform are global and outlive the registry. Without this reset, the en_us
    // that parsing SAMPLE leaves behind would reach the next test.
    void TearDown() override {
        Language::language = "zh_cn";
        Platform::Instance().setCurrent(Platform::DEV);
        RegistryFixture::TearDown();
    }
    rt::Ref<ConfigModel> parsed(std::string_view text) {
        auto model = registry().fetchSingleton<ConfigModel>();
        model->parse(text);
        return model;
    }
    // Joins id and url so that one comparison covers the selection, the order, the directory
    // prefix and both entries of a repeated id.
    static std::vector<std::string> ids(const std::vector<rt::Ref<ConfigFileVO>>& files) {
        std::vector<std::string> out;
        for (const auto& file : files)
            out.push_back(file->id + ":" + file->url);
        return out;
    }
    orvane::test::ClockHost host;
};

TEST_F(ConfigModelTest, TheVersionTheZonesAndTheLanguageAreRead) {
    auto model = parsed(SAMPLE);
    EXPECT_EQ(model->version(), "v1.0.0");
    ASSERT_EQ(model->servers().size(), 2u);
    EXPECT_EQ(model->servers()[0]["name"].toString(), "首发一区");
    EXPECT_EQ(model->servers()[0]["ip"].toString(), "127.0.0.1");
    EXPECT_EQ(model->servers()[1]["port"].toString(), "18591/WebSite") << "the port is kept as text";
    // parse() itself writes the language to the global; the caller has nothing to apply.
    EXPECT_EQ(Language::language, "en_us");
}

// Expects the current platform to be DEV, the value that TearDown puts back.
TEST_F(ConfigModelTest, FilesAreKeptByPlatformAndMarkedByTheirLeadingDigits) {
    auto model = parsed(SAMPLE);
    EXPECT_FALSE(model->getFileVO("NO_PLATFORM")) << "a file without a platform is never kept";
    EXPECT_TRUE(model->getFileVO("DEV_ONLY"));
    EXPECT_FALSE(model->getFileVO("CHANNEL_ONLY")) << "\" dev\" is not \"dev\"";
    // Directory and url are joined without a separator, so a directory has to end in a slash:
    // "assets/ui/" and "uiLib.pkg". DEV_ONLY is listed because "01" reads as 1. The list keeps
    // both TWICE entries, while the lookup by id has just one.
    EXPECT_EQ(
        ids(model->filesPreloading()),
        (std::vector<std::string>{"UI_LIB:assets/ui/uiLib.pkg", "DEV_ONLY:assets/ui/dev.pkg",
                                  "TWICE:assets/snd/sound/first.mp3", "TWICE:assets/snd/sound/second.mp3",
                                  "Total:gameres/config/total.bin"}));
    EXPECT_EQ(model->getFileVO("TWICE")->url, "assets/snd/sound/second.mp3") << "the later one replaces";
    // "yes" has no leading digits and so counts as no mark, the same as 0 or a missing attribute.
    EXPECT_FALSE(model->getFileVO("WORDY")->isPreload);
    EXPECT_FALSE(model->getFileVO("ZERO")->isPreload);
    EXPECT_FALSE(model->getFileVO("UNMARKED")->isPreload);
    EXPECT_EQ(model->getFileVO("UNMARKED")->version, "3");
    EXPECT_EQ(model->getFileVO("UI_LIB")->description, "共享UI库");
    EXPECT_EQ(model->getFileVO("XML")->url, "stage.xml") << "a type without a directory has no prefix";
    EXPECT_EQ(model->getDir(FileType::db), "gameres/config/");
    EXPECT_EQ(model->getDir(FileType::res), "");
    EXPECT_FALSE(model->getFileVO("ABSENT"));
}

TEST_F(ConfigModelTest, TheChannelPlatformKeepsItsOwnFiles) {
    // Must come before parsed(), because files are chosen while parsing. A later change of
    // platform would not bring back an entry that was dropped.
    Platform::Instance().setCurrent("tarvisel");
    auto model = parsed(SAMPLE);
    EXPECT_FALSE(model->getFileVO("DEV_ONLY")) << "\" tarvisel\" is not \"tarvisel\"";
    EXPECT_TRUE(model->getFileVO("CHANNEL_ONLY"));
    EXPECT_TRUE(model->getFileVO("UI_LIB"));
}

TEST_F(ConfigModelTest, TipsAreTrimmedAndChosenAtRandom) {
    auto model = parsed(SAMPLE);
    EXPECT_EQ(model->tips(), (std::vector<std::string>{"先有鸡", "后有蛋"}));
    std::set<std::string> seen;
    // If both tips are equally likely, 40 draws miss one of them with a chance of 2 times 0.5 to
    // the 40th, about 2 in a trillion.
    for (int i = 0; i < 40; ++i)
        seen.insert(model->randomTip());
    EXPECT_EQ(seen, (std::set<std::string>{"先有鸡", "后有蛋"}));

    // Tips that trim to nothing stay in the list as empty strings, so an empty one is drawn; the
    // greeting comes only when there are no tips at all. Both calls reuse the model that held
    // SAMPLE, so they also show that a parse drops the earlier tips.
    EXPECT_EQ(parsed("<data><tips><tip>  </tip><tip/></tips></data>")->randomTip(), "");
    EXPECT_EQ(parsed("<data/>")->randomTip(), "^_^ Welcome ^_^");
}

TEST_F(ConfigModelTest, ParsingPublishesTheFilesToPreload) {
    // Fetched before the parse, so the list has to reach a preloader that already exists. The 5
    // files are UI_LIB, DEV_ONLY, both TWICE entries and Total.
    auto preloader = registry().fetchSingleton<Preloader>();
    parsed(SAMPLE);
    EXPECT_EQ(preloader->files.size(), 5u);
}

TEST_F(ConfigModelTest, AFileThatIsNotWellFormedSaysWhere) {
    auto model = registry().fetchSingleton<ConfigModel>();
    try {
        // The file element is never closed, so the end tag of data does not match it. FAIL()
        // catches a parse that throws nothing, which would otherwise pass unnoticed.
        model->parse("<data>\n<files>\n<file id=\"a\">\n</data>");
        FAIL() << "parsed";
    } catch (const rt::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("line"), std::string::npos) << error.what();
    }
}

// The file's arrival starts the preloading, so these stand on the loading road's fixture.
class ConfigModelLoadTest : public test::AssetsFixture {};

TEST_F(ConfigModelLoadTest, TheFileIsLoadedAndParsedOnArrival) {
    std::string text = "<data version=\"v2\"/>";
    writeFile("config/config.xml", rt::Bytes(text.begin(), text.end()));
    auto model = orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>();
    model->loadMainConfig();
    // Stops as soon as the version appears and gives up after 5 frames, so a load that never ends
    // fails the check below instead of hanging.
    for (int i = 0; i < 5 && model->version().empty(); ++i)
        frames(1);
    EXPECT_EQ(model->version(), "v2");
}

TEST_F(ConfigModelLoadTest, AMissingOrBrokenFileIsShownAndTryingAgainLoadsItAgain) {
    auto model = orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>();
    // Nothing has been written yet, so this first load fails on a missing file.
    model->loadMainConfig();
    frames(3);
    ASSERT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(LoadFailureNotice::file(), "config/config.xml");
    EXPECT_FALSE(LoadFailureNotice::reason().empty());

    std::string broken = "<data>\n<file>\n</data>";
    writeFile("config/config.xml", rt::Bytes(broken.begin(), broken.end()));
    // retry() loads the same path again, so the new content has to be written before the call.
    LoadFailureNotice::retry();
    frames(3);
    ASSERT_TRUE(LoadFailureNotice::isShown()) << "the broken file is shown in turn";
    EXPECT_NE(LoadFailureNotice::reason().find("line"), std::string::npos) << LoadFailureNotice::reason();

    std::string fixed = "<data version=\"v3\"/>";
    writeFile("config/config.xml", rt::Bytes(fixed.begin(), fixed.end()));
    LoadFailureNotice::retry();
    // The version is still empty here because neither failed load set one; otherwise the loop
    // would end before the third load arrived.
    for (int i = 0; i < 5 && model->version().empty(); ++i)
        frames(1);
    EXPECT_EQ(model->version(), "v3");
    EXPECT_FALSE(LoadFailureNotice::isShown());
}

} // namespace
} // namespace game

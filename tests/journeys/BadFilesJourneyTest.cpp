// Every kind of file that the game reads from its content folder, missing, cut short or damaged,
// at the moment the game first needs it: the start-up road, the login, a window's library, the
// city, a battle's stage and map, the figures and the sounds. The game tells which file and why
// (the failure notice, or an alert where a battle can be left), reports no uncaught error, and goes
// on with less where it can: a sound that cannot be heard is simply not heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "game/common/components/LoadFailureNotice.h"
#include "game/common/sound/BGMnSE.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/LoginWindow.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/Log.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageWriter.h"
#include "runtime/store/FileStorage.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

/// What is done to the file.
enum class Damage {
    Missing,
    /// The first half is kept.
    Truncated,
    /// A run of bytes in the middle is inverted.
    Flipped,
    /// A package that still opens, whose byte symbols (layouts, documents) are cut in half.
    SymbolsCut,
    /// A package that still opens, whose pictures are not PNG.
    NotPng,
};

const char* damageName(Damage damage) {
    switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Truncated: return "truncated";
    case Damage::Flipped: return "flipped";
    case Damage::SymbolsCut: return "symbolsCut";
    case Damage::NotPng: return "notPng";
    }
    return "?";
}

/// How far the game is played before the damaged file has been read.
enum class Point {
    /// The start-up road and the login as far as the list of roles.
    Login,
    /// The hub, entered as the veteran.
    Hub,
    /// The hub's bag button: the bag's library is loaded on first use.
    BagWindow,
    /// The start of the campaign's new stage.
    Battle,
};

/// What the player is told.
enum class Told {
    /// The failure notice, naming the file.
    Notice,
    /// An alert whose button leads out of the battle.
    Alert,
    /// Nothing: the game goes on without the file.
    Nothing,
};

struct Case {
    const char* file;
    Damage damage;
    Point point;
    Told told;
};

std::string caseName(const Case& c) {
    std::string name = fs::path(c.file).filename().string() + "_" + damageName(c.damage);
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << caseName(c);
}

rt::Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return rt::Bytes(std::istreambuf_iterator<char>(in), {});
}

/// Writes a new file in place of the old: the old one may be a hard link to the built content.
void replaceFile(const fs::path& file, const rt::Bytes& bytes) {
    fs::remove(file);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The package written again with its symbols changed by `change`.
rt::Bytes rewritePackage(const rt::Bytes& zip, Damage damage) {
    rt::Ref<rt::Package> package = rt::Package::read(zip);
    rt::PackageWriter writer;
    for (const std::string& symbol : package->symbolNames()) {
        if (package->symbolKind(symbol) == rt::SymbolKind::Bytes) {
            rt::Bytes data = package->bytes(symbol);
            if (damage == Damage::SymbolsCut)
                data.resize(data.size() / 2);
            writer.addBytes(symbol, std::move(data));
        } else {
            rt::Bytes png = package->bitmapBytes(symbol);
            if (damage == Damage::NotPng) {
                const std::string text = "this is not a picture";
                png.assign(text.begin(), text.end());
            }
            writer.addBitmap(symbol, std::move(png));
        }
    }
    if (package->rootName())
        writer.setRoot(*package->rootName());
    rt::Bytes out = writer.write();
    package->dispose();
    return out;
}

void damageFile(const fs::path& file, Damage damage) {
    ASSERT_TRUE(fs::exists(file)) << file;
    rt::Bytes bytes = readFile(file);
    switch (damage) {
    case Damage::Missing: fs::remove(file); return;
    case Damage::Truncated: bytes.resize(bytes.size() / 2); break;
    case Damage::Flipped: {
        constexpr std::size_t RUN = 64;
        std::size_t from = bytes.size() / 2;
        for (std::size_t i = from; i < std::min(bytes.size(), from + RUN); ++i)
            bytes[i] ^= 0xFF;
        break;
    }
    case Damage::SymbolsCut:
    case Damage::NotPng: bytes = rewritePackage(bytes, damage); break;
    }
    replaceFile(file, bytes);
}

/// The road on a copy of the built content that a case may damage.
class DamagedContentFixture : public BattleJourneyFixture {
protected:
    void TearDown() override {
        // The notice stands on the stage of its own, beyond the game's reach.
        game::LoadFailureNotice::dismiss();
        BattleJourneyFixture::TearDown();
    }

    /// A copy of the whole built content; the large folders are hard links where the disk allows.
    fs::path copyOfEverything() {
        fs::path content = copyOfBuiltContent();
        for (const char* part : {"assets/res", "assets/config"}) {
            std::error_code linked;
            fs::copy(builtContent() / part, content / part,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
            if (linked) {
                fs::remove_all(content / part);
                fs::copy(builtContent() / part, content / part, fs::copy_options::recursive);
            }
        }
        return content;
    }

    /// Shows what the game logged when a case went wrong.
    void dumpLogOnFailure(std::size_t errorsBefore) {
        if (::testing::Test::HasFailure() || rt::reportedErrorCount() != errorsBefore)
            for (const std::string& line : logged)
                std::cerr << line << "\n";
    }
};

class BadFilesJourney : public DamagedContentFixture, public ::testing::WithParamInterface<Case> {
protected:
    bool noticeUp() { return game::LoadFailureNotice::isShown(); }
    bool alertUp() { return driver->find("bnOK") && driver->find("txtContent"); }
    bool told(Told how) { return how == Told::Notice ? noticeUp() : how == Told::Alert ? alertUp() : false; }

    /// Frames until the player is told, or `reached` holds; answers whether it was told.
    template <typename Reached>
    bool playUntil(Told how, Reached reached, int frames = ROAD_FRAMES) {
        for (int i = 0; i < frames; ++i) {
            if (told(how))
                return true;
            if (how == Told::Nothing && reached())
                return false;
            driver->frames(1);
        }
        return told(how);
    }

    bool loginShown() {
        auto& registry = orvane::MVCCharge::Instance();
        return registry.hasSingleton<game::LoginWindow>() &&
               registry.fetchSingleton<game::LoginWindow>()->isShow();
    }

    /// Plays to the case's point. Answers whether the player was told on the way.
    bool playTo(const Case& c, const fs::path& content) {
        if (c.point == Point::Login) {
            startOn(content);
            if (playUntil(c.told, [&] { return loginShown(); }))
                return true;
            if (!loginShown())
                return false;
            signInAsTheVeteran();
            return told(c.told);
        }
        enterTheHub(content);
        if (told(c.told) || c.point == Point::Hub)
            return told(c.told);
        if (c.point == Point::BagWindow) {
            driver->tap("bnBag");
            return playUntil(
                c.told, [&] { return driver->find("bnQuitWindow") != nullptr; }, 240);
        }
        openTheCampaignMap();
        tapStage(NEW_STAGE);
        driver->tap("bnStart");
        return playUntil(
            c.told, [&] { return control() && control()->level > 0; }, OPENING_FRAMES);
    }
};

TEST_P(BadFilesJourney, TheGameSaysWhichFileAndWhyAndReportsNoUncaughtError) {
    const Case& c = GetParam();
    fs::path content = copyOfEverything();
    ASSERT_NO_FATAL_FAILURE(damageFile(content / c.file, c.damage));
    captureLog();
    std::size_t errorsBefore = rt::reportedErrorCount();

    bool wasTold = false;
    try {
        wasTold = playTo(c, content);
    } catch (const drive::DriveError& error) {
        ADD_FAILURE() << "the game cannot be played on: " << error.what();
    }
    shot("bad-files-" + caseName(c));
    dumpLogOnFailure(errorsBefore);
    EXPECT_EQ(rt::reportedErrorCount(), errorsBefore) << "no uncaught error";
    const std::string name = fs::path(c.file).filename().string();
    bool named = std::any_of(logged.begin(), logged.end(),
                             [&](const std::string& line) { return line.find(name) != std::string::npos; });
    EXPECT_TRUE(named) << "the log names the file";
    if (c.told == Told::Nothing) {
        EXPECT_FALSE(noticeUp()) << "the game goes on without the file";
        return;
    }
    ASSERT_TRUE(wasTold) << "the player is told";
    if (c.told == Told::Notice) {
        EXPECT_NE(game::LoadFailureNotice::file().find(fs::path(c.file).filename().string()),
                  std::string::npos)
            << game::LoadFailureNotice::file();
        EXPECT_FALSE(game::LoadFailureNotice::reason().empty());
    }
}

constexpr const char* CONFIG = "config/config.xml";
constexpr const char* DATA_BASE = "gameres/config/total.bin";
constexpr const char* SHARED_LIBRARY = "assets/ui/uiLib.pkg";
constexpr const char* LOGIN_LIBRARY = "assets/ui/login.pkg";
constexpr const char* BAG_LIBRARY = "assets/ui/bag.pkg";
constexpr const char* CLICK = "assets/snd/sound/click.mp3";
constexpr const char* LOGIN_MUSIC = "assets/snd/bgm/BGM-login.mp3";
constexpr const char* CITY_MAP = "assets/res/city/config.cityMap";
constexpr const char* STAGE = "assets/res/campaigns/stage_900003.tq418BattleStage";
constexpr const char* MAP = "assets/res/map/forest.tq418BattleMap";
constexpr const char* HERO_FIGURE = "assets/res/units/BSSwordmanAni.bin";
constexpr const char* UNIT_ICONS = "assets/res/icons/BSUnitIcons.bin";
constexpr const char* WAITING_MOTION = "assets/ui/mcs/BSWaitingMotion.bin";
constexpr const char* CITY_PICTURE = "assets/res/city/imgs/street_east.png";
constexpr const char* SKILLS = "assets/config/skills.tq418Skill";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BadFilesJourney,
    ::testing::Values(Case{CONFIG, Damage::Missing, Point::Login, Told::Notice},
                      Case{CONFIG, Damage::Truncated, Point::Login, Told::Notice},
                      Case{CONFIG, Damage::Flipped, Point::Login, Told::Notice},
                      Case{DATA_BASE, Damage::Missing, Point::Login, Told::Notice},
                      Case{DATA_BASE, Damage::Truncated, Point::Login, Told::Notice},
                      Case{DATA_BASE, Damage::Flipped, Point::Login, Told::Notice},
                      Case{SHARED_LIBRARY, Damage::Missing, Point::Login, Told::Notice},
                      Case{SHARED_LIBRARY, Damage::Truncated, Point::Login, Told::Notice},
                      Case{SHARED_LIBRARY, Damage::Flipped, Point::Login, Told::Notice},
                      Case{SHARED_LIBRARY, Damage::SymbolsCut, Point::Login, Told::Notice},
                      Case{SHARED_LIBRARY, Damage::NotPng, Point::Login, Told::Notice},
                      Case{LOGIN_LIBRARY, Damage::Truncated, Point::Login, Told::Notice},
                      Case{LOGIN_LIBRARY, Damage::SymbolsCut, Point::Login, Told::Notice},
                      Case{LOGIN_LIBRARY, Damage::NotPng, Point::Login, Told::Notice},
                      Case{CLICK, Damage::Missing, Point::Login, Told::Nothing},
                      Case{CLICK, Damage::Truncated, Point::Login, Told::Nothing},
                      Case{CLICK, Damage::Flipped, Point::Login, Told::Nothing},
                      Case{LOGIN_MUSIC, Damage::Missing, Point::Login, Told::Nothing},
                      Case{LOGIN_MUSIC, Damage::Truncated, Point::Login, Told::Nothing},
                      Case{LOGIN_MUSIC, Damage::Flipped, Point::Login, Told::Nothing},
                      Case{CITY_MAP, Damage::Truncated, Point::Hub, Told::Notice},
                      Case{CITY_MAP, Damage::Flipped, Point::Hub, Told::Notice},
                      Case{BAG_LIBRARY, Damage::Missing, Point::BagWindow, Told::Notice},
                      Case{BAG_LIBRARY, Damage::Truncated, Point::BagWindow, Told::Notice},
                      Case{BAG_LIBRARY, Damage::Flipped, Point::BagWindow, Told::Notice},
                      Case{BAG_LIBRARY, Damage::SymbolsCut, Point::BagWindow, Told::Notice},
                      Case{BAG_LIBRARY, Damage::NotPng, Point::BagWindow, Told::Notice},
                      Case{STAGE, Damage::Truncated, Point::Battle, Told::Alert},
                      Case{STAGE, Damage::Flipped, Point::Battle, Told::Alert},
                      Case{MAP, Damage::Truncated, Point::Battle, Told::Alert},
                      Case{MAP, Damage::Flipped, Point::Battle, Told::Alert},
                      // What only looks worse without it: the game goes on, and the log names the file.
                      Case{HERO_FIGURE, Damage::Missing, Point::Login, Told::Nothing},
                      Case{HERO_FIGURE, Damage::Truncated, Point::Login, Told::Nothing},
                      Case{HERO_FIGURE, Damage::Flipped, Point::Login, Told::Nothing},
                      Case{HERO_FIGURE, Damage::SymbolsCut, Point::Login, Told::Nothing},
                      Case{HERO_FIGURE, Damage::NotPng, Point::Login, Told::Nothing},
                      Case{UNIT_ICONS, Damage::Missing, Point::Login, Told::Nothing},
                      Case{UNIT_ICONS, Damage::Truncated, Point::Login, Told::Nothing},
                      Case{UNIT_ICONS, Damage::Flipped, Point::Login, Told::Nothing},
                      Case{UNIT_ICONS, Damage::SymbolsCut, Point::Login, Told::Nothing},
                      Case{UNIT_ICONS, Damage::NotPng, Point::Login, Told::Nothing},
                      Case{WAITING_MOTION, Damage::Truncated, Point::Login, Told::Nothing},
                      Case{WAITING_MOTION, Damage::SymbolsCut, Point::Login, Told::Nothing},
                      Case{SKILLS, Damage::Missing, Point::Hub, Told::Nothing},
                      Case{SKILLS, Damage::Truncated, Point::Hub, Told::Nothing},
                      Case{SKILLS, Damage::Flipped, Point::Hub, Told::Nothing},
                      Case{CITY_PICTURE, Damage::Missing, Point::Hub, Told::Notice},
                      Case{CITY_PICTURE, Damage::Truncated, Point::Hub, Told::Notice},
                      Case{CITY_PICTURE, Damage::Flipped, Point::Hub, Told::Notice}),
    [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

/// What is wrong with the device's storage before the game starts.
enum class Stored {
    /// Bytes that are no record at all.
    Garbage,
    /// A record cut in half.
    Truncated,
    /// Records whose values are of the wrong types.
    WrongTypes,
    /// A folder where a file should be.
    FolderInPlace,
    /// The storage's folder cannot be made: a plain file stands in its place.
    Unwritable,
};

struct StorageCase {
    const char* name;
    Stored stored;
};

void PrintTo(const StorageCase& c, std::ostream* out) {
    *out << c.name;
}

class BadStorageJourney : public DamagedContentFixture, public ::testing::WithParamInterface<StorageCase> {
protected:
    static constexpr const char* FIRST_ZONE = "首发一区";

    static std::string fileOf(const char* file) { return std::string("Tovalquist/TQ418/so_") + file; }

    static void put(const fs::path& folder, const std::string& name, const rt::Bytes& bytes) {
        fs::create_directories((folder / name).parent_path());
        replaceFile(folder / name, bytes);
    }
    static rt::Bytes recordOf(const std::string& key, const rt::Value& value) {
        rt::Value record = rt::Value::object();
        record.set(key, value);
        return rt::Amf3Writer::encode(record);
    }

    /// Damages the storage below `folder` as the case says; answers the folder the game is given.
    static fs::path prepare(const fs::path& folder, Stored stored) {
        const std::string setting = fileOf(game::BGMnSE::SETTING_FILE);
        const std::string user = fileOf(game::LoginModel::USER_FILE);
        const std::string server = fileOf(game::LoginModel::SERVER_FILE);
        switch (stored) {
        case Stored::Garbage:
            for (const std::string& name : {setting, user, server})
                put(folder, name, rt::Bytes{0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0x37});
            break;
        case Stored::Truncated:
            for (const std::string& name : {setting, user, server}) {
                rt::Bytes whole = recordOf("lastServer", rt::Value("a long enough text to be cut in half"));
                whole.resize(whole.size() / 2);
                put(folder, name, whole);
            }
            break;
        case Stored::WrongTypes: {
            put(folder, setting, recordOf(game::BGMnSE::BGM_OFF_KEY, rt::Value::object()));
            put(folder, user, recordOf(game::LoginModel::LOGIN_INFO_KEY, rt::Value(42)));
            rt::Value zone = rt::Value::object();
            zone.set("name", 7).set("ip", rt::Value::array()).set("port", rt::Value::object());
            put(folder, server, recordOf(game::LoginModel::LAST_SERVER_KEY, zone));
            break;
        }
        case Stored::FolderInPlace:
            for (const std::string& name : {setting, user, server})
                fs::create_directories(folder / name);
            break;
        case Stored::Unwritable:
            fs::create_directories(folder.parent_path());
            put(folder.parent_path(), folder.filename().string(), rt::Bytes{'x'});
            break;
        }
        return folder;
    }
};

TEST_P(BadStorageJourney, TheGameGoesOnWithTheDefaultsAndSignsIn) {
    const StorageCase& c = GetParam();
    fs::path content = copyOfEverything();
    fs::path folder = prepare(content / "device" / "tovalquist", c.stored);
    captureLog();
    std::size_t errorsBefore = rt::reportedErrorCount();
    drive::Driver::Options options = JourneyFixture::journeyOptions();
    options.content = content;
    options.storage = [folder] { return std::make_unique<rt::FileStorage>(folder); };
    driver = std::make_unique<drive::Driver>(options);

    try {
        ASSERT_TRUE(runTheRoad());
        driver->wait("KUI_LoginUI.bnOK");
        EXPECT_EQ(driver->text("txtLastServer"), FIRST_ZONE) << "the zone of the configuration";
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        startTheRole();
        EXPECT_FALSE(game::BGMnSE::Instance().bgmOFF()) << "the music is on, as by default";
        game::BGMnSE::Instance().setBgmOFF(true);
        driver->frames(2);
    } catch (const drive::DriveError& error) {
        ADD_FAILURE() << "the game cannot be played on: " << error.what();
    }
    shot(std::string("bad-storage-") + c.name);
    dumpLogOnFailure(errorsBefore);
    EXPECT_EQ(rt::reportedErrorCount(), errorsBefore) << "no uncaught error";
    EXPECT_FALSE(game::LoadFailureNotice::isShown());
    if (c.stored != Stored::WrongTypes) {
        const std::string setting = fileOf(game::BGMnSE::SETTING_FILE);
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return line.find(setting) != std::string::npos;
        })) << "the log names the file";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, BadStorageJourney,
                         ::testing::Values(StorageCase{"garbage", Stored::Garbage},
                                           StorageCase{"truncated", Stored::Truncated},
                                           StorageCase{"wrongTypes", Stored::WrongTypes},
                                           StorageCase{"folderInPlace", Stored::FolderInPlace},
                                           StorageCase{"unwritable", Stored::Unwritable}),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

} // namespace
} // namespace journeys

// Writes the seed corpus of every fuzz target from the built content, the animation sources and
// the practice server's answers to real requests: small real inputs, a few kilobytes each, that
// lead the fuzzer into each reader's paths. The corpus is committed; this program makes it again
// after a format changes (see make-corpus).
//
//     fuzz-corpus <content sources> <built content> <corpus folder>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "runtime/bytes/Amf0Writer.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/bytes/Zlib.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageWriter.h"
#include "runtime/net/AmfPacket.h"
#include "runtime/store/Storage.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/ServerSession.h"

namespace fs = std::filesystem;

namespace {

// The three folders from the command line. Main assigns them before it calls a seeding function,
// and those functions take no arguments, so what they read and write depends on these being set
// first. Content is read from sources and built; seeds are written below corpus.
fs::path sources;
fs::path built;
fs::path corpus;

// Reads in binary so that no byte is translated on the way. A file that does not open throws, and
// nothing in this program catches it: the run stops there, and the seeds written before it stay on
// disk.
rt::Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return rt::Bytes(std::istreambuf_iterator<char>(in), {});
}

// Each target has a folder of its own, made when its first seed arrives, so the same name can
// serve several targets. A seed that already exists is overwritten, but one whose name is no
// longer produced is left in place.
void seed(const std::string& target, const std::string& name, const rt::Bytes& bytes) {
    fs::create_directories(corpus / target);
    std::ofstream out(corpus / target / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The rows of a table that come first, so that a seed stays small.
rt::Value firstRows(const rt::Value& table, std::size_t rows) {
    // The copy is a plain object in the table's own member order.
    rt::Value out = rt::Value::object();
    const rt::ValueObject* object = table.asObject();
    // The pointer is tested before the size is read, so a value without an object gives an empty
    // result. The smaller of the two counts bounds the loop: asking for 3 rows of a table with 2
    // copies 2.
    for (std::size_t i = 0; object && i < std::min(rows, object->members.size()); ++i)
        out.set(object->members[i].first, object->members[i].second);
    return out;
}

// The file is deflated AMF3, so it is inflated first and decoded second; dataBaseSeeds takes the
// two steps in reverse when it writes its deflated seed.
rt::Value dataBase() {
    return rt::Amf3Reader::decode(rt::Zlib::inflate(readFile(built / "gameres/config/total.bin")));
}

/// The smallest byte symbols of a package, at most `count` of them.
std::vector<std::pair<std::string, rt::Bytes>> smallSymbols(const rt::Ref<rt::Package>& package,
                                                            std::size_t count) {
    // The bytes are kept beside each name because the sort needs their size and the caller then
    // writes them as they are.
    std::vector<std::pair<std::string, rt::Bytes>> symbols;
    for (const std::string& name : package->symbolNames())
        if (package->symbolKind(name) == rt::SymbolKind::Bytes)
            symbols.emplace_back(name, package->bytes(name));
    std::sort(symbols.begin(), symbols.end(),
              [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    // Resizing to a larger count would append pairs with empty names and no bytes, which would
    // reach seed as files without a name. With 2 symbols and a count of 3 the list stays at 2.
    symbols.resize(std::min(count, symbols.size()));
    return symbols;
}

// One value that mixes a typed object, a list, strings, a fraction, a boolean, a null and raw
// bytes, so that a single seed leads into many branches of a reader. The record goes into the list
// twice because AMF lets a repeated object be written as a reference to the first.
rt::Value sampleValue() {
    rt::Value record = rt::Value::object("game.service.vo.RewardVO");
    record.set("cid", 110001);
    record.set("qty", 3);
    record.set("name", std::string("小还丹"));
    rt::Value list = rt::Value::array();
    list.push(record);
    list.push(record);
    list.push(-2.5);
    list.push(true);
    list.push(nullptr);
    list.push(std::make_shared<rt::Bytes>(rt::Bytes{1, 2, 3}));
    rt::Value value = rt::Value::object();
    value.set("list", list);
    value.set("big", 1e300);
    // This is 2^28 - 1, the largest number that AMF3's 29-bit signed integer can hold; one more
    // would have to be written as a double.
    value.set("count", 268435455);
    return value;
}

void amfSeeds() {
    seed("amf3", "sample", rt::Amf3Writer::encode(sampleValue()));
    // Only the body of the battle file is wanted here, so it is read out and encoded again as bare
    // AMF3. The same stage goes unopened into the battle-files corpus.
    seed("amf3", "stage",
         rt::Amf3Writer::encode(game::BattleDataFile::readBody(
             readFile(built / "assets/res/campaigns/stage_900001.tq418BattleStage"))));
    seed("amf3", "city-map", readFile(built / "assets/res/city/config.cityMap"));
    // The writer appends to this buffer through output, so the one seed holds the plain value, the
    // switched value and the argument list one after another. It can be saved only after all three
    // writes.
    rt::Bytes amf0;
    rt::ByteWriter output(amf0);
    rt::Amf0Writer writer(output);
    writer.writeValue(sampleValue());
    writer.writeSwitched(sampleValue());
    writer.writeArguments(std::vector<rt::Value>{rt::Value(1), rt::Value("veteran")});
    seed("amf0", "sample", amf0);
}

// The inflate target tries both formats on every input, so the same text is deflated once in each,
// and each seed has a format that can read it.
void inflateSeeds() {
    rt::Bytes text = readFile(built / "config/config.xml");
    seed("inflate", "zlib", rt::Zlib::deflate(text));
    seed("inflate", "raw", rt::Zlib::deflate(text, rt::Zlib::Format::Raw));
}

void packageSeeds() {
    // Only the last part of the path becomes the seed's name: seed creates the target's folder and
    // nothing deeper, so a name with folders in it would have nowhere to go.
    for (const char* file : {"assets/ui/task.pkg", "assets/ui/mcs/CurrencyIcon.bin"})
        seed("package", fs::path(file).filename().string(), readFile(built / file));
    // Now the package is opened rather than copied, so that its bitmap symbols can be taken out
    // one by one as inputs for the PNG decoder.
    rt::Ref<rt::Package> package = rt::Package::read(readFile(built / "assets/ui/task.pkg"), "task.pkg");
    for (const std::string& name : package->symbolNames())
        if (package->symbolKind(name) == rt::SymbolKind::Bitmap)
            seed("png", name, package->bitmapBytes(name));
    // This picture is made in memory, so the png corpus gets a tiny seed whatever bitmaps the
    // package holds. One pixel differs from the fill so that the image is not uniform.
    rt::BitmapData small(3, 2, true, 0x80FF2040);
    small.setPixel32(1, 1, 0xFF00FF00);
    seed("png", "small", rt::PngCodec::encode(small));
}

void xmlSeeds() {
    seed("xml", "config.xml", readFile(built / "config/config.xml"));
    seed("xml", "pickers.xml", readFile(sources / "animations/ui/pickers.xml"));
    seed("config", "config.xml", readFile(built / "config/config.xml"));
    for (const char* file : {"animations/ui/pickers.xml", "animations/builtin/builtin.xml"})
        seed("animation-sheet", fs::path(file).filename().string(), readFile(sources / file));
}

void layoutSeeds() {
    for (const char* file : {"assets/ui/uiLib.pkg"}) {
        // The layout target loads this same library before it builds an input, so the items and
        // pictures that a seed names can be found there. A seed is the bare bytes of one symbol;
        // the target wraps them in a package under a name of its own.
        rt::Ref<rt::Package> package = rt::Package::read(readFile(built / file), file);
        for (const auto& [name, bytes] : smallSymbols(package, 3))
            seed("layout", name, bytes);
    }
}

void animationSeeds() {
    rt::Ref<rt::Package> package =
        rt::Package::read(readFile(built / "assets/ui/mcs/CurrencyIcon.bin"), "CurrencyIcon.bin");
    // The seed is the package's root alone, not the package around it. The result is dereferenced
    // at once, so the file chosen here must be a package that has a root.
    seed("animation", "CurrencyIcon", *package->root());
}

void dataBaseSeeds() {
    // Decoded once, as every seed below is cut from the same tables.
    rt::Value tables = dataBase();
    rt::Value small = rt::Value::object();
    // Six tables of at most three rows each, so 18 rows at the most.
    for (const char* key : {"CItem", "CUnit", "CSkill", "CLanguage", "CEquipmentItem", "CStoreGoods"})
        small.set(key, firstRows(tables[key], 3));
    seed("database", "small", rt::Zlib::deflate(rt::Amf3Writer::encode(small)));
    // Inflated, which the target deflates itself, so that mutations reach the tables.
    seed("database", "small-inflated", rt::Amf3Writer::encode(small));
    // The target builds a model for each table key that it knows, so one row of every table takes
    // a single input through all of those models while it stays short.
    rt::Value everyTable = rt::Value::object();
    for (const auto& [key, table] : tables.asObject()->members)
        everyTable.set(key, firstRows(table, 1));
    seed("database", "every-table-inflated", rt::Amf3Writer::encode(everyTable));
    seed("language", "first-rows", rt::Amf3Writer::encode(firstRows(tables["CLanguage"], 12)));
    // The texts with placeholders, which the lookup fills.
    rt::Value filled = rt::Value::object();
    // The loop below uses this pointer without a test, so the data base must hold CLanguage as an
    // object.
    const rt::ValueObject* languages = tables["CLanguage"].asObject();
    for (const auto& [key, row] : languages->members) {
        // Only the zh_cn text decides whether a row is taken, but the whole row is kept under its
        // own key, so the target can look it up in its other language too.
        if (row["zh_cn"].toString().find("[$_var") != std::string::npos)
            filled.set(key, row);
        // Tested after the row is added, so the seed ends with eight rows, or fewer if the table
        // runs out first.
        if (filled.size() >= 8)
            break;
    }
    seed("language", "placeholders", rt::Amf3Writer::encode(filled));
}

void battleFileSeeds() {
    // These files are copied byte for byte, header included, because the reader of the whole file
    // is what they are meant to exercise.
    seed("battle-files", "stage", readFile(built / "assets/res/campaigns/stage_900001.tq418BattleStage"));
    seed("battle-files", "cave-stage", readFile(built / "assets/res/wudishouxue/1300001_1.tq418BattleStage"));
    seed("battle-files", "map", readFile(built / "assets/res/map/cave_lava.tq418BattleMap"));
    seed("battle-files", "skills", readFile(built / "assets/config/skills.tq418Skill"));
}

void storageSeeds() {
    // The values are written through Cookies and the stored bytes are then read back from the
    // host, so each seed has exactly the form that the game's own writing gives it.
    rt::Storage& storage = fuzz::host().storage();
    rt::Value user = rt::Value::object("game.service.vo.UserVO");
    user.set("userName", std::string("veteran"));
    user.set("passWords", std::string("pw"));
    user.set("userId", 1);
    orvane::Cookies::write("loginInfo", user, "user");
    rt::Value server = rt::Value::object();
    server.set("name", std::string("首发一区"));
    server.set("ip", std::string("127.0.0.1"));
    server.set("port", std::string("18591"));
    orvane::Cookies::write("lastServer", server, "server");
    // Both switches belong to the one file named setting, so both must be written before the loop
    // below reads it.
    orvane::Cookies::write("bgmOFF", rt::Value(true), "setting");
    orvane::Cookies::write("seOFF", rt::Value(false), "setting");
    // What read returns is dereferenced without a test, so a name may be listed here only if
    // something was written under it above.
    for (const char* file : {"user", "server", "setting"})
        seed("storage", file, *storage.read(orvane::Cookies::storageName(file)));
}

rt::Value record(const char* alias, std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    // Building a typed object in a single expression lets the request table in serverSeeds nest
    // its arguments in place.
    rt::Value vo = rt::Value::object(alias);
    for (const auto& [name, value] : fields)
        vo.set(name, value);
    return vo;
}

/// Requests of several commands with the veteran's real ids, and the answers to some of them.
void serverSeeds() {
    fuzz::ServerSession session(built.string());
    // Signing in comes first because its answer supplies the ids used below. The server target
    // enters the same way before it posts, so that the seeds name things its own session has too.
    rt::Value start = session.enterAsVeteran();
    const rt::Value& data = start["data"];
    const rt::Value& role = data["roleVO"];
    // Each id comes from the first entry of its list, so the veteran must have at least one piece
    // of equipment, beast, bag item and skill.
    int piece = role["equipments"][0]["id"].toInt();
    int beast = data["beasts"][0]["id"].toInt();
    int item = data["bagDataVO"]["Items"][0]["id"].toInt();
    int skill = role["skills"][0]["id"].toInt();
    rt::Value reward = record("game.service.vo.RewardVO", {{"cid", 150001}, {"qty", 10}});
    rt::Value rewards = rt::Value::array();
    rewards.push(reward);
    rt::Value pieces = rt::Value::array();
    pieces.push(piece);
    rt::Value numbers = rt::Value::array();
    numbers.push(1);
    numbers.push(1);

    using fuzz::ServerSession;
    // The order matters, since all requests go to one session and each meets what the earlier ones
    // changed: GameStart follows UserLogin, and BattleFinish follows BattleStart. A vector keeps
    // that order where a map would sort by name.
    std::vector<std::pair<std::string, rt::Value>> requests{
        {"UserLogin", record("game.service.vo.RegUserVO", {{"userName", "veteran"}, {"passWords", "pw"}})},
        {"GameStart", ServerSession::intVO(role["roleId"].toInt())},
        {"Heartbeat", nullptr},
        {"GetEmails", nullptr},
        {"SkillUpgrade", ServerSession::intVO(skill)},
        {"EquipmentStrengthen", ServerSession::intVO(piece)},
        {"RoleChangeEquipment",
         record("game.service.vo.ChangeRoleEquipmentVO", {{"equipmentId", piece}, {"operation", 0}})},
        {"ItemSale", record("game.service.vo.ItemSaleVO", {{"itemId", item}, {"itemType", 1}})},
        {"BeastInOutBattle",
         record("game.service.vo.BeastInOutBattleVO", {{"beastId", beast}, {"operation", 1}})},
        {"FoodFeeding",
         record("game.service.vo.FoodFeedingVO", {{"beastId", beast}, {"equipmentsId", pieces}})},
        {"Shopping", ServerSession::intVO(300001)},
        {"GetRank", ServerSession::intVO(1)},
        {"TreasuresDigging", ServerSession::intVO(1)},
        {"SaveGuideKeyPoints", record("game.service.vo.StringVO", {{"value", "rookieBattle"}})},
        {"RoleCreate", record("game.service.vo.CreateRoleVO", {{"name", "青竹"}, {"unitId", 999991}})},
        {"ChallengeStart", record("game.service.vo.ArrayVO", {{"value", numbers}})},
        {"BattleStart", record("game.service.vo.StageVO", {{"cid", 1}, {"state", -1}})},
        {"BattleFinish", record("game.service.vo.BattleFinishVO", {{"campaignCid", 1},
                                                                   {"stageCid", 1},
                                                                   {"rewards", rewards},
                                                                   {"killWaves", rewards},
                                                                   {"win", 1}})},
    };
    for (const auto& [command, request] : requests) {
        // The request is saved before it is posted, so it becomes a seed whatever the server
        // answers. It serves twice, as input for the server and as a packet to decode.
        rt::Bytes body = ServerSession::request(command, request);
        seed("server", command, body);
        seed("packet", "call-" + command, body);
        rt::HttpResponse answer = session.post(body);
        // What each request was answered, so that whoever makes the corpus sees it reach its command.
        rt::Value envelope = rt::AmfPacket::decode(answer.body).messages.at(0).body;
        std::printf("server seed %s: state %d\n", command.c_str(), envelope["state"].toInt());
        // Answers of 2048 bytes or more are left out to keep the corpus small; their requests are
        // still seeded.
        if (answer.body.size() < 2048) {
            seed("packet", "answer-" + command, answer.body);
            seed("answer", command, answer.body);
        }
    }
    // A fault is encoded by hand, so that this form of answer is in the corpus even if every
    // request above succeeds.
    seed("answer", "fault", rt::AmfPacket::answer("/1", rt::Value("Call.Failed"), true).encode());
}

} // namespace

int main(int argc, char** argv) {
    // The program's own name counts as one, so three folders make four.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <content sources> <built content> <corpus folder>\n", argv[0]);
        return 2;
    }
    sources = argv[1];
    built = argv[2];
    corpus = argv[3];
    // Starting the host first also silences the log before any reader runs. Every step below may
    // throw, which ends the program and skips the steps after it.
    fuzz::host();
    amfSeeds();
    inflateSeeds();
    packageSeeds();
    xmlSeeds();
    layoutSeeds();
    animationSeeds();
    dataBaseSeeds();
    battleFileSeeds();
    storageSeeds();
    serverSeeds();
    return 0;
}

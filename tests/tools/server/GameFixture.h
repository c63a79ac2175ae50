/*
 * Builds a content folder and a PracticeServer for each test, with helpers to call it. SetUp turns
 * tables() into a compressed data file and starts a server over it with an in-memory store; call()
 * wraps a value with a token, hands it to the server and decodes the answer. Tests that need other
 * tables override SetUp, change what tables() returns and pass it to writeContent before anybody
 * signs in. Commands go through the server, while roles() reaches the same store directly to
 * prepare or check state.
 */
#pragma once
// A practice server on a fixed clock over a small static data base of its own: one hero kind with
// three skills, a beast, a few items, two login gifts, two main-line tasks and the first levels.
// Calls go in as the client sends them and come back decoded as the client decodes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/Zlib.h"
#include "runtime/core/Value.h"
#include "tests/tools/server/ServerFixture.h"
#include "tools/server/GameData.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/RoleStore.h"

namespace practice {

class GameFixture : public ::testing::Test {
public:
    static constexpr double startMillis = ServerFixture::startMillis;
    static constexpr std::string_view token = ServerFixture::token;
    // Several of these ids also stand as text inside tables(), such as 110021 in the item lists
    // and 700001 in the goods pack, so a constant cannot be changed alone.
    static constexpr int hero = 999991;
    static constexpr int beastKind = 100006;
    static constexpr int potion = 110001;
    static constexpr int stone = 110021;
    static constexpr int weapon = 700001;
    static constexpr int highWeapon = 700002;
    static constexpr int otherKindsWeapon = 700041;
    /// The weapon of the hero kind at level 30, which a super-VIP of that level is given.
    static constexpr int level30Weapon = 700172;
    static constexpr int firstTask = 260001;
    static constexpr int secondTask = 260002;
    static constexpr double hourMillis = 3'600'000;
    // The shop's goods.
    static constexpr int goodsForCoins = 300001;
    static constexpr int goodsForDiamonds = 300002;
    static constexpr int goodsForScore = 300003;
    // Sells the same potion at the same price as goodsForCoins; only buyLevel differs, 20 against
    // 1.
    static constexpr int goodsFromLevel20 = 300004;
    static constexpr int goodsPack = 300005;
    // Lists 999999, an id that has no row in tables().
    static constexpr int goodsOfNothing = 300006;
    // Its currency is 7, where the other goods use 1, 2 or 3.
    static constexpr int goodsOfNoCurrency = 300007;
    // Hero training.
    static constexpr int trainingLevel = 15;

    using Fields = std::initializer_list<std::pair<std::string_view, rt::Value>>;

    // Copies the pairs into an object without a class name. Fields only views the braces written
    // at the call, so it must not be kept beyond it.
    static rt::Value record(Fields fields) {
        rt::Value value = rt::Value::object();
        for (const auto& [name, field] : fields)
            value.set(name, field);
        return value;
    }
    // An entry such as 110021:2 is an id and a count; it stays text here and is left for the
    // server to take apart.
    static rt::Value texts(std::initializer_list<const char*> entries) {
        rt::Value list = rt::Value::array();
        for (const char* entry : entries)
            list.push(entry);
        return list;
    }
    /// A table keyed by the records' "id", or by their order from 1 when they have none.
    static rt::Value table(std::initializer_list<rt::Value> records) {
        rt::Value out = rt::Value::object();
        int order = 0;
        for (const rt::Value& row : records) {
            // Counts rows with an id too, so a row without one takes its place in the whole list:
            // after a row with id 7 it gets the key 2.
            ++order;
            // An id of 0 counts as given and makes the key 0. Two rows with the same id would
            // share a key, so ids must be unique within a table.
            out.set(std::to_string(row["id"].isUndefined() ? order : row["id"].toInt()), row);
        }
        return out;
    }

    // Builds a new set at each call, so a test can change its own before writing it. The tables
    // refer to each other by id (units name skills, eggs name beasts, gift pools name items), so
    // removing a row can leave another table pointing at nothing.
    static rt::Value tables() {
        rt::Value set = rt::Value::object();
        set.set("CUnit",
                table({record({{"id", hero},
                               {"name_lang_id", 891001},
                               {"quality", 1},
                               {"series", 1},
                               {"attackSkill", 200001},
                               {"attatckSkills", texts({"200002"})},
                               {"defenseSkills", texts({"200005"})}}),
                       record({{"id", beastKind},
                               {"name_lang_id", 891007},
                               {"quality", 2},
                               {"attackSkill", 200029},
                               {"attatckSkills", texts({"200035"})},
                               {"evolveItems", texts({"110021:2"})},
                               {"evolveCoins", 2000}}),
                       record({{"id", 100010}, {"quality", 3}}), record({{"id", 100049}, {"quality", 4}})}));
        // Has a row for each skill the CUnit rows name. The hero's three open at levels 1, 3 and
        // 20, while the beast's two are open from level 1.
        set.set("CSkill", table({record({{"id", 200001}, {"type", 1}, {"unlockLevel", 1}}),
                                 record({{"id", 200002}, {"type", 1}, {"unlockLevel", 3}}),
                                 record({{"id", 200005}, {"type", 2}, {"unlockLevel", 20}}),
                                 record({{"id", 200029}, {"type", 1}, {"unlockLevel", 1}}),
                                 record({{"id", 200035}, {"type", 1}, {"unlockLevel", 1}})}));
        // The table counts experience from level 1 on: level L takes 100 * L of it.
        rt::Value levels = rt::Value::object();
        // maxExperience is a running total: 100 at level 1 and 300 at level 2, so level 2 itself
        // takes 200. maxEnergy goes from 62 to 120, and no row exists past level 30.
        for (int level = 1; level <= 30; ++level)
            levels.set(std::to_string(level),
                       record({{"maxEnergy", 60 + 2 * level}, {"maxExperience", 50 * level * (level + 1)}}));
        set.set("CRoleExperienceLevelRule", levels);
        // 150001 is the id by which these tables hand out coins, so the first gift is 1000 coins
        // and the second three potions.
        set.set("CLoginGifts", table({record({{"id", 1}, {"cid", 150001}, {"qty", 1000}}),
                                      record({{"id", 2}, {"cid", potion}, {"qty", 3}})}));
        set.set("CTask", table({record({{"id", firstTask},
                                        {"type", 1},
                                        {"reward", texts({"150001:500", "150002:200", "110001:2"})},
                                        {"finishRule", texts({"260004:1"})}}),
                                record({{"id", secondTask},
                                        {"type", 1},
                                        {"reward", texts({"150001:800"})},
                                        {"finishRule", texts({"260004:3", "260001:2"})}})}));
        set.set("CSkillUpgradeRule",
                table({record({{"id", 1}, {"coins", 300}, {"items", texts({"110021:1"})}}),
                       record({{"id", 2}, {"coins", 600}, {"items", texts({"110021:2"})}})}));
        set.set("CItem", table({record({{"id", potion},
                                        {"name_lang_id", 891401},
                                        {"type", 1},
                                        {"useRoleLevel", 1},
                                        {"price", 20}}),
                                record({{"id", stone},
                                        {"name_lang_id", 891403},
                                        {"type", 3},
                                        {"useRoleLevel", 1},
                                        {"price", 50}}),
                                record({{"id", 110032}, {"type", 2}, {"useRoleLevel", 1}})}));
        set.set(
            "CEgg",
            table({record({{"id", 220001}, {"quality", 2}, {"childrenBeast", texts({"100006", "100049"})}}),
                   record({{"id", 220002}, {"quality", 3}, {"childrenBeast", texts({"100010"})}})}));
        // A beast's release: coins below quality 4, stones from it on.
        rt::Value beastLevels = rt::Value::object();
        // maxExperience grows with the square of the level: 60, 240, 540 and so on to 54000. The
        // number ending a releaseReward name is the beast's quality; the rewards are the same in
        // each row, so the level does not change them.
        for (int level = 1; level <= 30; ++level)
            beastLevels.set(std::to_string(level), record({{"maxExperience", 60 * level * level},
                                                           {"releaseRewardTimes", 1},
                                                           {"releaseReward1", texts({"150001:50"})},
                                                           {"releaseReward2", texts({"150001:60"})},
                                                           {"releaseReward3", texts({"150001:80"})},
                                                           {"releaseReward4", texts({"110021:1"})},
                                                           {"releaseReward5", texts({"110021:2"})}}));
        set.set("CBeastQualityExperienceLevelRule", beastLevels);
        set.set("CEquipmentItem", table({record({{"id", weapon},
                                                 {"quality", 1},
                                                 {"type", 1},
                                                 {"useRoleType", hero},
                                                 {"useRoleLevel", 1},
                                                 {"price", 100},
                                                 {"baseProp1", "attP"}}),
                                         record({{"id", highWeapon},
                                                 {"quality", 3},
                                                 {"type", 1},
                                                 {"useRoleType", hero},
                                                 {"useRoleLevel", 40},
                                                 {"baseProp1", "attP"}}),
                                         record({{"id", otherKindsWeapon},
                                                 {"quality", 1},
                                                 {"type", 1},
                                                 {"useRoleType", 999992},
                                                 {"useRoleLevel", 1}}),
                                         record({{"id", level30Weapon},
                                                 {"quality", 4},
                                                 {"type", 1},
                                                 {"useRoleType", hero},
                                                 {"useRoleLevel", 30}})}));
        // The shop: a row for each currency, one with a level, a pack, and rows that sell nothing.
        set.set("CStoreGoods", table({record({{"id", goodsForCoins},
                                              {"price", 10},
                                              {"currency", 1},
                                              {"buyLevel", 1},
                                              {"cidList", texts({"110001"})}}),
                                      record({{"id", goodsForDiamonds},
                                              {"price", 30},
                                              {"currency", 2},
                                              {"cidList", texts({"220001"})}}),
                                      record({{"id", goodsForScore},
                                              {"goodType", 3},
                                              {"price", 200},
                                              {"currency", 3},
                                              {"cidList", texts({"110021:2"})}}),
                                      record({{"id", goodsFromLevel20},
                                              {"price", 10},
                                              {"currency", 1},
                                              {"buyLevel", 20},
                                              {"cidList", texts({"110001"})}}),
                                      record({{"id", goodsPack},
                                              {"price", 50},
                                              {"currency", 1},
                                              {"cidList", texts({"110001:3", "700001"})}}),
                                      record({{"id", goodsOfNothing},
                                              {"price", 10},
                                              {"currency", 1},
                                              {"cidList", texts({"999999"})}}),
                                      record({{"id", goodsOfNoCurrency},
                                              {"price", 10},
                                              {"currency", 7},
                                              {"cidList", texts({"110001"})}})}));
        // Hero training: a row for each level from the one that opens it.
        rt::Value training = rt::Value::object();
        // Levels 1 to 14 get no row, so a lookup below trainingLevel finds nothing.
        for (int level = trainingLevel; level <= 30; ++level)
            training.set(std::to_string(level), record({{"rewardsLevel", 1},
                                                        {"rewards1", texts({"1:2:1:100"})},
                                                        {"rewards2", texts({"1:2:1:200"})},
                                                        {"rewards3", texts({"1:2:1:300"})},
                                                        {"rewards4", texts({"2:3:1:400"})},
                                                        {"rewards5", texts({"2:3:1:500"})}}));
        set.set("CHeroTraining", training);
        // The gift rules: hero training's drops (rule 1: one to three potions and ten to twenty coins
        // a roll); treasure digging's (the gold dig, rule 81, finds potions or stones, the diamond
        // dig, rule 82, eggs).
        set.set("CGiftRule",
                table({record({{"id", 1}, {"item1", texts({"1:1:3:100"})}, {"item2", texts({"2:10:20:50"})}}),
                       record({{"id", 81}, {"item1", texts({"81:1:3:100"})}}),
                       record({{"id", 82}, {"item1", texts({"83:1:1:100"})}})}));
        // The first number of a gift rule's item text names the pool: rule 82 draws from pool 83,
        // so rule ids and pool ids are separate. The next two are the smallest and largest count,
        // so 2:10:20:50 gives ten to twenty from pool 2, the coins.
        set.set("CGiftPool", table({record({{"id", 1}, {"items", texts({"110001"})}}),
                                    record({{"id", 2}, {"items", texts({"150001"})}}),
                                    record({{"id", 81}, {"items", texts({"110001", "110021"})}}),
                                    record({{"id", 83}, {"items", texts({"220001", "220002"})}})}));
        // Texts are found by name_lang_id. The beast's 891007 and the stone's 891403 have no row
        // here, so their names cannot be looked up.
        set.set("CLanguage", table({record({{"id", 891001}, {"zh_cn", "剑士"}}),
                                    record({{"id", 891401}, {"zh_cn", "小瓶生命药水"}})}));
        return set;
    }

protected:
    // The content has to be in place first, because startServer hands the folder to the new
    // server. An override that does not call this one must do both steps itself.
    void SetUp() override {
        writeContent(tables());
        startServer(":memory:");
    }

    /// Writes these tables as the data base of a content folder of the test's own.
    void writeContent(const rt::Value& set) {
        // The process id keeps parallel runs apart and the test's name keeps tests apart: process
        // 4711 running ATest uses practice-game-4711-ATest. The name comes from the running test,
        // so call this from SetUp or a test body.
        content_ = std::filesystem::temp_directory_path() /
                   ("practice-game-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(content_ / "gameres" / "config");
        rt::Bytes bytes = rt::Zlib::deflate(rt::Amf3Writer::encode(set));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the server starts below. Binary mode keeps the compressed bytes unchanged.
        std::ofstream(content_ / GameData::dataBasePath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Replaces a server that ran over the former tables. Its in-memory store goes too, so
        // accounts and roles made earlier do not survive a writeContent.
        startServer(":memory:");
    }
    void TearDown() override {
        // The server goes first, so that it no longer uses the folder when that is deleted.
        server_.reset();
        std::filesystem::remove_all(content_);
    }

    // With :memory: the new server begins with an empty store; with a file path a second start
    // opens the same file again, as after a restart. The clock callback reads now_ each time it is
    // called, so a test moves time by assigning to now_. It holds this, so the server must not
    // outlive the fixture.
    void startServer(const std::filesystem::path& store) {
        // Without this the assignment below would build the new server while the old one still
        // existed, and both could have the same store file open.
        server_.reset();
        server_ = std::make_unique<PracticeServer>(
            PracticeServer::Options{.content = content_, .store = store, .clock = [this] { return now_; }});
    }

    // Data and token go into an envelope, the envelope and the command into bytes, and these into
    // a post that the server object answers directly. The result is the whole answer, so callers
    // check its state before they rely on its data.
    rt::Value call(std::string_view command, rt::Value data, std::string_view withToken = token) {
        return ServerFixture::decodeAnswer(server_->answer(ServerFixture::post(
            ServerFixture::callBytes(command, ServerFixture::envelope(std::move(data), withToken)))));
    }
    static rt::Value intVO(int value) {
        rt::Value vo = rt::Value::object("game.service.vo.IntVO");
        vo.set("value", value);
        return vo;
    }
    static rt::Value createRoleVO(std::string_view name, int kind = hero) {
        rt::Value vo = rt::Value::object("game.service.vo.CreateRoleVO");
        vo.set("name", std::string(name));
        vo.set("unitId", kind);
        return vo;
    }
    rt::Value signIn(std::string_view name, std::string_view withToken = token,
                     std::string_view password = "pw") {
        return call("UserLogin", ServerFixture::regUser(name, password), withToken);
    }
    /// Signs in, makes a role when the account has none and enters the game with the first role;
    /// answers the game-start envelope.
    rt::Value enter(std::string_view name, std::string_view withToken = token) {
        // The calls share one token, by which the server knows the player. Entering with another
        // name under the same token makes later calls speak for that one; two players at once need
        // two tokens.
        rt::Value roles = signIn(name, withToken)["data"]["roles"];
        // A first visit finds no roles and creates one named after the account, such as mira的角色; a
        // later visit takes the first role in the list.
        int roleId = roles.size() > 0 ? roles[0]["roleId"].toInt()
                                      : call("RoleCreate", createRoleVO(std::string(name) + "的角色"),
                                             withToken)["data"]["roleId"]
                                            .toInt();
        return call("GameStart", intVO(roleId), withToken);
    }
    static int state(const rt::Value& answer) { return answer["state"].toInt(); }
    // Makes a new RoleStore over the running server's store at each use. One kept across
    // startServer would refer to a store that is gone.
    RoleStore roles() { return RoleStore(server_->store()); }
    /// The account of that name, which has signed in.
    Account accountOf(std::string_view name) { return server_->store().findAccount(name).value(); }
    /// That account's first role: the one enter() plays.
    Role firstRoleOf(std::string_view name) { return roles().rolesOf(accountOf(name).id).at(0); }

    // In milliseconds, so adding hourMillis moves the server's clock on by an hour.
    double now_ = startMillis;
    std::filesystem::path content_;
    // Declared last, so it is destroyed before now_ and content_, which it depends on.
    std::unique_ptr<PracticeServer> server_;
};

} // namespace practice

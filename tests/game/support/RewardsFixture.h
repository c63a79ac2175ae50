/*
 * Prepares a headless game in which a test can open a reward window, tap it, read what was
 * requested and answer by hand. SetUp fills the tables, writes the icon files and loads the
 * layouts before any window exists, then points the HTTP service at the gateway. Requests gather
 * in the transport under ids counted from 1; the reading helpers decode them, and answerLast
 * replies to the newest one. Ids tie the data together: table rows name their texts and icons by
 * id, and layouts name their parts by library id. Teardown lets go of everything the test shared
 * with longer-lived managers, so the count of live objects comes out even.
 */
#pragma once
// The screens of mails, login gifts and tasks on the headless host: small tables of items, units,
// gifts, tasks and texts; the icon sheets and the quality frame; layouts of the windows with the
// children they bind, each drawn around its centre as the game's are; the top-bar layer; and a
// gateway that keeps every request unanswered, so that a test reads which commands were sent,
// until the test answers the last one itself.

#include <string>
#include <vector>

#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CItem.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CLoginGifts.h"
#include "game/modules/config/models/tables/CTask.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/service/HTTPSevice.h"
#include "game/service/RegDataClassCommand.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/net/AmfPacket.h"
#include "runtime/text/TextField.h"
#include "tests/game/support/Tables.h"
#include "tests/game/support/WidgetLibrary.h"
#include "tests/orvane/support/FindNamed.h"

namespace game::test {

class RewardsFixture : public WidgetFixture {
protected:
    /// On the content site, the one address a remote call may reach here.
    static constexpr const char* GATEWAY = "gateway.aspx";
    // Frames in the quality clip that SetUp writes. The quality values used in the tables, 1 and
    // 2, lie within it.
    static constexpr int QUALITY_FRAMES = 5;

    void SetUp() override {
        // The layer's facade keeps its container past the test, so the container lives for the
        // whole run (never destroyed, as the facade is not) and is handed over before the count of
        // live objects is taken; a container that another test left there goes now.
        static auto* const kept = new rt::Ref<rt::Sprite>(rt::make<rt::Sprite>());
        // Runs for every test, although the container is made only once: another fixture may have
        // handed the layer a different one in between.
        AvatarTopbarLayer::INIT(*kept);
        // Frees the replaced container at once, before the base SetUp counts live objects; freed
        // later, it would upset the comparison.
        rt::Object::collect();
        WidgetFixture::SetUp();
        registry().sendCommand<RegDataClassCommand>();
        // A second reference to the kept sprite, not a new sprite. The same container therefore
        // serves every test, and tearDownContent has to empty it.
        topBar = *kept;
        stage().addChild(topBar);
        fillTables();
        // The names match the icon columns in fillTables. A new row with a new icon needs its name
        // added here too.
        writeSheet("BSItemIcons", {"150001", "220001", "110001", "700001"});
        writeSheet("BSUnitIcons", {"100006"});
        // Written to the address that KUIBmpMC derives from the clip's name, so that the mcBg
        // clips in the layouts find their frames.
        writeFile(orvane::KUIBmpMC::urlOf("KUI_ItemBgWithColor"),
                  package("Frames", document("Bmpd_8_Frames", plain(QUALITY_FRAMES))));
        rewardSkins = layouts().load("rewards");
        HTTPSevice::Instance().setHttpHost(onSite(GATEWAY));
    }
    void tearDownContent() override {
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
        // The container outlives the test, so children left in it would stay alive and show up in
        // the next test.
        topBar->removeChildren();
        // Taken off the stage only if it is still on one, as a test may have removed it.
        if (topBar->parent())
            topBar->parent()->removeChild(*topBar);
        // Drops the fixture's reference only; the static one keeps the sprite alive.
        topBar = nullptr;
        rewardSkins = nullptr;
        // Comes after the fixture's own references are gone, and before the drag manager is
        // disposed, since the base teardown can still call that manager.
        WidgetFixture::tearDownContent();
        // List items reach the drag manager, also while the registry disposes them.
        orvane::DragDrop::Instance().dispose();
        rt::clearClassAliases();
    }

    /// The commands sent to the gateway so far, in order.
    std::vector<std::string> commandsSent() const {
        std::vector<std::string> commands;
        // Exchange ids start at 1, so the loop includes count() itself.
        for (std::size_t id = 1; id <= transport_->count(); ++id) {
            rt::AmfPacket packet = rt::AmfPacket::decode(transport_->exchange(id).request.body);
            std::string target = packet.messages.at(0).target;
            const std::string prefix = "game.service.responders.";
            const std::string suffix = "Responder.request";
            // Cuts both ends off by length: "game.service.responders.GetMailResponder.request" has
            // 48 characters, less 24 in front and 17 behind, which leaves the 7 of "GetMail".
            // Targets are expected to have both parts, as neither is compared.
            commands.push_back(target.substr(prefix.size(), target.size() - prefix.size() - suffix.size()));
        }
        return commands;
    }
    /// The record the last request sent.
    rt::Value lastSentData() const {
        // The newest exchange has the id count(), so at least one request must have been sent
        // before this is called.
        rt::AmfPacket packet = rt::AmfPacket::decode(transport_->exchange(transport_->count()).request.body);
        // The body is the list of call arguments; the first is the request envelope, and its data
        // property is the record meant here.
        return packet.messages.at(0).body[0]["data"];
    }
    /// The argument of the last request.
    rt::Value lastSent() const { return lastSentData()["value"]; }
    /// The number argument of the last request.
    int lastIntSent() const { return lastSent().toInt(); }

    /// Answers the last request with the state and the record.
    void answerLast(int state, const rt::Value& data = nullptr) {
        // Only the newest request is answered; earlier ones stay pending. A test that needs two
        // answers has to give each before the next request goes out.
        const std::size_t id = transport_->count();
        // The request is decoded for its response name, which the answer must repeat so that it is
        // matched to the right call.
        rt::AmfPacket request = rt::AmfPacket::decode(transport_->exchange(id).request.body);
        // The envelope is built by alias, as the server would send it. Data left out becomes null,
        // which suits answers that carry only a state.
        rt::Value envelope = rt::Value::object("game.service.vo.HTTPResponseVO")
                                 .set("state", state)
                                 .set("data", rt::toPlain(data))
                                 .set("taskList", nullptr);
        rt::Bytes body =
            rt::AmfPacket::answer(request.messages.at(0).response, rt::toPlain(envelope)).encode();
        // Built from an iterator range, so zero bytes in the binary packet are kept and do not end
        // the string.
        transport_->answer(id, std::string(body.begin(), body.end()));
        // Two frames have been played when this returns, so a test checks the screen as it stands
        // after them.
        frames(2);
    }
    /// Taps the middle of the object as it stands on the screen and plays a frame.
    void tapMiddleOf(const rt::DisplayObject& object) {
        // Bounds are taken in stage coordinates, because the tap is given as a point on the
        // screen. A 50 x 20 face at (100, 200) is tapped at (125, 210). Whatever lies on top at
        // that point receives the tap, so a covered object is not reached.
        rt::Rectangle bounds = object.getBounds(&stage());
        host_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(1);
    }
    /// Taps the visible child of that name in the message box on top.
    void answerBox(const std::string& button) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // box unanswered but is marked as failed.
        ASSERT_GT(boxes->numChildren(), 0);
        // The last child is drawn on top, so with several boxes open the newest in front is the
        // one answered.
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&boxes->getChildAt(boxes->numChildren() - 1));
        ASSERT_TRUE(box);
        // Hidden buttons are passed over: a box may contain a button that it does not show, and
        // tapping its place would prove nothing.
        rt::DisplayObject* target = orvane::test::findNamed(*box, button, orvane::test::Seen::visibleOnly);
        ASSERT_TRUE(target) << button;
        tapMiddleOf(*target);
    }
    // A missing field gives a readable text, so a comparison fails with a message instead of a
    // crash.
    static std::string textOf(const rt::Ref<rt::TextField>& field) {
        return field ? field->text() : "(none)";
    }
    // Gives 0 both without a clip and while the clip has no movie yet, so a test can compare
    // frames without checking for null first.
    static int frameOf(const rt::Ref<orvane::KUIBmpMC>& clip) {
        return clip && clip->mc() ? clip->mc()->currentFrame() : 0;
    }

    // Valid from SetUp to tearDownContent; the layer's facade draws into this same sprite.
    rt::Ref<rt::Sprite> topBar;
    rt::Ref<rt::Package> rewardSkins;

private:
    // Each row is keyed by its id as text and repeats that id as a number inside the record. Names
    // are not stored but looked up: item 150001 has name_lang_id 891406, which the language table
    // gives as "金币". A new row therefore needs its text added as well.
    void fillTables() {
        // Includes a text with a placeholder to fill and one with bold markup, so that screens are
        // also tried with texts that are not shown exactly as stored.
        fillTable<CLanguageDBModel>(table({
            {"890258", record({{"id", 890258}, {"zh_cn", "史诗"}})},
            {"890652", record({{"id", 890652}, {"zh_cn", "第[$_var0$]天"}})},
            {"890653", record({{"id", 890653}, {"zh_cn", "<b>已领取</b>"}})},
            {"891401", record({{"id", 891401}, {"zh_cn", "小瓶生命药水"}})},
            {"891404", record({{"id", 891404}, {"zh_cn", "火焰蛋"}})},
            {"891406", record({{"id", 891406}, {"zh_cn", "金币"}})},
            {"891408", record({{"id", 891408}, {"zh_cn", "青铜巨剑"}})},
            {"891601", record({{"id", 891601}, {"zh_cn", "初出茅庐"}})},
            {"891602", record({{"id", 891602}, {"zh_cn", "完成一场战斗。"}})},
            {"891603", record({{"id", 891603}, {"zh_cn", "战斗胜利"}})},
            {"891604", record({{"id", 891604}, {"zh_cn", "小有名气"}})},
        }));
        fillTable<CUtilityItemDBModel>(
            table({{"150001", record({{"id", 150001}, {"name_lang_id", 891406}, {"icon", "150001"}})}}));
        fillTable<CEggDBModel>(table(
            {{"220001",
              record({{"id", 220001}, {"name_lang_id", 891404}, {"icon", "220001"}, {"quality", 2}})}}));
        fillTable<CItemDBModel>(table(
            {{"110001",
              record({{"id", 110001}, {"name_lang_id", 891401}, {"icon", "110001"}, {"quality", 1}})}}));
        fillTable<CEquipmentItemDBModel>(table(
            {{"700001",
              record({{"id", 700001}, {"name_lang_id", 891408}, {"icon", "700001"}, {"quality", 1}})}}));
        // Shares its name text and quality with the egg 220001, so only the id and the icon tell
        // the two apart on the screen.
        fillTable<CUnitDBModel>(table(
            {{"100006",
              record({{"id", 100006}, {"name_lang_id", 891404}, {"icon", "100006"}, {"quality", 2}})}}));
        rt::Value gifts = rt::Value::object();
        // The quantity grows with the day, 100, 200 and 300, while icon and name stay the same, so
        // the quantity shows which day's gift a cell holds.
        for (int day = 1; day <= 3; ++day)
            gifts.set(std::to_string(day), record({{"id", day},
                                                   {"cid", 150001},
                                                   {"qty", 100 * day},
                                                   {"icon", "150001"},
                                                   {"name_lang_id", 891406}}));
        fillTable<CLoginGiftsDBModel>(gifts);
        // The two tasks differ in type and in the shape of their lists: three rewards against one,
        // and a finish rule of two parts against one of three. Rewards are id:number pairs, and
        // 150002 has no row in the tables above, unlike the other reward ids.
        fillTable<CTaskDBModel>(table({
            {"260001", record({{"id", 260001},
                               {"name_lang_id", 891601},
                               {"description_lang_id", 891602},
                               {"finishDescription_lang_id", 891603},
                               {"icon", "150001"},
                               {"type", 1},
                               {"reward", rt::Value::array({"150001:500", "150002:200", "110001:2"})},
                               {"finishRule", rt::Value::array({"260004:1"})}})},
            {"260002", record({{"id", 260002},
                               {"name_lang_id", 891604},
                               {"description_lang_id", 891602},
                               {"finishDescription_lang_id", 891603},
                               {"icon", "220001"},
                               {"type", 2},
                               {"reward", rt::Value::array({"220001:1"})},
                               {"finishRule", rt::Value::array({"260001:1:5"})}})},
        }));
    }

protected:
    /// Children of the test layouts.
    static rt::Ref<orvane::KUILabelChildVO> text(const std::string& name, int x, int y, int width = 200) {
        auto vo = orvane::test::child<orvane::KUILabelChildVO>(name, "", x, y);
        vo->width = width;
        vo->height = 30;
        return vo;
    }
    // A box without a picture. Its size has to be given, as nothing drawn would supply one; the
    // layouts use it for icon places and list containers.
    static rt::Ref<orvane::KUIChildVO> empty(const std::string& name, int x, int y, int width, int height) {
        auto vo = orvane::test::child<orvane::KUIEmptyChildVO>(name, "", x, y);
        vo->width = width;
        vo->height = height;
        return vo;
    }
    // The bitmap must be the id of a picture that layouts() adds to the library; the size comes
    // from there.
    static rt::Ref<orvane::KUIChildVO> picture(const std::string& name, const std::string& bitmap, int x,
                                               int y) {
        return orvane::test::child<orvane::KUIImageChildVO>(name, bitmap, x, y);
    }
    // Places another library item inside a layout. Without coordinates it sits at the parent's
    // origin, so both share one coordinate system.
    static rt::Ref<orvane::KUIChildVO> part(const std::string& name, const std::string& item, int x = 0,
                                            int y = 0) {
        return orvane::test::child(name, item, x, y);
    }
    static rt::Ref<orvane::KUIChildVO> button(const std::string& name, const std::string& item, int x,
                                              int y) {
        return orvane::test::child<orvane::KUIButtonChildVO>(name, item, x, y);
    }
    static rt::Ref<orvane::KUIChildVO> button(const std::string& name, int x, int y) {
        return button(name, "KUI_TestButton", x, y);
    }
    static rt::Ref<orvane::KUIChildVO> clip(const std::string& name, const std::string& animation, int x = 0,
                                            int y = 0) {
        return orvane::test::child<orvane::KUIBmpMCChildVO>(name, animation, x, y);
    }
    /// A button's layout: its up and down faces of one picture, its caption, and any more children.
    static rt::Ref<orvane::KUIButtonLibItemVO>
    buttonLayout(const std::string& id, const std::string& face,
                 std::vector<rt::Ref<orvane::KUIChildVO>> more = {}) {
        // Both faces show one picture at one place, so pressing does not change the button's size
        // or its middle. The caption follows them, and thus lies above.
        std::vector<rt::Ref<orvane::KUIChildVO>> children{
            picture("outState", face, 0, 0), picture("downState", face, 0, 0), text("txtLabel", 0, 0, 80)};
        // Extra children go last, so they are drawn over the faces and the caption.
        children.insert(children.end(), more.begin(), more.end());
        return orvane::test::spriteItem<orvane::KUIButtonLibItemVO>(id, std::move(children));
    }

private:
    // Children are listed from back to front, so a background comes first. Items refer to each
    // other by id; renaming one means renaming it in every layout that uses it.
    orvane::test::LayoutLibrary layouts() const {
        using orvane::test::spriteItem;
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        library.sprite("KUI_IconWithNumNoBdUI", {clip("mcBg", "KUI_ItemBgWithColor"),
                                                 empty("ldIcon", 0, 0, 76, 76), text("txtQty", 0, 50, 76)});
        // Shared by the mail detail and the task window, so a change of size affects both.
        library.sprite("KUI_RewardRow", {empty("mcContainer", 0, 0, 520, 78)});
        // Mail.
        library.sprite("KUI_MailItemUI", {picture("bg", "Bmp_Row", 0, 0), text("txtTitle", 100, 14),
                                          text("txtTime", 430, 16), text("txtContent", 100, 52, 500)});
        library.sprite("KUI_MailList", {empty("mcContainer", 0, 0, 640, 310)});
        library.sprite("KUI_MailDetailUI",
                       {picture("bg", "Bmp_Pane", -320, -230), text("txtTitle", -150, -220),
                        text("txtTime", -200, -186), text("txtContent", -270, -150, 540),
                        picture("mcSpace", "Bmp_Face", -280, 8),
                        part("listReward", "KUI_RewardRow", -275, 30), button("bnReceive", -40, 140)});
        // The detail sits at the origin, and its pane has the same offset as the window's, so it
        // covers the window exactly. Being last, it also lies above the list and the quit picture.
        library.sprite("KUI_MailWindowUI",
                       {picture("bg", "Bmp_Pane", -320, -230), part("listMail", "KUI_MailList", -320, -146),
                        picture("mcNoMail", "Bmp_Face", -25, 0), picture("bnQuitWindow", "Bmp_Face", 0, 0),
                        part("mcMailDetail", "KUI_MailDetailUI")});
        // Login gifts.
        library.sprite("KUI_LoginRewardItemUI",
                       {picture("bg", "Bmp_Cell", 0, 0), text("txtDaily", 4, 4, 80),
                        empty("ldIcon", 6, 28, 76, 76), text("txtCount", 4, 78, 80),
                        picture("mcMask", "Bmp_Cell", 0, 0), picture("mcEnable", "Bmp_Cell", 0, 0)});
        library.sprite("KUI_LoginRewardGrid", {empty("mcContainer", 0, 0, 576, 351)});
        library.sprite("KUI_LoginRewardWindowUI", {picture("bg", "Bmp_Pane", -320, -230),
                                                   part("listReward", "KUI_LoginRewardGrid", -286, -160),
                                                   picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        // Tasks.
        library.sprite("KUI_TaskItemUI",
                       {picture("bg", "Bmp_Cell", 0, 0), clip("mcBg", "KUI_ItemBgWithColor"),
                        empty("ldIcon", 6, 6, 76, 76), picture("efFinished", "Bmp_Face", 40, 60)});
        library.sprite("KUI_TaskList", {empty("mcContainer", 0, 0, 100, 380)});
        library.sprite("KUI_TaskProgressLine", {text("txtProgress", 0, 0, 600)});
        // Three lines at 0, 32 and 64; with texts 30 high there is a gap of 2 between them.
        library.sprite("KUI_TaskProgressUI", {part("progressItem1", "KUI_TaskProgressLine"),
                                              part("progressItem2", "KUI_TaskProgressLine", 0, 32),
                                              part("progressItem3", "KUI_TaskProgressLine", 0, 64)});
        // The icon list is 100 wide at x = -420, so it ends at -320, exactly where the pane
        // begins, and the two do not overlap.
        library.sprite("KUI_TaskUI",
                       {picture("bg", "Bmp_Pane", -320, -230), part("listIcon", "KUI_TaskList", -420, -176),
                        text("txtName", -255, -180), text("txtTaskDesc", -255, -140, 600),
                        part("mcProgress", "KUI_TaskProgressUI", -255, -80), text("txtCoin", -215, 58),
                        text("txtExp", -15, 58), part("listReward", "KUI_RewardRow", -255, 100),
                        button("bnComplete", 278, 160), clip("mcFinishEffect", "BSUITaskFinish", 350, 40),
                        picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        // Positions in the layouts depend on these sizes. The pane of 640 x 460 placed at (-320,
        // -230) reaches to (320, 230), which puts the window's origin at its middle; another size
        // would need another offset.
        library.picture("Bmp_Face", 50, 20)
            .picture("Bmp_Row", 600, 140)
            .picture("Bmp_Cell", 88, 108)
            .picture("Bmp_Pane", 640, 460);
        return library;
    }
};

} // namespace game::test

/*
 * Puts a BattleView on the test host with doubles behind it and gives tests the steps to drive it.
 * SetUp swaps the kind setups, so showBattle builds a view whose control asks for a map and whose
 * field merely notes the address; startFight then completes that map and lets the clip run out.
 * The call log, the kind setups, the map height and the message box are static state that outlives
 * a test, which is why SetUp clears or replaces it and tearDownContent puts the setups back.
 */
#pragma once
// The battle view on the headless host with a stand-in control and field for the campaign's kind:
// the control logs every call the view makes, the field completes when the test says so, and the
// view's layout holds the exit, attack and auto-fight buttons. The Ready-GO and GO clips are the
// built-in documents over one-pixel pictures.

#include <string>
#include <vector>

#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/assets/views/LoadingPanel.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/PackageWriter.h"
#include "tests/game/support/WidgetLibrary.h"
#include "tests/orvane/support/FindNamed.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game::test {

/// What the stand-in control was asked, in order.
inline std::vector<std::string>& controlCalls() {
    // One list serves the whole program and outlives the controls, so a test can still read
    // "dispose" after the view is gone. SetUp has to empty it, or calls of an earlier test would
    // lead the log.
    static std::vector<std::string> calls;
    return calls;
}

class StandInControl : public BaseBattleControl {
    RT_CLASS(StandInControl, BaseBattleControl, "game.test")

public:
    static constexpr const char* MAP = "assets/res/map/standIn.tq418BattleMap";

    StandInControl() { setType(BattleType::CAMPAIGN); }
    void init() override {
        controlCalls().push_back("init");
        // battleView is a weak reference, so init needs a living view. The address comes back to
        // the test through StandInField::_loadMap.
        battleView.lock()->loadMap(MAP);
    }
    // Logged without going on to the base class, as are startBattle, forceEndGame and revive, so
    // these stages leave nothing but their entry.
    void readyBattle() override { controlCalls().push_back("readyBattle"); }
    void beginReadyGo() override {
        controlCalls().push_back("beginReadyGo");
        // Passed on to the base class, because the tests watch the real clip run from here to
        // startBattle.
        BaseBattleControl::beginReadyGo();
    }
    void startBattle() override { controlCalls().push_back("startBattle"); }
    void forceEndGame() override { controlCalls().push_back("forceEndGame"); }
    void revive() override { controlCalls().push_back("revive"); }
    void dispose() override {
        controlCalls().push_back("dispose");
        BaseBattleControl::dispose();
    }
};

/// A field whose map is in once the test calls complete().
class StandInField : public BaseMapField {
public:
    std::string loading;
    void complete() { _sendMapComplete(); }
    void fail() { dispatchEvent(rt::make<rt::IOErrorEvent>("the map is not there")); }

protected:
    // Reads no map, so the battle waits here until the test calls complete() or fail(). The width
    // is set by hand, as there is no map data to give one.
    void _loadMap(const std::string& url) override {
        loading = url;
        m_nMapWidth = 3 * BaseBattleControl::BATTLE_RIGHT;
    }
};

class BattleViewFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        controlCalls().clear();
        writeBattleLayout();
        writeBuiltInClips();
        boxes = layer();
        orvane::MsgBox::INIT(boxes, KUIMsgBoxUI::DEFAULT_LAYOUT);
        orvane::MsgBox::setDefaultskinClassName(KUIMsgBoxUI::DEFAULT_LAYOUT,
                                                orvane::MsgBox::makerOf<KUIMsgBoxUI>());
        // Copied before the replacement below, since tearDownContent needs the real setup back.
        // The dereference relies on the kind having a setup.
        previous = *BattleView::kindSetup(BattleType::CAMPAIGN);
        BattleView::setKindSetup(BattleType::CAMPAIGN,
                                 {&rt::classInfo<StandInControl>(),
                                  [] { return rt::Ref<BaseMapField>(rt::make<StandInField>()); },
                                  BattleView::Hud::Battle});
        // The arena's control fights on the city's map, which these tests do not load.
        previousArena = *BattleView::kindSetup(BattleType::CHALLENGE);
        BattleView::setKindSetup(BattleType::CHALLENGE,
                                 {&rt::classInfo<StandInControl>(),
                                  [] { return rt::Ref<BaseMapField>(rt::make<StandInField>()); },
                                  BattleView::Hud::Arena});
        model = registry().fetchModel<BattleModel>();
    }
    void tearDownContent() override {
        // The setups go back first because later tests in the same process share them; the
        // references are dropped before the base class tears down its part.
        BattleView::setKindSetup(BattleType::CAMPAIGN, previous);
        BattleView::setKindSetup(BattleType::CHALLENGE, previousArena);
        BattleView::setMapHeight(0);
        orvane::MsgBox::clear();
        boxes = nullptr;
        model = nullptr;
        view = nullptr;
        battleSkins = nullptr;
        WidgetFixture::tearDownContent();
    }

    /// Shows the view for the kind and lets it build.
    void showBattle(int kind = BattleType::CAMPAIGN) {
        model->setBattleType(kind);
        view = registry().fetchView<BattleView>();
        view->registerKUI(BattleView::LAYOUT);
        view->show(false, rt::Value(kind));
        // Six frames let the view finish building. The map is still pending afterwards, so the
        // loading cover is up and the view takes no input.
        frames(6);
    }
    // Null when the view has no field or one of another class. The view itself must have been
    // shown, and startFight relies on a field being there.
    StandInField* field() const { return dynamic_cast<StandInField*>(view->battleField()); }
    /// Completes the map and plays Ready-GO to its end.
    void startFight() {
        field()->complete();
        // Forty frames have to outlast the clip. If it grew longer, the tests would go on before
        // startBattle, while the view still ignores taps.
        frames(40);
    }
    void tapMiddleOf(const rt::DisplayObject& object) {
        // The middle is taken from the bounds and not from x and y, because a picture may hang off
        // its button's point. The attack picture is drawn at -184, -184, so at 1280, 768 it covers
        // x 1096 to 1280 and its middle is 1188, 676.
        rt::Rectangle bounds = object.getBounds(nullptr);
        host_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(1);
    }
    /// The box that the message-box layer shows now, if any.
    rt::DisplayObject* boxShown() const {
        // The last child lies on top, so with two boxes open the one at index 1 is returned.
        return boxes->numChildren() > 0 ? &boxes->getChildAt(boxes->numChildren() - 1) : nullptr;
    }
    void answerBox(const char* button) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(boxShown());
        // A failed ASSERT returns from this helper alone and the calling test runs on, so the
        // checks after the answer fail as well.
        ASSERT_TRUE(box);
        // Hidden buttons are passed over, since a tap at their place would not answer the box.
        rt::DisplayObject* target = orvane::test::findNamed(*box, button, orvane::test::Seen::visibleOnly);
        ASSERT_TRUE(target) << button;
        tapMiddleOf(*target);
    }

    rt::Ref<BattleModel> model;
    rt::Ref<BattleView> view;
    rt::Ref<rt::Sprite> boxes;
    rt::Ref<rt::Package> battleSkins;
    BattleView::KindSetup previous;
    BattleView::KindSetup previousArena;

private:
    void writeBattleLayout() {
        using orvane::test::child;
        using orvane::test::spriteItem;
        // The picture sizes are part of what the tests expect: the positions of the exit and
        // auto-fight buttons are checked with a width of 88. A change to Bmp_Round has to be
        // carried into those checks.
        battleSkins =
            orvane::test::LayoutLibrary()
                .item(BattleView::LAYOUT,
                      spriteItem(BattleView::LAYOUT,
                                 {child<orvane::KUIButtonChildVO>("bnExit", "KUI_TestRound", 1000, 10),
                                  child<orvane::KUIButtonChildVO>("bnAutoFight", "KUI_TestRound", 1180, 100),
                                  child<orvane::KUIButtonChildVO>("bnAttack", "KUI_TestAttack", 1280, 768)}))
                .item("KUI_TestRound",
                      spriteItem<orvane::KUIButtonLibItemVO>(
                          "KUI_TestRound", {child<orvane::KUIImageChildVO>("outState", "Bmp_Round"),
                                            child<orvane::KUIImageChildVO>("downState", "Bmp_Round")}))
                .item("KUI_TestAttack",
                      spriteItem<orvane::KUIButtonLibItemVO>(
                          "KUI_TestAttack",
                          {child<orvane::KUIImageChildVO>("outState", "Bmp_Attack", -184, -184)}))
                .item("KUI_CoverWaitingUI", spriteItem("KUI_CoverWaitingUI", {}))
                .item("KUI_BattleOverUI", spriteItem("KUI_BattleOverUI", {}))
                .picture("Bmp_Round", 88, 88)
                .picture("Bmp_Attack", 184, 184)
                .load("battleSkins");
    }
    static void writeBuiltInClips() {
        rt::PackageWriter writer;
        // Only the pictures shrink; the frame lists stay whole, so a clip still lasts as many
        // frames as its document says. Frames without a key name no picture and add none.
        for (const std::string& name : orvane::BuiltInAnimations::names())
            for (const orvane::BmpFrameRecord& record : orvane::BuiltInAnimations::document(name).arFrames)
                if (record.key)
                    writer.addBitmap(*record.key, rt::BitmapData(1, 1, true, 0xFF336699u));
        rt::PackageDomain::add(rt::Package::read(writer.write(), orvane::BuiltInAnimations::PACKAGE_URL));
    }
};

} // namespace game::test

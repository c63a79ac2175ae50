// A small application on the framework, played from start to a second reset: a module loads its
// package, shows a window built in steps with an injected model, pushed bindings and bound
// children, a message box is answered by a tap, the game pauses and resumes, and a button resets
// everything from inside its own click handler.

#include <gtest/gtest.h>

#include <string>

#include "orvane/framework/Module.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/Orvane.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/SpriteWindow.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/Markup.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/mvc/BaseModel.h"
#include "orvane/mvc/Declare.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/PackageWriter.h"
#include "runtime/text/TextField.h"
#include "tests/orvane/support/ContentFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

#include <cstdlib>
#include <fstream>

namespace orvane {
namespace {

constexpr const char* PACKAGE = "ui/realm.pkg";
constexpr const char* WINDOW_SKIN = "journey.RealmSkin";
constexpr const char* BOX_SKIN = "journey.BoxSkin";
constexpr const char* WINDOW_LAYOUT = "KUI_RealmUI";
constexpr const char* BOX_LAYOUT = "KUI_BoxUI";
constexpr const char* GAME_RESET = "onGameReset";
constexpr int REWARD = 50;

// Where the centred window's and box's buttons land on a 1280 x 768 stage.
constexpr double WINDOW_LEFT = 640 - 200;
constexpr double WINDOW_TOP = 384 - 150;
constexpr double ASK_X = WINDOW_LEFT + 90, RESET_X = WINDOW_LEFT + 250, BUTTON_Y = WINDOW_TOP + 250;
constexpr double YES_X = 640 - 150 + 70, NO_X = 640 - 150 + 190, BOX_BUTTON_Y = 384 - 75 + 115;

// ---- the package: layouts and the pictures they name ----

/// A picture painted like the game's panels: a filled rounded rectangle with a dark outline.
rt::Ref<rt::BitmapData> painted(int width, int height, std::uint32_t fill, std::uint32_t outline) {
    auto shape = rt::make<rt::Shape>();
    shape->graphics().lineStyle(4, outline);
    shape->graphics().beginFill(fill);
    shape->graphics().drawRoundRect(2, 2, width - 4, height - 4, 24, 24);
    auto picture = rt::make<rt::BitmapData>(width, height, true, 0);
    picture->draw(*shape);
    return picture;
}

rt::Ref<KUILabelChildVO> label(std::string name, std::string text, int x, int y, int width, int height,
                               std::uint32_t size, std::uint32_t color) {
    auto vo = test::child<KUILabelChildVO>(std::move(name), "", x, y);
    vo->label = std::move(text);
    vo->width = width;
    vo->height = height;
    vo->fontSize = size;
    vo->fontColor = color;
    vo->bold = true;
    vo->align = "center";
    return vo;
}

/// A button of the layout: a sprite item of a face picture under a caption.
rt::Ref<KUISpriteLibItemVO> buttonItem(const std::string& id, const std::string& caption) {
    return test::spriteItem(id, {test::child<KUIImageChildVO>("imgFace", "Bmpd_Button"),
                                 label("txtCaption", caption, 0, 8, 100, 30, 20, 0xFFF4D6)});
}

rt::Bytes realmPackage() {
    test::LayoutLibrary library;
    library
        .item(WINDOW_LAYOUT,
              test::spriteItem(WINDOW_LAYOUT, {test::child<KUIImageChildVO>("imgPanel", "Bmpd_Panel"),
                                               label("txtTitle", "王国金库", 0, 24, 400, 40, 28, 0x4A2E12),
                                               label("txtGold", "", 0, 110, 400, 40, 36, 0x8A5A0B),
                                               test::child("bnAsk", "KUI_AskButton", 40, 230),
                                               test::child("bnReset", "KUI_ResetButton", 200, 230)}))
        .item("KUI_AskButton", buttonItem("KUI_AskButton", "领取"))
        .item("KUI_ResetButton", buttonItem("KUI_ResetButton", "重来"))
        .item(BOX_LAYOUT, test::spriteItem(BOX_LAYOUT, {test::child<KUIImageChildVO>("imgBg", "Bmpd_Box"),
                                                        label("txtContent", "", 0, 30, 300, 40, 24, 0x3A2410),
                                                        test::child("bnYes", "KUI_YesButton", 20, 95),
                                                        test::child("bnNo", "KUI_NoButton", 140, 95)}))
        .item("KUI_YesButton", buttonItem("KUI_YesButton", "好的"))
        .item("KUI_NoButton", buttonItem("KUI_NoButton", "不要"));
    library.bitmap("Bmpd_Panel", painted(400, 300, 0xFFE8D5A8, 0xFF3A2410))
        .bitmap("Bmpd_Box", painted(300, 150, 0xFFF3E4BE, 0xFF3A2410))
        .bitmap("Bmpd_Button", painted(100, 46, 0xFF8A5A2B, 0xFF3A2410));
    return library.write();
}

// ---- the application ----

struct RealmModel : BaseModel {
    RT_CLASS(RealmModel, BaseModel, "journey")

public:
    int gold() const { return gold_; }
    void setGold(int gold) {
        gold_ = gold;
        uploadBinding("gold");
    }
    static void declare(rt::Describer<RealmModel>& d) {
        d.accessor("gold", &RealmModel::gold, &RealmModel::setGold);
    }

private:
    int gold_ = 10;
};

struct RealmWindow : SpriteWindow {
    RT_CLASS(RealmWindow, SpriteWindow, "journey")

public:
    RealmWindow() { registerUI(WINDOW_SKIN); }

    rt::Weak<RealmModel> model;
    rt::Ref<KUILabel> txtGold;
    rt::Ref<KUISprite> bnAsk;
    rt::Ref<KUISprite> bnReset;

    void showGold() { txtGold->setText(std::to_string(model->gold())); }
    /// YES pays the reward; NO resets the game, from inside the box's click handler.
    void onAnswer(MsgBoxEvent& event) {
        if (event.button() == MsgBox::YES)
            model->setGold(model->gold() + event.params().at(0).toInt());
        else
            OrvaneFactory::GBC().dispatchEvent(rt::make<GBCEvent>(GAME_RESET, "RealmWindow"));
    }

    static void declare(rt::Describer<RealmWindow>& d) {
        inject(d, "model", &RealmWindow::model);
        binding<RealmModel>(d, "gold", "showGold", &RealmWindow::showGold);
        d.variable("txtGold", &RealmWindow::txtGold);
        d.variable("bnAsk", &RealmWindow::bnAsk);
        d.variable("bnReset", &RealmWindow::bnReset);
    }

protected:
    bool buildsInSteps() const override { return true; }
    void onShow() override {
        // A button's caption is part of the button.
        bnAsk->setMouseChildren(false);
        bnReset->setMouseChildren(false);
        showGold();
    }
    void onClick(rt::MouseEvent& event) override {
        SpriteWindow::onClick(event);
        if (event.target() == bnAsk.get())
            MsgBox::ask("领取" + Markup::escape("<金币>") + "？", "", "",
                        MsgBoxCallback::of(this, &RealmWindow::onAnswer), REWARD);
        else if (event.target() == bnReset.get())
            OrvaneFactory::GBC().dispatchEvent(rt::make<GBCEvent>(GAME_RESET, "RealmWindow"));
    }
};

struct RealmModule : Module {
    RT_CLASS(RealmModule, Module, "journey")

public:
    rt::Weak<RealmWindow> window;
    static void declare(rt::Describer<RealmModule>& d) { inject(d, "window", &RealmModule::window); }

protected:
    void doStartUp() override {
        Module::doStartUp();
        window->show(true);
    }
};

struct Game : Orvane {
    int resets = 0;

    /// What the entry class does once it stands on the stage.
    void begin() {
        OrvaneFactory::GBC().addEventListener(GAME_RESET, rt::listener(this, &Game::onReset));
        startUp("1.0.1");
        startUpModules();
    }
    void dispose() override {
        OrvaneFactory::GBC().removeEventListener(GAME_RESET, rt::listener(this, &Game::onReset));
        Orvane::dispose();
    }
    rt::Sprite& messageBoxLayer() { return *msgBoxLay_; }

protected:
    void initStatics() override {
        Orvane::initStatics();
        MsgBox::setDefaultskinClassName(BOX_SKIN);
    }
    void startUpModules() override { ModuleLocator::Instance().fetchModule<RealmModule>()->startUp(PACKAGE); }

private:
    void onReset() {
        ++resets;
        TipManager::clearAll();
        MouseDrag::Instance().dispose();
        DragDrop::Instance().dispose();
        MVCCharge::Instance().dispose();
        KUIManager::Instance().dispose();
        GSoundManager::Instance().dispose();
        GTimerManager::Instance().disposeAll();
        EnterFrame::Instance().removeAll();
        for (const auto& layer : {normalLay_, popLay_, loadingLay_, msgBoxLay_, tipsLay_, mouseUILay_})
            layer->removeChildren();
        startUpModules();
    }
};

// ---- the journey ----

class ApplicationJourney : public test::ContentFixture {
protected:
    void SetUp() override {
        OrvaneFactory::GBC();
        ContentFixture::SetUp();
        writeRealmPackage();
        // The framework builds bodies by class name; the game's windows name their layouts.
        AssetUtil::Instance().registerClass(WINDOW_SKIN,
                                            [] { return KUIManager::Instance().getSprite(WINDOW_LAYOUT); });
        AssetUtil::Instance().registerClass(BOX_SKIN, [] {
            rt::Ref<KUISprite> box = KUIManager::Instance().getSprite(BOX_LAYOUT);
            box->setMouseChildren(true);
            for (const char* name : {"bnYes", "bnNo"})
                if (auto* button = dynamic_cast<rt::DisplayObjectContainer*>(box->getChildByName(name)))
                    button->setMouseChildren(false);
            return box;
        });
        game = rt::make<Game>();
        host_->stage().addChild(game);
        game->begin();
    }
    void tearDownContent() override {
        game->dispose();
        game = nullptr;
        TipManager::clearAll();
        MVCCharge::Instance().dispose();
        KUIManager::Instance().dispose();
        MouseDrag::Instance().dispose();
        DragDrop::Instance().dispose();
        GSoundManager::Instance().dispose();
        GTimerManager::Instance().disposeAll();
        EnterFrame::Instance().removeAll();
        GLoader::ClearQueue();
        AssetUtil::Instance().unregisterClass(WINDOW_SKIN);
        AssetUtil::Instance().unregisterClass(BOX_SKIN);
    }
    void writeRealmPackage() { writeFile(PACKAGE, realmPackage()); }
    /// With TQ_SCREENSHOTS naming a folder, leaves a picture of the stage there to look at.
    void keepScreenshot(const std::string& name) {
        const char* folder = std::getenv("TQ_SCREENSHOTS");
        if (!folder)
            return;
        auto png = host_->screenshotPng();
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    rt::Ref<RealmWindow> window() { return MVCCharge::Instance().fetchView<RealmWindow>(); }
    rt::Ref<RealmModel> model() { return MVCCharge::Instance().fetchModel<RealmModel>(); }
    rt::Ref<RealmModule> module() { return ModuleLocator::Instance().fetchModule<RealmModule>(); }

    /// From a module start to its window on screen. The package loads while the game is paused,
    /// and the window's body is made at once; its injection, child binding and completion follow
    /// one frame apart once the game resumes.
    void playToTheWindow() {
        ASSERT_TRUE(module()->isStarted());
        ASSERT_FALSE(module()->isLoaded());
        EnterFrame::Instance().setAllPaused(true);
        GTimerManager::Instance().setPaused(true);
        for (int i = 0; i < 10 && !module()->isLoaded(); ++i)
            frames();
        ASSERT_TRUE(module()->isLoaded());
        auto w = window();
        EXPECT_TRUE(w->isViewIniting());
        frames(10);
        EXPECT_FALSE(w->model);
        EnterFrame::Instance().setAllPaused(false);
        GTimerManager::Instance().setPaused(false);

        frames(1);
        EXPECT_TRUE(w->model);
        EXPECT_FALSE(w->txtGold);
        frames(1);
        EXPECT_TRUE(w->txtGold);
        EXPECT_FALSE(w->isViewInited());
        frames(1);
        ASSERT_TRUE(w->isViewInited());
        EXPECT_EQ(w->txtGold->text(), "10");
        EXPECT_EQ(w->parent(), PopUpManager::container());
        keepScreenshot("journey-window");
    }

    /// A tap on the window's button opens a box; its YES pays the reward through the binding.
    void answerABox() {
        auto w = window();
        host_->tap(ASK_X, BUTTON_Y);
        ASSERT_EQ(MsgBox::numChildren(), 1);
        auto box = rt::cast<MsgBoxUI>(game->messageBoxLayer().childAt(0));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->txtContent->text(), "领取<金币>？");
        frames(2);
        keepScreenshot("journey-box");
        host_->tap(ASK_X, BUTTON_Y);
        EXPECT_EQ(w->txtGold->text(), "10") << "the box's fill takes the click";
        host_->tap(YES_X, BOX_BUTTON_Y);
        EXPECT_EQ(MsgBox::numChildren(), 0);
        EXPECT_EQ(model()->gold(), 10 + REWARD);
        EXPECT_EQ(w->txtGold->text(), std::to_string(10 + REWARD));
        frames(2);
    }

    /// Taps the point and checks that the tap reset the game: the old window is gone, a new one
    /// is on its way, and the message-box layer is empty, without a fill that would take clicks.
    void resetByTapping(double x, double y) {
        rt::Ref<RealmWindow> before = window();
        int resets = game->resets;
        host_->tap(x, y);
        EXPECT_EQ(game->resets, resets + 1);
        EXPECT_TRUE(before->disposed());
        EXPECT_NE(window().get(), before.get());
        EXPECT_EQ(MsgBox::numChildren(), 0);
        EXPECT_FALSE(game->messageBoxLayer().contentBounds(false));
    }

    rt::Ref<Game> game;
};

TEST_F(ApplicationJourney, StartsShowsAnswersPausesAndResetsTwiceWithoutLeaking) {
    playToTheWindow();
    answerABox();

    // The window's reset button resets the game from inside the window's click handler.
    resetByTapping(RESET_X, BUTTON_Y);
    playToTheWindow();
    answerABox();
    rt::Object::collect();
    std::size_t afterFirstReset = rt::Object::liveCount();

    // A box's NO resets it from inside the box's click handler, while the box still stands.
    host_->tap(ASK_X, BUTTON_Y);
    ASSERT_EQ(MsgBox::numChildren(), 1);
    resetByTapping(NO_X, BOX_BUTTON_Y);
    playToTheWindow();
    answerABox();
    rt::Object::collect();
    EXPECT_EQ(rt::Object::liveCount(), afterFirstReset);
    EXPECT_EQ(game->resets, 2);
}

} // namespace
} // namespace orvane

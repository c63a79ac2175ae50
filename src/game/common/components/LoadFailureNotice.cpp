/*
 * Reports failed loads in a panel built from plain shapes and text fields. All state lives in one
 * Notice: show() fills it, builds the parts on first need and raises them, while dismiss()
 * detaches them and resets the whole state. The button leads to retry(), which takes the waiting
 * callbacks out, dismisses the notice and only then runs them. A stage resize runs the layout
 * again on the same parts.
 */
#include "game/common/components/LoadFailureNotice.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "orvane/framework/OrvaneFactory.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

constexpr std::uint32_t COVER_COLOUR = 0x000000;
constexpr double COVER_ALPHA = 0.72;
constexpr std::uint32_t PANEL_COLOUR = 0x2B1D14;
constexpr std::uint32_t PANEL_EDGE_COLOUR = 0xB8863B;
constexpr std::uint32_t TITLE_COLOUR = 0xF5D48A;
constexpr std::uint32_t TEXT_COLOUR = 0xF2E6CF;
constexpr std::uint32_t BUTTON_COLOUR = 0x9A5B1E;
constexpr std::uint32_t BUTTON_EDGE_COLOUR = 0xF0C070;
// An upper limit: layout() narrows the box on a small stage, while its height stays fixed.
constexpr double PANEL_WIDTH = 760;
constexpr double PANEL_HEIGHT = 380;
constexpr double SCREEN_MARGIN = 20;
constexpr double PADDING = 30;
constexpr double CORNER = 24;
constexpr double EDGE = 4;
constexpr double TITLE_SIZE = 32;
constexpr double TEXT_SIZE = 22;
constexpr double BUTTON_WIDTH = 260;
constexpr double BUTTON_HEIGHT = 88;
constexpr double BUTTON_TEXT_SIZE = 40;

const char* const TITLE = "文件加载失败";
const char* const FILE_LABEL = "文件：";
const char* const REASON_LABEL = "原因：";
const char* const RETRY_LABEL = "重试";

rt::Ref<rt::TextField> makeText(double size, std::uint32_t colour, bool bold, rt::TextAlign align) {
    auto text = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    format.align = align;
    text->setDefaultTextFormat(format);
    text->setMultiline(true);
    text->setWordWrap(true);
    text->setSelectable(false);
    // Text takes no pointer events, so a click on a label is left to what lies around it.
    text->setMouseEnabled(false);
    return text;
}

// The notice's display parts and what it waits to retry, while it shows.
struct Notice {
    rt::Ref<rt::Sprite> panel;
    rt::Ref<rt::Sprite> box;
    rt::Ref<rt::TextField> title;
    rt::Ref<rt::TextField> fileText;
    rt::Ref<rt::TextField> reasonText;
    rt::Ref<rt::Sprite> button;
    rt::Listener onClick;
    rt::Listener onResize;
    bool shown = false;
    std::string file;
    std::string reason;
    std::vector<LoadFailureNotice::Retry> retries;
};

// Created on first use, so a failure reported early in the program's start still finds it ready.
Notice& notice() {
    static Notice state;
    return state;
}

// Declared ahead because the resize listener made in build() calls it.
void layoutOnStage(Notice& n);

void drawButton(rt::Sprite& button) {
    rt::Graphics& g = button.graphics();
    g.clear();
    g.lineStyle(EDGE, BUTTON_EDGE_COLOUR);
    g.beginFill(BUTTON_COLOUR);
    g.drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, CORNER, CORNER);
    g.endFill();
}

// Makes the parts once per notice and leaves the box's size and the positions within it to
// layout(). The button is the exception: its size is fixed, so it is drawn and labelled here.
void build(Notice& n) {
    n.panel = rt::make<rt::Sprite>();
    n.panel->setName(LoadFailureNotice::NAME);
    n.box = rt::make<rt::Sprite>();
    n.panel->addChild(n.box);

    n.title = makeText(TITLE_SIZE, TITLE_COLOUR, true, rt::TextAlign::Center);
    n.title->setText(TITLE);
    n.fileText = makeText(TEXT_SIZE, TEXT_COLOUR, false, rt::TextAlign::Left);
    n.fileText->setName("txtFile");
    n.reasonText = makeText(TEXT_SIZE, TEXT_COLOUR, false, rt::TextAlign::Left);
    n.reasonText->setName("txtReason");
    n.box->addChild(n.title);
    n.box->addChild(n.fileText);
    n.box->addChild(n.reasonText);

    n.button = rt::make<rt::Sprite>();
    n.button->setName(LoadFailureNotice::RETRY_BUTTON);
    n.button->setButtonMode(true);
    // The label inside the button is no target of its own, so the whole area acts as one button.
    n.button->setMouseChildren(false);
    drawButton(*n.button);
    rt::Ref<rt::TextField> label = makeText(BUTTON_TEXT_SIZE, TITLE_COLOUR, true, rt::TextAlign::Center);
    label->setText(RETRY_LABEL);
    label->setWidth(BUTTON_WIDTH);
    label->setHeight(BUTTON_HEIGHT);
    // Centres one line, taking its height as 1.4 times the text size: (88 - 56) / 2 puts the label
    // 16 down.
    label->setY((BUTTON_HEIGHT - BUTTON_TEXT_SIZE * 1.4) / 2);
    n.button->addChild(label);
    n.box->addChild(n.button);

    rt::Object* owner = n.panel.get();
    // Both listeners are kept in the notice because dismiss() needs the same ones to remove them.
    // They capture nothing and reach the state through the static functions.
    n.onClick = rt::Listener::fn(owner, [](rt::Event&) { LoadFailureNotice::retry(); });
    n.onResize = rt::Listener::fn(owner, [](rt::Event&) { layoutOnStage(notice()); });
    n.button->addEventListener(rt::MouseEvent::CLICK, n.onClick);
}

// Covers the whole stage, so that nothing beneath takes a click, and centres the box on it.
void layout(Notice& n, double width, double height) {
    rt::Graphics& cover = n.panel->graphics();
    // Cleared first, since each resize draws again and the translucent covers would otherwise add
    // up.
    cover.clear();
    cover.beginFill(COVER_COLOUR, COVER_ALPHA);
    cover.drawRect(0, 0, width, height);
    cover.endFill();

    // The box keeps a margin to the stage's sides but never gets narrower than the button with its
    // padding. A stage 1000 wide gives min(760, 960) = 760; one 300 wide gives 260, raised to 320.
    double boxWidth = std::max(BUTTON_WIDTH + 2 * PADDING, std::min(PANEL_WIDTH, width - 2 * SCREEN_MARGIN));
    rt::Graphics& g = n.box->graphics();
    g.clear();
    g.lineStyle(EDGE, PANEL_EDGE_COLOUR);
    g.beginFill(PANEL_COLOUR);
    g.drawRoundRect(0, 0, boxWidth, PANEL_HEIGHT, CORNER, CORNER);
    g.endFill();
    // On a stage smaller than the box the offset would be negative; 0 keeps the top left corner
    // visible. At 1000 by 600 the box stands at 120, 110.
    n.box->setX(std::max(0.0, (width - boxWidth) / 2));
    n.box->setY(std::max(0.0, (height - PANEL_HEIGHT) / 2));

    double textWidth = boxWidth - 2 * PADDING;
    n.title->setX(PADDING);
    n.title->setY(PADDING - 8);
    n.title->setWidth(textWidth);
    n.title->setHeight(TITLE_SIZE * 1.5);
    n.fileText->setX(PADDING);
    n.fileText->setY(PADDING + TITLE_SIZE * 1.6);
    n.fileText->setWidth(textWidth);
    n.fileText->setHeight(TEXT_SIZE * 3);
    n.reasonText->setX(PADDING);
    // Follows the file text with a small gap: that starts at 81.2 and is 66 high, so it ends at
    // 147.2, and the reason starts at 151.6. It ends at 217.6, above the button at 380 - 30 - 88 =
    // 262.
    n.reasonText->setY(n.fileText->y() + TEXT_SIZE * 3.2);
    n.reasonText->setWidth(textWidth);
    n.reasonText->setHeight(TEXT_SIZE * 3);
    n.button->setX((boxWidth - BUTTON_WIDTH) / 2);
    n.button->setY(PANEL_HEIGHT - PADDING - BUTTON_HEIGHT);
}

void layoutOnStage(Notice& n) {
    if (rt::Stage* stage = orvane::OrvaneFactory::stage())
        layout(n, stage->stageWidth(), stage->stageHeight());
}

// Put on top of the stage again at every failure: whatever was added since stays beneath.
void raise(Notice& n) {
    rt::Stage* stage = orvane::OrvaneFactory::stage();
    stage->addChild(n.panel);
    stage->addEventListener(rt::Event::RESIZE, n.onResize);
    layout(n, stage->stageWidth(), stage->stageHeight());
}

} // namespace

void LoadFailureNotice::show(const std::string& file, const std::string& reason, Retry retry) {
    rt::log("文件加载失败:", file, "原因:", reason);
    Notice& n = notice();
    n.shown = true;
    n.file = file;
    n.reason = reason;
    // An empty callback is dropped here, so retry() can call each stored one without a check.
    if (retry)
        n.retries.push_back(std::move(retry));
    // Without a stage there is nowhere to draw: the log line is all the player gets.
    if (!orvane::OrvaneFactory::stage())
        return;
    // The parts remain from an earlier failure if the notice is still up, and then only the texts
    // change.
    if (!n.panel)
        build(n);
    n.fileText->setText(std::string(FILE_LABEL) + file);
    n.reasonText->setText(std::string(REASON_LABEL) + reason);
    raise(n);
}

void LoadFailureNotice::retry() {
    // Taken out before dismiss(), which would discard them. A callback that fails again at once
    // calls show(), which fills a fresh list and leaves this loop untouched.
    std::vector<Retry> retries = std::move(notice().retries);
    dismiss();
    for (const Retry& again : retries) {
        try {
            again();
        } catch (const std::exception& error) {
            // One callback that throws a standard exception is reported and does not keep the
            // later ones from running.
            rt::reportError(error, "LoadFailureNotice::retry");
        }
    }
}

void LoadFailureNotice::dismiss() {
    Notice& n = notice();
    // There is no panel if every failure so far came without a stage; then only the stored state
    // is reset.
    if (n.panel) {
        n.button->removeEventListener(rt::MouseEvent::CLICK, n.onClick);
        if (rt::Stage* stage = orvane::OrvaneFactory::stage())
            stage->removeEventListener(rt::Event::RESIZE, n.onResize);
        if (rt::DisplayObjectContainer* parent = n.panel->parent())
            parent->removeChild(*n.panel);
    }
    n = Notice{};
}

// True after any show(), even one that had no stage to draw on, so panel() may still be null.
bool LoadFailureNotice::isShown() {
    return notice().shown;
}

const std::string& LoadFailureNotice::file() {
    return notice().file;
}

const std::string& LoadFailureNotice::reason() {
    return notice().reason;
}

rt::DisplayObject* LoadFailureNotice::panel() {
    return notice().panel.get();
}

} // namespace game

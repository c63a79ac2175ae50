// Opens the SDL host on the display it is given, shows a scene with Chinese text, and has xdotool
// click a button and type into a field, as a person would. Exits 0 when both arrived, after
// saving what the window showed to the path given as its argument.
//
// Usage: sdl-host-check SHOT.png   (run it under tests/host/with-xvfb)

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/SdlHost.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace {

constexpr const char* kTitle = "sdl-host-check";
constexpr double kGiveUpMillis = 20000;
constexpr int kFramesBeforeDriving = 6;
// Where the scene puts what xdotool reaches, in window pixels (the stage is not scaled).
constexpr int kButtonX = 540, kButtonY = 340, kButtonW = 200, kButtonH = 72;
constexpr int kFieldX = 440, kFieldY = 480, kFieldW = 400, kFieldH = 48;
constexpr const char* kTyped = "hello";

struct Scene : rt::Object {
    int clicks = 0;
    rt::Ref<rt::TextField> field;
    void onButton(rt::MouseEvent&) { ++clicks; }
};

rt::Ref<rt::TextField> label(const std::string& text, double size, std::uint32_t color) {
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setAutoSize(rt::TextFieldAutoSize::Left);
    field->setWordWrap(false);
    field->setText(text);
    field->setMouseEnabled(false);
    return field;
}

void build(rt::Stage& stage, Scene& scene) {
    auto backdrop = rt::make<rt::Sprite>();
    backdrop->graphics().beginFill(0x3B2A1A);
    backdrop->graphics().drawRect(0, 0, 1280, 768);
    backdrop->graphics().beginFill(0xE8D5A8);
    backdrop->graphics().drawRoundRect(340, 140, 600, 460, 36, 36);
    stage.addChild(backdrop);

    auto title = label("你好，冒险者！欢迎来到城中。", 30, 0x4A2E12);
    title->setX(640 - title->width() / 2);
    title->setY(190);
    stage.addChild(title);

    auto button = rt::make<rt::Sprite>();
    button->setName("bnHello");
    button->graphics().beginFill(0x8A5A2B);
    button->graphics().drawRoundRect(0, 0, kButtonW, kButtonH, 20, 20);
    button->setButtonMode(true);
    button->setX(kButtonX);
    button->setY(kButtonY);
    auto caption = label("出发", 28, 0xFFF4D6);
    caption->setX((kButtonW - caption->width()) / 2);
    caption->setY((kButtonH - caption->height()) / 2);
    button->addChild(caption);
    button->addEventListener(rt::MouseEvent::CLICK, rt::listener(&scene, &Scene::onButton));
    stage.addChild(button);

    scene.field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = 24;
    format.color = 0x2A1A0A;
    scene.field->setDefaultTextFormat(format);
    scene.field->setType(rt::TextFieldType::Input);
    scene.field->setBackground(true);
    scene.field->setBackgroundColor(0xFFFBEF);
    scene.field->setBorder(true);
    scene.field->setBorderColor(0x5A3A1A);
    scene.field->setX(kFieldX);
    scene.field->setY(kFieldY);
    scene.field->setWidth(kFieldW);
    scene.field->setHeight(kFieldH);
    stage.addChild(scene.field);
}

void drive() {
    std::string command = fmt::format(
        "xdotool search --sync --name '^{}$' windowfocus --sync mousemove --window %1 {} {} click 1 sleep 0.3"
        " mousemove --window %1 {} {} click 1 sleep 0.3 type --delay 60 {} &",
        kTitle, kButtonX + kButtonW / 2, kButtonY + kButtonH / 2, kFieldX + 40, kFieldY + kFieldH / 2,
        kTyped);
    if (std::system(command.c_str()) != 0)
        rt::log("could not start xdotool");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sdl-host-check SHOT.png\n");
        return 2;
    }
    int result = 1;
    try {
        rt::SdlHost::Options options;
        options.title = kTitle;
        options.application = "tovalquist-check";
        rt::SdlHost host(options);
        auto scene = rt::make<Scene>();
        build(host.stage(), *scene);

        // The window's size is told at the start, before any frame, so the game lays itself out.
        int resizes = 0;
        host.stage().addEventListener(rt::Event::RESIZE, rt::Listener::fn([&](rt::Event&) { ++resizes; }));
        bool passed = false;
        host.run([&] {
            if (host.frameCount() == 1 && resizes < 1)
                host.quit();
            if (host.frameCount() == kFramesBeforeDriving)
                drive();
            if (scene->clicks >= 1 && scene->field->text() == kTyped) {
                passed = true;
                host.quit();
            }
            if (host.millis() > kGiveUpMillis)
                host.quit();
        });
        auto png = host.stage().screenshotPng();
        std::ofstream(argv[1], std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (passed) {
            std::printf("clicked %d time(s), typed \"%s\"\n", scene->clicks, scene->field->text().c_str());
            result = 0;
        } else {
            std::fprintf(stderr, "sdl-host-check: clicks %d, text \"%s\", resize notices %d\n", scene->clicks,
                         scene->field->text().c_str(), resizes);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sdl-host-check: %s\n", e.what());
    }
    // The host and the scene are gone: every object of ours must have been freed.
    rt::Object::collect();
    if (rt::Object::liveCount() != 0) {
        std::fprintf(stderr, "sdl-host-check: %zu objects outlived the host\n", rt::Object::liveCount());
        result = 1;
    }
    return result;
}

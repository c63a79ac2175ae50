#include "runtime/host/SdlHost.h"

#include <chrono>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/event/Event.h"
#include "runtime/host/SdlWindow.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/GatewayTransport.h"
#include "runtime/sound/SdlAudioDevice.h"
#include "runtime/store/FileStorage.h"
#include "runtime/store/KeyringSecretStore.h"

namespace rt {
namespace {

// At a frame rate of 0 (the game's rest in the background) no frame runs, but input, answers
// and timers are still looked at this often.
constexpr double kIdleFrameRate = 4;

std::int64_t steadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint64_t seedOf(std::uint64_t asked) {
    if (asked)
        return asked;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

SdlHost::SdlHost(Options options)
    : DeviceHost(options.width, options.height, seedOf(options.seed)), options_(std::move(options)),
      startTicks_(steadyMillis()) {
    SdlWindow::Options windowOptions;
    windowOptions.title = options_.title;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    window_ = std::make_unique<SdlWindow>(windowOptions);

    Services services;
    services.transport = std::make_unique<CurlTransport>();
    if (!options_.gateway.empty())
        services.transport =
            std::make_unique<GatewayTransport>(std::move(services.transport), options_.gateway);
    services.storage = std::make_unique<FileStorage>(FileStorage::defaultFolder(options_.application));
    services.secrets = std::make_unique<KeyringSecretStore>(scheduler(), options_.application);
    services.audio = SdlAudioDevice::openOrSilent([this] { return millis(); });
    install(std::move(services));
    stage().resize(window_->width(), window_->height());
}

SdlHost::~SdlHost() {
    shutDown();
}

double SdlHost::millis() const {
    return static_cast<double>(steadyMillis() - startTicks_);
}

double SdlHost::epochMillis() const {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void SdlHost::handleInput() {
    Stage& s = stage();
    for (const WindowEvent& e : window_->pollEvents()) {
        guarded("an input event", [&] {
            using Kind = WindowEvent::Kind;
            switch (e.kind) {
            case Kind::Quit: running_ = false; break;
            case Kind::Resized: s.resize(static_cast<int>(e.x), static_cast<int>(e.y)); break;
            case Kind::FocusGained: s.focusGained(); break;
            case Kind::FocusLost: s.focusLost(); break;
            case Kind::PointerDown: s.pointerDown(e.pointer, e.x, e.y); break;
            case Kind::PointerMove: s.pointerMove(e.pointer, e.x, e.y); break;
            case Kind::PointerUp: s.pointerUp(e.pointer, e.x, e.y); break;
            case Kind::Wheel: s.wheel(e.delta); break;
            case Kind::KeyDown:
                s.setModifiers(e.ctrl, e.shift, e.alt);
                if (!e.repeat) // the stage repeats a held key once a frame itself
                    s.keyDown(e.keyCode, e.charCode);
                break;
            case Kind::KeyUp:
                s.setModifiers(e.ctrl, e.shift, e.alt);
                s.keyUp(e.keyCode, e.charCode);
                break;
            case Kind::TextInput: s.textInput(e.text); break;
            case Kind::TextEditing: s.textEditing(e.text, e.caret); break;
            }
        });
    }
    if (s.exitRequested()) {
        s.clearExitRequest();
        if (options_.leaveOnBack)
            running_ = false;
    }
}

void SdlHost::present() {
    Stage& s = stage();
    FrameView frame = s.frame();
    if (frame.pixels)
        window_->present(frame.pixels, frame.width, frame.height, frame.stride * 4);
    window_->setHandCursor(s.cursor() == MouseCursor::Hand);
    if (s.textInputWanted()) {
        Rectangle area = s.textInputArea();
        window_->setTextInputArea(static_cast<int>(area.x), static_cast<int>(area.y),
                                  static_cast<int>(area.width), static_cast<int>(area.height));
    }
}

void SdlHost::run(std::function<void()> eachFrame) {
    running_ = true;
    // The window got its size before the game listened; one notice at the start lets the game lay
    // itself out for whatever size the window has.
    guarded("the first resize notice", [this] { stage().dispatch(Event::RESIZE); });
    double next = millis();
    while (running_) {
        handleInput();
        if (!running_)
            break;
        if (stage().frameRate() > 0) {
            if (runFrame())
                present();
        } else {
            runIdleTurn();
        }
        if (eachFrame)
            guarded("the frame hook", eachFrame);
        // Frames keep their rate: a late frame is not made up for, the next one is just due sooner.
        double rate = stage().frameRate() > 0 ? stage().frameRate() : kIdleFrameRate;
        double period = 1000.0 / rate;
        next = std::max(next + period, millis());
        // Input that arrives meanwhile waits for the next frame, which takes it all at once.
        while (running_ && millis() < next)
            window_->waitEvent(static_cast<int>(std::ceil(next - millis())));
    }
}

} // namespace rt

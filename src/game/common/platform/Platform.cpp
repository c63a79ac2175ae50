/*
 * Keeps the screen size and the splash picture in statics, and the channel adapter in a single
 * instance built on demand. initPlatform() must succeed before login(), which throws without an
 * adapter. It also attaches one key listener, which passes the back key to whichever adapter is
 * current. shutDown() destroys the instance, and its destructor detaches that listener.
 */
#include "game/common/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "game/common/platform/TrPlatform.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/SpriteWindow.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/input/KeyboardEvent.h"

namespace game {
namespace {

std::unique_ptr<Platform>& instance() {
    static std::unique_ptr<Platform> shared;
    return shared;
}

// Set while Instance() builds the one platform, so that no other construction passes.
bool g_building = false;

rt::Ref<rt::DisplayObject>& splash() {
    static rt::Ref<rt::DisplayObject> image;
    return image;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // std::tolower is undefined for negative values other than EOF, hence the cast through
    // unsigned char.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

rt::EventDispatcher* keySource() {
    if (rt::Stage* stage = orvane::OrvaneFactory::stage())
        return stage;
    // Without a factory stage the host's own stage serves; with no host either, there is nothing
    // to listen to.
    return rt::Host::hasCurrent() ? &rt::Host::current().stage() : nullptr;
}

} // namespace

int Platform::width_ = DEFAULT_WIDTH;
int Platform::height_ = DEFAULT_HEIGHT;
int Platform::widthHalf_ = DEFAULT_WIDTH >> 1;
int Platform::heightHalf_ = DEFAULT_HEIGHT >> 1;

void Platform::setWIDTH(int width) {
    width_ = width;
    // The half is rounded down: a width of 1001 gives 500.
    widthHalf_ = width >> 1;
    // Clamped before the cast, since a negative half would wrap to a huge unsigned value: a width
    // of -10 gives the half -5 and the centre 0.
    orvane::SpriteWindow::STAGE_CENTER_X = static_cast<unsigned>(std::max(widthHalf_, 0));
}

void Platform::setHEIGHT(int height) {
    height_ = height;
    heightHalf_ = height >> 1;
    orvane::SpriteWindow::STAGE_CENTER_Y = static_cast<unsigned>(std::max(heightHalf_, 0));
}

const rt::Ref<rt::DisplayObject>& Platform::initImage() {
    return splash();
}

void Platform::setInitImage(rt::Ref<rt::DisplayObject> image) {
    splash() = std::move(image);
}

Platform& Platform::Instance() {
    if (!instance()) {
        g_building = true;
        try {
            instance() = std::make_unique<Platform>();
        } catch (...) {
            // Cleared on failure too, or a later direct construction would get past the
            // constructor's check.
            g_building = false;
            throw;
        }
        g_building = false;
    }
    return *instance();
}

void Platform::shutDown() {
    instance().reset();
    splash() = nullptr;
    width_ = DEFAULT_WIDTH;
    height_ = DEFAULT_HEIGHT;
    widthHalf_ = DEFAULT_WIDTH >> 1;
    heightHalf_ = DEFAULT_HEIGHT >> 1;
}

Platform::Platform() {
    if (!g_building)
        throw orvane::Error(SINGLETON_ERROR);
}

Platform::~Platform() {
    // The source is held weakly; if it has already gone, there is nothing to detach from.
    if (rt::EventDispatcher* source = backKeySource_.get())
        source->removeEventListener(rt::KeyboardEvent::KEY_DOWN, backKey_);
}

bool Platform::initPlatform() {
    rt::Host& host = rt::Host::current();
    if (containsIgnoringCase(host.systemName(), NO_CHANNEL_SYSTEM))
        return false;
    adapter_ = rt::make<TrPlatform>();
    try {
        adapter_->init();
    } catch (const std::exception& e) {
        rt::log("渠道初始化失败:", e.what());
        // Dropping the failed adapter makes currentPlatform() return null and login() throw.
        adapter_ = nullptr;
        return false;
    }
    listenBackKey();
    return true;
}

void Platform::login() {
    if (!adapter_)
        throw orvane::Error("Platform.login: 还没有初始化平台");
    adapter_->login();
}

void Platform::onEnterGame(const rt::Value& roleData) {
    // The cast of a null pointer gives null, so a missing adapter is covered by the same test.
    if (auto* channel = dynamic_cast<TrPlatform*>(adapter_.get()))
        channel->reportRole(roleData);
}

void Platform::listenBackKey() {
    // A second initPlatform() replaces the adapter but adds no second listener, which would answer
    // each key press twice.
    if (backKeySource_)
        return;
    rt::EventDispatcher* source = keySource();
    if (!source)
        return;
    // The platform is no object of its own; the listener is a plain function that it removes
    // itself when it ends.
    backKey_ = rt::Listener::fn([this](rt::Event& event) { onKeyDown(event); });
    source->addEventListener(rt::KeyboardEvent::KEY_DOWN, backKey_);
    backKeySource_ = source;
}

void Platform::onKeyDown(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    // Without an adapter the key press keeps its default handling, because preventDefault() is not
    // reached.
    if (!key || key->keyCode() != rt::Keyboard::BACK || !adapter_)
        return;
    event.preventDefault();
    // A local reference keeps the adapter alive through exitApp(), even if that call leads to
    // adapter_ being replaced or cleared.
    rt::Ref<AndroidPlatform> adapter = adapter_;
    adapter->exitApp();
}

} // namespace game

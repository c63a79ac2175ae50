#pragma once
// The game's one place for what depends on the device: the screen size in design units that every
// screen lays itself out against, the splash picture of the start-up, the platform type, the user
// of the store channel and the adapter that talks to the channel. It lives for the whole run; a
// game reset leaves it as it is.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/platform/AndroidPlatform.h"
#include "runtime/core/Value.h"
#include "runtime/event/EventDispatcher.h"

namespace rt {
class DisplayObject;
}

namespace game {

class Platform {
public:
    static constexpr const char* SINGLETON_ERROR = "Platform是单例模式，请使用Platform.Instance获取该实例！";
    /// The platform type until the channel adapter is set up.
    static constexpr const char* DEV = "dev";
    static constexpr int DEFAULT_WIDTH = 1000;
    static constexpr int DEFAULT_HEIGHT = 600;
    /// A system whose name holds this (in any case) uses no channel adapter.
    static constexpr std::string_view NO_CHANNEL_SYSTEM = "iphone";

    // The screen in design units; setting a side also sets its half and the windows' centre.
    static int WIDTH() { return width_; }
    static void setWIDTH(int width);
    static int HEIGHT() { return height_; }
    static void setHEIGHT(int height);
    static int WIDTH_HALF() { return widthHalf_; }
    static int HEIGHT_HALF() { return heightHalf_; }

    /// The splash picture of the start-up, or none.
    static const rt::Ref<rt::DisplayObject>& initImage();
    static void setInitImage(rt::Ref<rt::DisplayObject> image);

    /// Built on first use.
    static Platform& Instance();
    /// The end of the application: lets go of the adapter, the channel user and the back key, and
    /// puts the screen statics back; the next Instance() is new.
    static void shutDown();

    /// Throws Error unless Instance() builds it.
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const std::string& current() const { return current_; }
    void setCurrent(std::string type) { current_ = std::move(type); }
    bool isCurrent(std::string_view type) const { return type == current_; }

    // The channel user; none while nobody is signed in through the channel.
    const std::optional<std::string>& platformUserId() const { return platformUserId_; }
    void setPlatformUserId(std::optional<std::string> id) { platformUserId_ = std::move(id); }
    const std::optional<std::string>& platformUserName() const { return platformUserName_; }
    void setPlatformUserName(std::optional<std::string> name) { platformUserName_ = std::move(name); }
    /// The details the server checks with the channel, the sign-in token among them.
    const std::optional<std::string>& platformInfo() const { return platformInfo_; }
    void setPlatformInfo(std::optional<std::string> info) { platformInfo_ = std::move(info); }

    /// The adapter; none before initPlatform() and after a failed one.
    IPlatform* currentPlatform() const { return adapter_.get(); }

    /// Chooses and sets up a fresh adapter; true when the channel's sign-in is to be offered.
    bool initPlatform();
    /// The channel's sign-in; the adapter must exist.
    void login();
    /// Hands the role report to the channel adapter, when there is one.
    void onEnterGame(const rt::Value& roleData);
    /// Nothing on this platform.
    void showPause() {}

private:
    /// Heard once for the run, whichever adapter answers it.
    void listenBackKey();
    void onKeyDown(rt::Event& event);

    static int width_;
    static int height_;
    static int widthHalf_;
    static int heightHalf_;

    std::string current_ = DEV;
    std::optional<std::string> platformUserId_;
    std::optional<std::string> platformUserName_;
    std::optional<std::string> platformInfo_;
    rt::Ref<AndroidPlatform> adapter_;
    rt::Listener backKey_;
    rt::Weak<rt::EventDispatcher> backKeySource_;
};

} // namespace game

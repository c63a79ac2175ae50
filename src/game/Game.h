#pragma once
// The game's entry object: the root of the display list under the stage. It builds the eight
// layers, sets the framework's statics, shows the splash picture and starts the start-up road
// (configuration, preloading, the login), lays the screen out again after the window changes
// size, plays the click sound on presses of buttons and list items, and, when the global bus
// carries the reset, tears everything down and runs the road again.

#include <optional>
#include <string>

#include "orvane/framework/Orvane.h"
#include "runtime/display/Stage.h"

namespace rt {
class Bitmap;
class Event;
class MouseEvent;
} // namespace rt

namespace game {

class Game final : public orvane::Orvane {
public:
    /// The version handed to the root: the loaders append it to what they load.
    static constexpr const char* DEBUG_VERSION = "1.0.1";
    /// The size every screen is laid out against.
    static constexpr int DESIGN_WIDTH = 1280;
    static constexpr int DESIGN_HEIGHT = 768;
    /// Stage heights from here to the design height are used as they are.
    static constexpr int LOWEST_PLAIN_HEIGHT = 640;
    /// A burst of resizes is laid out once, this long after its first notice.
    static constexpr double RESCALE_DELAY_MS = 1000;
    /// Where the splash picture stands.
    static constexpr double SPLASH_Y = 20;
    static constexpr const char* LOCAL_STORAGE_FOLDER = "TQ418";
    static constexpr const char* MSGBOX_LAYOUT = "KUI_MsgBoxUI";

    /// The design size that a window of that size gets, and the scale mode to change to (none:
    /// the scale mode stays as it is).
    struct ScreenFit {
        int width = DESIGN_WIDTH;
        int height = DESIGN_HEIGHT;
        std::optional<rt::StageScaleMode> scaleMode;
    };
    static ScreenFit fitScreen(int windowWidth, int windowHeight);

    Game();
    ~Game() override;

    /// The root's start-up, then the stage settings, the first screen size and the road.
    void startUp(const std::string& version = DEBUG_VERSION);
    void dispose() override;

    /// Whether the splash picture stands on top of everything.
    bool splashShown() const;

protected:
    void created() override;
    void initUI() override;
    void initStatics() override;
    void startUpModules() override;

private:
    void nameLayers();
    void onAddedToStage(rt::Event& event);
    void applyStageSettings();
    void takeScreenSize();
    void onStageResize(rt::Event& event);
    void askForRescale();
    void rescale();
    void onPress(rt::MouseEvent& event);
    void onResetGame(rt::Event& event);
    void disposeManagers();
    void emptyLayers();

    rt::Ref<rt::Sprite> exclusiveLay_;
    rt::Ref<rt::Sprite> topBarLay_;
    rt::Ref<rt::Bitmap> splash_;
    bool started_ = false;
    /// A resize waits to be laid out; a reset, which ends the timers, asks for it again.
    bool rescalePending_ = false;
};

} // namespace game

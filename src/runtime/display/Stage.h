#pragma once
// The root of the display list and the host's way into it. The host drives each frame: it hands
// over input (pointer, wheel, keys, text, activation, resizes), calls enterFrame(), and then
// render(), which draws only when something visible changed, into one ARGB frame the size of the
// window (frame()), for the host to present.
//
// Stage coordinates: the design size (stageWidth x stageHeight, 1280 x 768 by default) is fitted
// into the window by the scale mode and the alignment. Without scaling one stage unit is one
// window pixel, and the stage's size is the window's.
//
// Pointers: every pointer has an id above 0 (the mouse's is MOUSE_POINTER_ID) and makes touch
// events; the mouse, and the first finger down while no other is, also make mouse events. A
// finger rolls out of what it was over when it lifts; the mouse stays over it.
//
// Keys: the host reports each press and release once (repeats of a held key that the device
// sends are ignored); the stage itself sends KEY_DOWN again for every held key once a frame, at
// the start of enterFrame(). Key and text events go to the focused object when it is on the
// stage, else to the stage, and bubble. A KEY_DOWN of the back key (Escape) whose default nobody
// prevented asks the host to leave (exitRequested()).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/RenderContext.h"

namespace rt {

class Sprite;

enum class StageScaleMode {
    /// One stage unit is one window pixel; the stage is as large as the window.
    NoScale,
    /// Uniform scale so that the whole design size fits; the rest of the window shows too.
    ShowAll,
    /// Each axis scaled to fill the window exactly.
    ExactFit,
    /// Uniform scale so that the design size covers the window; what overflows is cut.
    NoBorder,
};

/// Where the design rectangle sits in the window when the two differ.
enum class StageAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A view of a finished frame: 32-bit pixels 0x..RRGGBB in native byte order. The frame is
/// opaque and its top byte means nothing: present it as XRGB8888.
struct FrameView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// In pixels.
    int stride = 0;
};

class Stage : public DisplayObjectContainer {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 768;
    static constexpr double DEFAULT_FRAME_RATE = 24;
    static constexpr int MOUSE_POINTER_ID = 1;
    /// Two clicks at most this far apart make a double click.
    static constexpr double DOUBLE_CLICK_MILLIS = 500;
    /// The colour the frame is cleared to before the stage is drawn.
    static constexpr std::uint32_t DEFAULT_COLOR = 0xFF000000;

    explicit Stage(int designWidth = DEFAULT_WIDTH, int designHeight = DEFAULT_HEIGHT);
    ~Stage() override;

    // Settings ------------------------------------------------------------------------------------
    /// The window's size without scaling, else the design size.
    int stageWidth() const;
    int stageHeight() const;
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }
    void setDesignSize(int width, int height);
    StageScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(StageScaleMode mode);
    StageAlign align() const { return align_; }
    void setAlign(StageAlign align);
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate);
    StageQuality quality() const { return quality_; }
    void setQuality(StageQuality quality);
    /// 0xAARRGGBB behind everything.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t argb);

    /// The object that takes keys and text, or none. Setting it sends FOCUS_OUT and FOCUS_IN.
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* object);

    /// The last position of the primary pointer, in stage coordinates.
    Point pointerPosition() const { return pointerPosition_; }
    /// The pointer's look the host should show: Arrow, Hand or IBeam.
    MouseCursor pointerCursor() const;
    /// Whether the host should show the system pointer (a picture may stand in for it).
    bool pointerVisible() const { return pointerVisible_; }
    void setPointerVisible(bool visible) { pointerVisible_ = visible; }
    /// Whether the focused object takes typed text, and where it stands in window pixels, so
    /// that the host can open text input and place the input method's window.
    bool textInputWanted() const;
    Rectangle textInputArea() const;
    /// Set when the back key's default was not prevented; the host decides what to do.
    bool exitRequested() const { return exitRequested_; }
    void clearExitRequest() { exitRequested_ = false; }
    /// Asks the host to leave, as an unprevented back key does (the player confirmed an exit).
    void requestExit() { exitRequested_ = true; }

    /// Milliseconds used to tell a double click; by default the running host's clock (0 without).
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // Window and pointer mapping -------------------------------------------------------------
    void resize(int windowWidth, int windowHeight);
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    /// From stage coordinates to window pixels.
    Matrix stageToWindow() const;
    Point windowToStage(const Point& window) const;

    // Input from the host --------------------------------------------------------------------------
    void pointerDown(int id, double windowX, double windowY);
    void pointerMove(int id, double windowX, double windowY);
    void pointerUp(int id, double windowX, double windowY);
    /// The pointer left the window or the system took it: it rolls out without a click.
    void pointerCancel(int id);
    /// What a press at that window point would reach, without pressing: the stage itself where
    /// nothing takes it.
    Ref<InteractiveObject> pressTargetAt(double windowX, double windowY);
    /// Wheel steps at the mouse's position, positive away from the user.
    void wheel(int delta);
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0);
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0);
    void setModifiers(bool ctrl, bool shift, bool alt);
    void textInput(const std::string& utf8);
    /// The input method's composition text (empty when it ends) with the caret, in characters.
    void textEditing(const std::string& utf8, int caret);
    /// The application came to the front (ACTIVATE) or went behind (DEACTIVATE: held keys are
    /// released and pointers cancelled).
    void focusGained();
    void focusLost();

    // Frames -----------------------------------------------------------------------------------
    /// Repeats held keys, then sends ENTER_FRAME to every display object that listens, on the
    /// stage or not, in the order they began to listen; then moves a dragged sprite.
    void enterFrame();
    /// Whether something visible changed since the last render().
    bool needsRender() const { return changed_; }
    void markChanged() { changed_ = true; }
    /// Draws the stage into the frame when it changed; answers whether it drew.
    bool render();
    /// The frame last drawn.
    FrameView frame() const;
    /// A copy of the frame last drawn (drawing one first if none was).
    Ref<BitmapData> screenshot();
    std::vector<std::uint8_t> screenshotPng();

    // For sprites --------------------------------------------------------------------------------
    void startDragging(Sprite& sprite, bool lockCenter, const std::optional<Rectangle>& bounds);
    void stopDragging(Sprite& sprite);
    Sprite* draggedSprite() const;

    void dispose() override;

private:
    struct Pointer;
    struct Drag;
    struct HeldKey {
        std::uint32_t charCode;
        std::uint64_t pressedInFrame;
    };

    Pointer& pointerFor(int id);
    bool makesMouseEvents(const Pointer& p) const;
    Ref<InteractiveObject> targetAt(const Point& window, const Point& stagePoint);
    void moveOver(Pointer& p, const Ref<InteractiveObject>& target, bool touch, bool mouse);
    void sendPointerEvent(InteractiveObject& target, const char* type, const Pointer& p, bool touch,
                          InteractiveObject* related = nullptr, int delta = 0);
    void sendClick(Pointer& p, InteractiveObject& target);
    void focusOnPress(InteractiveObject* target);
    void endPointer(Pointer& p);
    void updateDrag();
    void repeatHeldKeys();
    void sendKey(const char* type, std::uint32_t keyCode, std::uint32_t charCode, bool repeat);
    InteractiveObject& keyTarget();
    double now() const;

    int designWidth_;
    int designHeight_;
    int windowWidth_;
    int windowHeight_;
    StageScaleMode scaleMode_ = StageScaleMode::NoScale;
    StageAlign align_ = StageAlign::TopLeft;
    double frameRate_ = DEFAULT_FRAME_RATE;
    StageQuality quality_ = StageQuality::High;
    std::uint32_t color_ = DEFAULT_COLOR;
    Weak<InteractiveObject> focus_;
    Point pointerPosition_;
    bool pointerVisible_ = true;
    bool exitRequested_ = false;
    bool changed_ = true;
    bool ctrl_ = false;
    bool shift_ = false;
    bool alt_ = false;
    std::function<double()> clock_;
    std::map<int, std::unique_ptr<Pointer>> pointers_;
    // The finger that drives mouse events, or 0.
    int primaryFinger_ = 0;
    std::map<std::uint32_t, HeldKey> heldKeys_;
    std::uint64_t frameCount_ = 0;
    std::unique_ptr<Drag> drag_;
    Ref<BitmapData> frame_;
    Weak<InteractiveObject> lastClickTarget_;
    double lastClickTime_ = -1e300;
};

} // namespace rt

#pragma once
// The window of the SDL host: opens it, shows finished frames scaled to its size, and turns the
// device's input into plain records for the host to route. Nothing else in the program sees SDL.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct WindowEvent {
    enum class Kind : std::uint8_t {
        Quit,
        Resized,
        FocusGained,
        FocusLost,
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        TextInput,
        TextEditing,
    };
    Kind kind = Kind::Quit;
    /// Pointer id: 1 for the mouse (the mouse also makes touches with ids above 0), fingers above.
    int pointer = 0;
    /// Window pixels for pointers; the new size for Resized.
    double x = 0, y = 0;
    /// The wheel's steps, positive away from the user.
    int delta = 0;
    /// Key code in the usual numbering: letters 65-90, digits 48-57, arrows 37-40, Enter 13,
    /// Escape 27 (also the back key), Backspace 8.
    unsigned keyCode = 0;
    unsigned charCode = 0;
    bool repeat = false;
    bool shift = false, ctrl = false, alt = false;
    /// UTF-8 text for TextInput and TextEditing; the caret within it for TextEditing.
    std::string text;
    int caret = 0;
};

class SdlWindow {
public:
    struct Options {
        std::string title = "Tovalquist";
        int width = 1280;
        int height = 768;
        bool resizable = true;
        bool visible = true;
    };

    /// Opens the window; throws a one-line error when there is no display.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int width() const;
    int height() const;
    /// Shows a frame of premultiplied ARGB pixels, scaled to the window.
    void present(const std::uint32_t* pixels, int width, int height, int strideBytes);
    /// Takes the events that arrived since the last call.
    std::vector<WindowEvent> pollEvents();
    /// Waits until an event arrives or the time passes.
    void waitEvent(int milliseconds);
    /// The hand over buttons, the arrow elsewhere.
    void setHandCursor(bool hand);
    void setTitle(const std::string& title);
    /// Where the input method's candidate box should appear, in window pixels.
    void setTextInputArea(int x, int y, int width, int height);
    /// The SDL id of the window, for tools that drive it from outside.
    std::uint32_t nativeId() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt

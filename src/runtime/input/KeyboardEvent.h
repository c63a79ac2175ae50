#pragma once
// A key pressed or released. Key codes are the platform's own, named in Keyboard; the host maps
// its device's keys onto them. A held key repeats: the stage sends KEY_DOWN for it once a frame.
// KEY_DOWN is cancelable: preventing it stops its default (a text field's editing, or leaving
// the application on the back key).

#include <cstdint>

#include "runtime/event/Event.h"
#include "runtime/input/ModifierKeys.h"

namespace rt {

/// Key codes.
struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ALTERNATE = 18;
    static constexpr std::uint32_t ESCAPE = 27;
    /// The device's back key is Escape.
    static constexpr std::uint32_t BACK = ESCAPE;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t DELETE = 46;
    static constexpr std::uint32_t NUMBER_0 = 48;
    static constexpr std::uint32_t NUMBER_1 = 49;
    static constexpr std::uint32_t NUMBER_2 = 50;
    static constexpr std::uint32_t NUMBER_3 = 51;
    static constexpr std::uint32_t NUMBER_4 = 52;
    static constexpr std::uint32_t NUMBER_5 = 53;
    static constexpr std::uint32_t NUMBER_6 = 54;
    static constexpr std::uint32_t NUMBER_7 = 55;
    static constexpr std::uint32_t NUMBER_8 = 56;
    static constexpr std::uint32_t NUMBER_9 = 57;
    static constexpr std::uint32_t A = 65;
    static constexpr std::uint32_t B = 66;
    static constexpr std::uint32_t C = 67;
    static constexpr std::uint32_t D = 68;
    static constexpr std::uint32_t E = 69;
    static constexpr std::uint32_t F = 70;
    static constexpr std::uint32_t G = 71;
    static constexpr std::uint32_t H = 72;
    static constexpr std::uint32_t I = 73;
    static constexpr std::uint32_t J = 74;
    static constexpr std::uint32_t K = 75;
    static constexpr std::uint32_t L = 76;
    static constexpr std::uint32_t M = 77;
    static constexpr std::uint32_t N = 78;
    static constexpr std::uint32_t O = 79;
    static constexpr std::uint32_t P = 80;
    static constexpr std::uint32_t Q = 81;
    static constexpr std::uint32_t R = 82;
    static constexpr std::uint32_t S = 83;
    static constexpr std::uint32_t T = 84;
    static constexpr std::uint32_t U = 85;
    static constexpr std::uint32_t V = 86;
    static constexpr std::uint32_t W = 87;
    static constexpr std::uint32_t X = 88;
    static constexpr std::uint32_t Y = 89;
    static constexpr std::uint32_t Z = 90;
};

class KeyboardEvent : public Event, public ModifierKeys {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode = 0, bool bubbles = true,
                  bool cancelable = true);

    std::uint32_t keyCode() const { return keyCode_; }
    /// The Unicode character the key gives, or 0.
    std::uint32_t charCode() const { return charCode_; }
    /// Whether this KEY_DOWN repeats a held key.
    bool isRepeat() const { return repeat_; }
    void setRepeat(bool repeat) { repeat_ = repeat; }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    std::uint32_t keyCode_;
    std::uint32_t charCode_;
    bool repeat_ = false;
};

} // namespace rt

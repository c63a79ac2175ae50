/*
 * Wraps one SDL window with its renderer, a streaming texture and two cursors, all held in Impl.
 * Frames go one way: present() uploads the pixels to the texture and stretches it over the window.
 * Input goes the other way: pollEvents() drains SDL's queue and translates what the host can use
 * into WindowEvent records, dropping the rest. The constructor must finish before any other call,
 * since the methods use the window and renderer without checking them.
 */
#include "runtime/host/SdlWindow.h"

#include <stdexcept>

#include <SDL.h>

namespace rt {
namespace {

constexpr int kMousePointer = 1;
// Finger ids start above the mouse's 1, so the two kinds of pointer never share an id.
constexpr int kFirstFingerPointer = 2;

// SDL's letter codes are lowercase ASCII, so they are shifted to uppercase: SDLK_c gives 'A' + 2 =
// 67. Digits already have the right value, and F5 gives 112 + 4 = 116. A result of 0 means the key
// has no code here, and pollEvents() then drops the event.
unsigned keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<unsigned>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<unsigned>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return 112 + static_cast<unsigned>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_DELETE: return 46;
    default: return 0;
    }
}

// Shift matters for letters only: the A key gives 97, or 65 with Shift, while other printable keys
// give their own code either way. Keys without a character, such as the arrows, give 0.
unsigned charCodeOf(SDL_Keycode key, bool shift) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<unsigned>(shift ? 'A' + (key - SDLK_a) : key);
    if (key >= 32 && key < 127)
        return static_cast<unsigned>(key);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        return 13;
    if (key == SDLK_BACKSPACE)
        return 8;
    return 0;
}

} // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    bool handShown = false;
    // Finger ids of the device, mapped to small pointer ids of our own.
    std::vector<SDL_FingerID> fingers;

    // The id comes from the finger's place in the list. With the list empty, the first finger gets
    // 2 and a second one 3; a finger already listed is found again rather than added twice.
    int pointerOf(SDL_FingerID finger) {
        for (std::size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i] == finger)
                return kFirstFingerPointer + static_cast<int>(i);
        fingers.push_back(finger);
        return kFirstFingerPointer + static_cast<int>(fingers.size() - 1);
    }
};

SdlWindow::SdlWindow(const Options& options) : impl_(std::make_unique<Impl>()) {
    // SDL can imitate touches from the mouse and mouse events from touches. Both are turned off,
    // or one press would arrive as two pointers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asks for linear filtering when a frame is scaled. SDL reads this as a texture is created, so
    // it has to be set before the first present().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SDL counts subsystem starts, so this one is paired with one SDL_QuitSubSystem(), either on a
    // failure path below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!impl_->window) {
        // The message is copied before the cleanup, whose SDL calls could replace it. The cleanup
        // is done by hand because a destructor does not run for an object whose constructor
        // throws.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display: " + why);
    }
    // A renderer synchronised to the display is tried first, with software drawing as the
    // fallback.
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->renderer)
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display: " + why);
    }
    // A missing cursor is not treated as an error; the destructor checks both for null.
    impl_->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    impl_->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_StartTextInput();
}

// Releases in reverse order of dependence: the texture belongs to the renderer, and the renderer
// to the window.
SdlWindow::~SdlWindow() {
    SDL_StopTextInput();
    if (impl_->texture)
        SDL_DestroyTexture(impl_->texture);
    if (impl_->arrow)
        SDL_FreeCursor(impl_->arrow);
    if (impl_->hand)
        SDL_FreeCursor(impl_->hand);
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Asks SDL each time, so the answer follows a resize. The size is in window coordinates, the units
// mouse events use, which on a high-density display can differ from the count of physical pixels.
int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(impl_->window, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(impl_->window, nullptr, &h);
    return h;
}

void SdlWindow::present(const std::uint32_t* pixels, int width, int height, int strideBytes) {
    // The texture is kept while the frame size stays the same and rebuilt when it changes. The
    // window's own size plays no part, since the copy below does the scaling.
    if (!impl_->texture || impl_->textureWidth != width || impl_->textureHeight != height) {
        if (impl_->texture)
            SDL_DestroyTexture(impl_->texture);
        impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
        impl_->textureWidth = width;
        impl_->textureHeight = height;
    }
    // The frame is skipped when no texture could be made; the pointer stays null, so the next call
    // tries again.
    if (!impl_->texture)
        return;
    // The stride is the length of one row in bytes, not pixels, and may be larger than width * 4
    // when rows are padded.
    SDL_UpdateTexture(impl_->texture, nullptr, pixels, strideBytes);
    SDL_RenderClear(impl_->renderer);
    // Null rectangles mean the whole texture onto the whole window, so a frame of other
    // proportions is stretched, not letterboxed.
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
}

std::vector<WindowEvent> SdlWindow::pollEvents() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    int w = width(), h = height();
    while (SDL_PollEvent(&e)) {
        WindowEvent ev;
        switch (e.type) {
        case SDL_QUIT: ev.kind = WindowEvent::Kind::Quit; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                ev.kind = WindowEvent::Kind::Resized;
                ev.x = e.window.data1;
                ev.y = e.window.data2;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                ev.kind = WindowEvent::Kind::FocusGained;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ev.kind = WindowEvent::Kind::FocusLost;
            } else {
                // This continue belongs to the while loop: it skips the push_back below, so an
                // ignored event leaves no record.
                continue;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons produce no pointer events at all.
            if (e.button.button != SDL_BUTTON_LEFT)
                continue;
            ev.kind =
                e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
            ev.pointer = kMousePointer;
            ev.x = e.button.x;
            ev.y = e.button.y;
            break;
        case SDL_MOUSEMOTION:
            ev.kind = WindowEvent::Kind::PointerMove;
            ev.pointer = kMousePointer;
            ev.x = e.motion.x;
            ev.y = e.motion.y;
            break;
        case SDL_MOUSEWHEEL:
            ev.kind = WindowEvent::Kind::Wheel;
            ev.pointer = kMousePointer;
            ev.delta = e.wheel.y;
            SDL_GetMouseState(nullptr, nullptr);
            {
                int mx = 0, my = 0;
                // The wheel record takes its position from the mouse's current state.
                SDL_GetMouseState(&mx, &my);
                ev.x = mx;
                ev.y = my;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ev.kind = e.type == SDL_FINGERDOWN     ? WindowEvent::Kind::PointerDown
                      : e.type == SDL_FINGERMOTION ? WindowEvent::Kind::PointerMove
                                                   : WindowEvent::Kind::PointerUp;
            ev.pointer = impl_->pointerOf(e.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so they are scaled to match
            // the mouse: 0.25 across a window 1280 wide becomes 320.
            ev.x = e.tfinger.x * w;
            ev.y = e.tfinger.y * h;
            if (e.type == SDL_FINGERUP)
                std::erase(impl_->fingers, e.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            ev.kind = e.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
            // The KMOD masks cover the left and right key of each pair. Shift has to be read
            // before charCodeOf() uses it below.
            ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            ev.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            ev.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            ev.keyCode = keyCodeOf(e.key.keysym.sym);
            ev.charCode = charCodeOf(e.key.keysym.sym, ev.shift);
            ev.repeat = e.key.repeat != 0;
            // Keys without a code are dropped on press and release alike; text they type still
            // arrives through SDL_TEXTINPUT.
            if (ev.keyCode == 0)
                continue;
            break;
        }
        case SDL_TEXTINPUT:
            ev.kind = WindowEvent::Kind::TextInput;
            ev.text = e.text.text;
            break;
        case SDL_TEXTEDITING:
            ev.kind = WindowEvent::Kind::TextEditing;
            ev.text = e.edit.text;
            ev.caret = e.edit.start;
            break;
        default: continue;
        }
        out.push_back(std::move(ev));
    }
    return out;
}

void SdlWindow::waitEvent(int milliseconds) {
    // With a null event SDL leaves what arrived in the queue, so the next pollEvents() still gets
    // it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlWindow::setHandCursor(bool hand) {
    // Called after each presented frame, so the cursor is set only when the state really changes.
    if (hand == impl_->handShown)
        return;
    impl_->handShown = hand;
    SDL_SetCursor(hand ? impl_->hand : impl_->arrow);
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

void SdlWindow::setTextInputArea(int x, int y, int width, int height) {
    SDL_Rect area{x, y, width, height};
    SDL_SetTextInputRect(&area);
}

std::uint32_t SdlWindow::nativeId() const {
    return SDL_GetWindowID(impl_->window);
}

} // namespace rt

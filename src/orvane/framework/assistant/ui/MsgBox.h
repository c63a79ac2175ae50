#pragma once
// The facade of the message-box layer. It makes boxes (alert, ask, or a box class of the caller's)
// and puts any display object on the layer. While anything stands there, a fill over the whole
// screen under it dims the screen and takes every click, so that only the boxes can be used.
//
// Boxes are not queued: a new one goes on top of those standing, each closes by itself.

#include <functional>
#include <string>
#include <variant>

#include "orvane/framework/assistant/ui/MsgBoxUI.h"
// Whole, since the fill's default argument makes and destroys one.
#include "runtime/display/BitmapData.h"

namespace rt {
class Sprite;
} // namespace rt

namespace orvane {

class MsgBox {
public:
    MsgBox() = delete;

    // Button codes; a box's set combines them. NO is 0, so YES | NO equals YES.
    static constexpr int NO = 0;
    static constexpr int YES = 2;
    static constexpr int OK = 4;
    static constexpr int CANCEL = 8;

    /// Black at alpha 190 of 255.
    static constexpr std::uint32_t DEFAULT_FILL = 0xBE000000;
    /// The fill reaches this much past the screen.
    static constexpr double FILL_OVERSIZE = 1.1;

    /// A tiled picture, or a colour as 32-bit ARGB.
    using ModalFill = std::variant<std::uint32_t, rt::Ref<rt::BitmapData>>;
    /// Makes a box of some class from a skin name and a button set.
    using BoxMaker = std::function<rt::Ref<MsgBoxUI>(const std::string& skin, int buttons)>;
    template <class Box>
    static BoxMaker makerOf() {
        return [](const std::string& skin, int buttons) {
            return rt::Ref<MsgBoxUI>(rt::make<Box>(skin, buttons));
        };
    }

    /// Keeps the layer and the default skin; the root calls it once. Throws Error while a layer
    /// given before still lives, ArgumentError for an empty layer or skin name.
    static void INIT(const rt::Ref<rt::Sprite>& layer, const std::string& skinClassName,
                     ModalFill fill = DEFAULT_FILL);
    /// The default skin and box class of alert and ask; no maker means MsgBoxUI.
    static void setDefaultskinClassName(const std::string& skinClassName, BoxMaker maker = {});

    static const ModalFill& modalFill();
    static void setModalFill(ModalFill fill);

    /// A box with YES and NO, centred. An empty skin name means the default.
    template <class... P>
    static rt::Ref<MsgBoxUI> ask(const std::string& text, const std::string& title = {},
                                 const std::string& skin = {}, const MsgBoxCallback& callback = nullptr,
                                 P&&... params) {
        return openDefault(YES | NO, text, title, skin, callback, argumentsOf(std::forward<P>(params)...));
    }
    /// A box with OK, centred.
    template <class... P>
    static rt::Ref<MsgBoxUI> alert(const std::string& text, const std::string& title = {},
                                   const std::string& skin = {}, const MsgBoxCallback& callback = nullptr,
                                   P&&... params) {
        return openDefault(OK, text, title, skin, callback, argumentsOf(std::forward<P>(params)...));
    }
    /// A box of the caller's class, made from the skin name alone (the class fixes its buttons).
    template <class Box, class... P>
    static rt::Ref<Box> show(const std::string& text = {}, const std::string& title = {},
                             const rt::Value& data = nullptr, const std::string& skin = {},
                             const MsgBoxCallback& callback = nullptr, P&&... params) {
        rt::Ref<Box> box = rt::make<Box>(skin);
        box->setCallBack(callback, argumentsOf(std::forward<P>(params)...));
        box->setText(text, title);
        box->show(true, data);
        return box;
    }

    /// Puts the object on top of the layer, centred when asked (a window's body is centred);
    /// the first object draws the fill.
    static void add(const rt::Ref<rt::DisplayObject>& object, bool center);
    /// Takes the object off when it stands there; an empty layer loses its fill.
    static void remove(rt::DisplayObject& object);
    /// Takes every object off and clears the fill.
    static void clear();
    static int numChildren();

private:
    static rt::Ref<MsgBoxUI> openDefault(int buttons, const std::string& text, const std::string& title,
                                         const std::string& skin, const MsgBoxCallback& callback,
                                         Arguments params);
    static void drawFill(rt::Sprite& layer);

public:
    /// Clears the fill when the last object leaves the layer, by whatever way it leaves.
    static void onLayerChildRemoved(rt::Event& event);
};

} // namespace orvane

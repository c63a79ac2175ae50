/*
 * Shows message boxes on one layer and keeps a modal fill drawn behind them for as long as the
 * layer has children. INIT stores the container, the default skin, the box maker and the fill;
 * openDefault builds a box from them, and add and remove place objects and draw or clear the fill.
 * A listener on the layer also clears the fill when children leave by another way. Methods that
 * need the layer throw before INIT.
 */
#include "orvane/framework/assistant/ui/MsgBox.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace orvane {
namespace {

struct MsgBoxState {
    rt::Weak<rt::Sprite> layer;
    std::string skin;
    MsgBox::BoxMaker maker;
    MsgBox::ModalFill fill = MsgBox::DEFAULT_FILL;
};

MsgBoxState& msgBoxState() {
    static auto* s = new MsgBoxState();
    return *s;
}

rt::Sprite& msgBoxLayer() {
    rt::Sprite* l = msgBoxState().layer.get();
    if (!l)
        throw Error("MsgBox还没有容器，请先调用MsgBox.INIT！");
    return *l;
}

// One static listener that keeps no state of its own and finds the layer when it is called.
rt::Listener removedListener() {
    static const rt::Listener listener =
        rt::Listener::fn([](rt::Event& e) { MsgBox::onLayerChildRemoved(e); });
    return listener;
}

// For a window it is the body that gets centred, not the window object. An object without a parent
// is left where it is.
void centre(const rt::Ref<rt::DisplayObject>& object, const rt::Point& at) {
    rt::Ref<rt::DisplayObject> target = object;
    if (auto* window = dynamic_cast<SpriteWindow*>(object.get()))
        target = rt::Ref<rt::DisplayObject>(window->body());
    if (target && target->parent())
        Util::setCenter(target, rt::toInt(at.x), rt::toInt(at.y), false);
}

} // namespace

void MsgBox::INIT(const rt::Ref<rt::Sprite>& container, const std::string& skinClassName, ModalFill fill) {
    // The layer is held weakly, so a second INIT is refused only while the first container lives.
    if (msgBoxState().layer)
        throw Error("INIT()，方法不可以重复调用！");
    if (!container)
        throw ArgumentError("第一个参数，container不能为null!");
    if (skinClassName.empty())
        throw ArgumentError("第二个参数，skinClassName必须传递!");
    msgBoxState().layer = container.get();
    msgBoxState().skin = skinClassName;
    msgBoxState().maker = makerOf<MsgBoxUI>();
    msgBoxState().fill = std::move(fill);
    // The layer may be emptied behind the facade's back (a reset removes every child of every
    // layer); the fill must not outlive the last box, or it would go on swallowing every click.
    container->addEventListener(rt::Event::REMOVED, removedListener());
}

void MsgBox::setDefaultskinClassName(const std::string& skinClassName, BoxMaker maker) {
    msgBoxState().skin = skinClassName;
    // An empty maker brings back the MsgBoxUI one, so openDefault has something to call.
    msgBoxState().maker = maker ? std::move(maker) : makerOf<MsgBoxUI>();
}

const MsgBox::ModalFill& MsgBox::modalFill() {
    return msgBoxState().fill;
}

void MsgBox::setModalFill(ModalFill fill) {
    msgBoxState().fill = std::move(fill);
}

rt::Ref<MsgBoxUI> MsgBox::openDefault(int buttons, const std::string& text, const std::string& title,
                                      const std::string& skin, const MsgBoxCallback& callback,
                                      Arguments params) {
    // An empty skin name selects the default one.
    rt::Ref<MsgBoxUI> box = msgBoxState().maker(skin.empty() ? msgBoxState().skin : skin, buttons);
    box->setCallBack(callback, std::move(params));
    box->setText(text, title);
    box->show(true);
    return box;
}

void MsgBox::add(const rt::Ref<rt::DisplayObject>& object, bool center) {
    rt::Sprite& l = msgBoxLayer();
    l.addChild(object);
    if (center)
        centre(object, SpriteWindow::screenCentre());
    // Only the first object draws the fill; later ones share it. A fill changed by setModalFill
    // while boxes are open therefore does not show at once.
    if (l.numChildren() == 1)
        drawFill(l);
}

// Twice the centre gives the full size: a centre of (500, 300) means 1000 by 600, before
// FILL_OVERSIZE enlarges it. The old drawing is cleared first, so translucent fills do not add up.
void MsgBox::drawFill(rt::Sprite& l) {
    rt::Point c = SpriteWindow::screenCentre();
    double width = 2 * c.x * FILL_OVERSIZE;
    double height = 2 * c.y * FILL_OVERSIZE;
    rt::Graphics& g = l.graphics();
    g.clear();
    if (const auto* picture = std::get_if<rt::Ref<rt::BitmapData>>(&msgBoxState().fill)) {
        g.beginBitmapFill(*picture);
    } else {
        std::uint32_t argb = std::get<std::uint32_t>(msgBoxState().fill);
        // The top byte is the opacity and the rest the colour: 0x80FF0000 gives 0xFF0000 at 128 /
        // 255, about 0.5.
        g.beginFill(argb & 0xFFFFFF, (argb >> 24) / 255.0);
    }
    g.drawRect(0, 0, width, height);
    g.endFill();
}

void MsgBox::remove(rt::DisplayObject& object) {
    rt::Sprite& l = msgBoxLayer();
    if (object.parent() == &l)
        l.removeChild(object);
    // Checked even if the object was not on the layer, so an empty layer never keeps its fill.
    if (l.numChildren() == 0)
        l.graphics().clear();
}

void MsgBox::clear() {
    rt::Sprite& l = msgBoxLayer();
    while (l.numChildren() > 0)
        l.removeChildAt(0);
    l.graphics().clear();
}

int MsgBox::numChildren() {
    return msgBoxLayer().numChildren();
}

// Reads the weak reference directly, so a missing layer is ignored here and does not throw. The
// parent test skips removals deeper inside a box, and a count of 1 means that the leaving child is
// the last.
void MsgBox::onLayerChildRemoved(rt::Event& event) {
    rt::Sprite* l = msgBoxState().layer.get();
    auto* child = dynamic_cast<rt::DisplayObject*>(event.target());
    // Told before the child goes: the last one leaving empties the layer.
    if (l && child && child->parent() == l && l->numChildren() <= 1)
        l->graphics().clear();
}

} // namespace orvane

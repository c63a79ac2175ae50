/*
 * Shows one piece of content in the skin and manages the three ways it can arrive late: through a
 * GLoader, a plain image loader or a file promise. setSource() stores the source and _loadUI()
 * picks the path by its kind; direct content goes straight to _showNewContent(), and finished
 * loads end there too. Each new load first runs _stopLoading() and _removeOld(), so an earlier
 * load cannot put its result over a later one. _setContentSize() then fits the content to the box,
 * which comes from the skin's measured size or from setSize().
 */
#include "orvane/framework/assistant/components/GUILoader.h"

#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/FilePromise.h"
#include "runtime/load/Loader.h"
#include "runtime/load/ProgressEvent.h"

namespace orvane {
namespace {

// Stands in as the name for bytes that come without one; a file promise brings its own.
constexpr const char* BYTES_NAME = "GUILoader bytes";

// Joins several lambdas into one visitor, so that std::visit picks the call operator by the type
// held. An operator for an exact type wins over a generic one, which sameSource() relies on.
template <class... F>
struct Kinds : F... {
    using F::operator()...;
};
// Spelled out for the compilers that do not yet deduce an aggregate's arguments.
template <class... F>
Kinds(F...) -> Kinds<F...>;

} // namespace

GUILoader::GUILoader() = default;

// Defined here because the header only declares GLoader and the runtime loader types, while
// destroying the references needs them complete.
GUILoader::~GUILoader() = default;

// ---- the source ----

void GUILoader::setSource(Source source) {
    // An empty source goes through even when repeated, so that it clears whatever is shown. A null
    // reference of another kind does not count as empty and is skipped when it repeats.
    if (!isEmpty(source) && sameSource(source, source_))
        return;
    source_ = std::move(source);
    _loadUI();
}

void GUILoader::_loadUI() {
    // A copy: showing or loading may replace the source.
    Source present = source_;
    std::visit(
        Kinds{
            [this](const AssetClass& type) {
                rt::Ref<rt::Object> made = type.create();
                if (auto shown = rt::cast<rt::DisplayObject>(made))
                    _showNewContent(shown);
                else if (auto pixels = rt::cast<rt::BitmapData>(made))
                    _showNewContent(rt::make<rt::Bitmap>(pixels));
                else
                    rt::log("GUILoader: the class shows nothing:", type.name);
            },
            [this](const rt::Ref<rt::DisplayObject>& shown) { _showNewContent(shown); },
            [this](const rt::Ref<rt::BitmapData>& pixels) { _showNewContent(rt::make<rt::Bitmap>(pixels)); },
            [this](const rt::Ref<rt::ByteArray>& bytes) { loadBytes(bytes); },
            [this](const rt::Ref<rt::FilePromise>& promise) { loadFilePromise(promise); },
            [this](const std::string& url) { load(url); },
            [this](std::monostate) { load({}); },
        },
        present);
}

bool GUILoader::isEmpty(const Source& source) {
    if (std::holds_alternative<std::monostate>(source))
        return true;
    const std::string* url = std::get_if<std::string>(&source);
    return url && url->empty();
}

bool GUILoader::sameSource(const Source& a, const Source& b) {
    // The kinds must match before the visit, since std::get on b throws when b holds another kind
    // than a.
    if (a.index() != b.index())
        return false;
    // Classes compare by name, objects by identity, addresses by text.
    return std::visit(Kinds{
                          [&](const AssetClass& type) { return type.name == std::get<AssetClass>(b).name; },
                          [](std::monostate) { return true; },
                          [&](const auto& held) { return held == std::get<std::decay_t<decltype(held)>>(b); },
                      },
                      a);
}

// ---- the box ----

void GUILoader::_initSkin() {
    BaseComponent::_initSkin();
    rt::DisplayObjectContainer* area = skin();
    if (!area)
        return;
    // The box is measured before the scale goes back to 1, so it keeps the size at which the skin
    // was placed. If either side is 0, as with 0 by 40, there is no box: both fitting modes go off
    // and content appears at its own size in the corner.
    if (area->width() != 0 && area->height() != 0) {
        boxWidth_ = area->width();
        boxHeight_ = area->height();
    } else {
        boxWidth_ = 0;
        boxHeight_ = 0;
        scale_ = false;
        keepRatio_ = false;
    }
    area->setScaleX(1);
    area->setScaleY(1);
}

void GUILoader::setScaleContent(bool on) {
    scale_ = on;
    _setContentSize();
}

void GUILoader::setMaintainAspectRatio(bool on) {
    keepRatio_ = on;
    _setContentSize();
}

void GUILoader::setSize(double width, double height) {
    BaseComponent::setSize(width, height);
    boxWidth_ = width;
    boxHeight_ = height;
    // The content is a child of the skin, so any scale left on the skin would multiply the size
    // that _setContentSize() gives the content.
    if (rt::DisplayObjectContainer* area = skin()) {
        area->setScaleX(1);
        area->setScaleY(1);
    }
    _setContentSize();
}

// Stretching wins over keeping the ratio when both are on, which is the default. With a box of 200
// by 100 the stretched content becomes exactly that size and is centred on 100, 50. With both off,
// the content only moves to the corner. Without content nothing happens; _showNewContent() calls
// this again once there is some.
void GUILoader::_setContentSize() {
    if (!content_)
        return;
    if (scale_) {
        content_->setWidth(boxWidth_);
        content_->setHeight(boxHeight_);
    } else if (keepRatio_) {
        Util::scaleTo(*content_, rt::toInt(boxWidth_), rt::toInt(boxHeight_));
    } else {
        content_->setX(0);
        content_->setY(0);
        return;
    }
    // Content that is not yet in the skin has nothing to be centred in.
    if (content_->parent())
        Util::setCenter(content_, rt::toInt(boxWidth_ / 2), rt::toInt(boxHeight_ / 2));
}

// ---- loading ----

void GUILoader::load(const std::string& url) {
    _stopLoading();
    _removeOld();
    // Set here as well as in setSource(), because load() can be called directly and
    // _loadAsBitmap() reads the address back from source_.
    source_ = url;
    if (isBitmap) {
        _loadAsBitmap();
        return;
    }
    auto loader = rt::make<GLoader>();
    bool queued = loader->LoadUI(url, rt::listener(this, &GUILoader::_onUILoaded),
                                 rt::listener(this, &GUILoader::_onUILoading),
                                 rt::listener(this, &GUILoader::_onUILoadIOError),
                                 rt::listener(this, &GUILoader::_onUILoadSecurityError));
    // Kept only if the loader accepted the request, so ld_ stays empty when nothing was started.
    if (queued)
        ld_ = loader;
}

void GUILoader::_loadAsBitmap() {
    const std::string* url = std::get_if<std::string>(&source_);
    image_ = rt::make<rt::Loader>();
    // The listeners go on before the load starts, so that no early event is missed.
    listenToImage();
    image_->load(url ? *url : std::string());
}

void GUILoader::listenToImage() {
    image_->addEventListener(rt::ProgressEvent::PROGRESS, rt::listener(this, &GUILoader::_onUILoading));
    image_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &GUILoader::onImageLoaded));
    image_->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GUILoader::_onUILoadIOError));
    image_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                             rt::listener(this, &GUILoader::_onUILoadSecurityError));
}

void GUILoader::loadBytes(const rt::Ref<rt::ByteArray>& bytes) {
    _stopLoading();
    _removeOld();
    startBytesLoad(bytes ? bytes->bytes() : rt::Bytes(), BYTES_NAME);
}

void GUILoader::loadFilePromise(const rt::Ref<rt::FilePromise>& promise) {
    _stopLoading();
    _removeOld();
    // A missing or failed promise leaves the loader empty, the old content being gone already. A
    // ready one is used at once, and only a pending one is kept and listened to.
    if (!promise || promise->failed())
        return;
    if (promise->ready()) {
        startBytesLoad(promise->bytes(), promise->name());
        return;
    }
    promise_ = promise;
    promise_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &GUILoader::onPromiseReady));
}

void GUILoader::onPromiseReady(rt::Event& event) {
    (void)event;
    // Held locally because stopPromise() clears promise_, and the bytes are still to be read from
    // it.
    rt::Ref<rt::FilePromise> promise = promise_;
    stopPromise();
    if (promise)
        startBytesLoad(promise->bytes(), promise->name());
}

// Callers stop the old load first; this one simply replaces ld_. The field is set before the bytes
// go in because _onUILoaded() ignores a completion while ld_ is empty, and the completion may come
// during the call.
void GUILoader::startBytesLoad(rt::Bytes bytes, std::string name) {
    ld_ = rt::make<GLoader>();
    ld_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &GUILoader::_onUILoaded));
    ld_->loadBytes(std::move(bytes), std::move(name));
}

// ---- what the load tells ----

void GUILoader::_onUILoaded(rt::Event& event) {
    (void)event;
    if (!ld_)
        return;
    _showNewContent(ld_->content(), true);
}

void GUILoader::onImageLoaded(rt::Event& event) {
    (void)event;
    if (!image_)
        return;
    const std::string* url = std::get_if<std::string>(&source_);
    rt::log("GUILoader ._onImageLoaded:", url ? *url : std::string());
    _showNewContent(image_->content(), true);
}

void GUILoader::_onUILoading(rt::Event& event) {
    // The event is cloned because the original is still being dispatched by the loader; without a
    // listener for its type no copy is made.
    if (hasEventListener(event.type()))
        dispatchEvent(event.clone());
}

void GUILoader::_onUILoadIOError(rt::Event& event) {
    rt::log("GUILoader,_onUILoadIOError:", event.describe());
    if (hasEventListener(event.type()))
        dispatchEvent(event.clone());
}

void GUILoader::_onUILoadSecurityError(rt::Event& event) {
    rt::log("GUILoader,_onUILoadSecurityError:", event.describe());
    if (hasEventListener(event.type()))
        dispatchEvent(event.clone());
}

// ---- showing ----

void GUILoader::_removeOld() {
    // Takes out every child of the skin, including any placeholder art it was built with, and not
    // just content_.
    if (rt::DisplayObjectContainer* area = skin())
        area->removeChildren();
    content_ = nullptr;
}

// The one place where content enters the skin. Null content clears the loader and ends the running
// load without announcing anything. Only a finished load passes complete as true, so content given
// directly raises no COMPLETE.
void GUILoader::_showNewContent(const rt::Ref<rt::DisplayObject>& content, bool complete) {
    // Held: the content may come from the loader that is stopped below.
    rt::Ref<rt::DisplayObject> shown = content;
    _removeOld();
    content_ = shown;
    _stopLoading();
    if (!content_)
        return;
    if (rt::DisplayObjectContainer* area = skin())
        area->addChild(content_);
    if (auto* picture = dynamic_cast<rt::Bitmap*>(content_.get()))
        picture->setSmoothing(true);
    // Comes after addChild(), as centring needs a parent, and before COMPLETE, so that listeners
    // find the content already sized and placed.
    _setContentSize();
    if (complete && hasEventListener(rt::Event::COMPLETE))
        dispatch(rt::Event::COMPLETE);
}

// Ends whichever of the three loads is running and does nothing if there is none. Each field is
// emptied before its loader is touched, so a call that comes back in here finds nothing left to
// stop.
void GUILoader::_stopLoading() {
    stopPromise();
    stopImage();
    if (rt::Ref<GLoader> loader = std::exchange(ld_, nullptr)) {
        loader->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &GUILoader::_onUILoaded));
        try {
            loader->close();
            loader->unloadAndStop(true);
        } catch (const std::exception& error) {
            (void)error; // the loader is dropped either way
        }
    }
}

// The listeners taken off must match those put on in listenToImage(); one added there has to be
// removed here too.
void GUILoader::stopImage() {
    rt::Ref<rt::Loader> image = std::exchange(image_, nullptr);
    if (!image)
        return;
    image->removeEventListener(rt::ProgressEvent::PROGRESS, rt::listener(this, &GUILoader::_onUILoading));
    image->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &GUILoader::onImageLoaded));
    image->removeEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GUILoader::_onUILoadIOError));
    image->removeEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                               rt::listener(this, &GUILoader::_onUILoadSecurityError));
    try {
        image->close();
    } catch (const std::exception& error) {
        (void)error; // the loader is dropped either way
    }
}

void GUILoader::stopPromise() {
    if (rt::Ref<rt::FilePromise> promise = std::exchange(promise_, nullptr))
        promise->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &GUILoader::onPromiseReady));
}

// ---- the end ----

void GUILoader::unload() {
    _removeOld();
    _stopLoading();
    // With the source forgotten, setting the same one again loads it anew instead of being skipped
    // as a repeat.
    source_ = std::monostate();
}

// Leaves content_ and source_ as they are, so giving the same source again does not bring the
// pixels back; unload() has to come first. Does nothing for content that is not a bitmap or holds
// no pixels.
void GUILoader::gcBitmapData() {
    auto* picture = dynamic_cast<rt::Bitmap*>(content_.get());
    if (!picture || !picture->bitmapData())
        return;
    try {
        picture->bitmapData()->dispose();
    } catch (const std::exception& error) {
        (void)error; // the picture is emptied as far as it goes
    }
}

void GUILoader::dispose() {
    if (disposed())
        return;
    // Runs before the base class is disposed, because removing the content needs the skin.
    unload();
    content_ = nullptr;
    ld_ = nullptr;
    BaseComponent::dispose();
}

} // namespace orvane

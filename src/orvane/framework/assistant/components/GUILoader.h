#pragma once
// A component that shows one piece of content inside its skin and fits it to a box: content
// given directly (a registered class, a display object, a picture's bitmap data) or loaded (an
// address, bytes, a file promise). The skin marks the place and, by its size, the box; the first
// content shown replaces whatever the skin held. Addresses load through GLoader, or as plain
// pictures past its queue when isBitmap is set. A finished load is announced with COMPLETE; the
// load's progress and failures are passed on as they come.
//
//   loader->setSource(std::string("assets/ui/maps/campaign3.png"));

#include <string>
#include <variant>

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"

namespace rt {
class BitmapData;
class ByteArray;
class DisplayObject;
class FilePromise;
class Loader;
} // namespace rt

namespace orvane {

class GLoader;

class GUILoader : public BaseComponent {
    RT_CLASS(GUILoader, BaseComponent, "orvane.framework.assistant.components")

public:
    /// What the loader can show, by kind; an empty text or none shows nothing.
    using Source =
        std::variant<std::monostate, AssetClass, rt::Ref<rt::DisplayObject>, rt::Ref<rt::BitmapData>,
                     rt::Ref<rt::ByteArray>, rt::Ref<rt::FilePromise>, std::string>;

    GUILoader();
    ~GUILoader() override;

    const Source& source() const { return source_; }
    /// Shows or loads the new source; the present one given again (other than none or "") does
    /// nothing. The loader needs its skin first.
    void setSource(Source source);
    const rt::Ref<rt::DisplayObject>& content() const { return content_; }

    /// Whether the content is stretched to the box.
    bool scaleContent() const { return scale_; }
    void setScaleContent(bool on);
    /// Whether the content, when not stretched, is scaled uniformly into the box.
    bool maintainAspectRatio() const { return keepRatio_; }
    void setMaintainAspectRatio(bool on);
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }

    /// Load addresses as plain pictures, past the file loader's queue and version.
    bool isBitmap = false;

    /// Stops the running load, removes the old content and loads the address.
    virtual void load(const std::string& url);
    /// Turns the bytes into content at once, past the queue and the version; only completion is
    /// heard, so a failure leaves the loader empty.
    void loadBytes(const rt::Ref<rt::ByteArray>& bytes);
    /// The same for bytes that arrive later.
    void loadFilePromise(const rt::Ref<rt::FilePromise>& promise);

    /// Sets the box; the skin keeps its own size and scale 1.
    void setSize(double width, double height) override;
    /// Removes the content, stops the running load and forgets the source.
    void unload();
    /// Frees the pixels of content that is a bitmap; the emptied bitmap stays in place.
    void gcBitmapData();

    void dispose() override;

protected:
    void _initSkin() override;
    void _removeOld();
    void _loadUI();
    void _loadAsBitmap();
    void _showNewContent(const rt::Ref<rt::DisplayObject>& content, bool complete = false);
    void _onUILoaded(rt::Event& event);
    void _onUILoading(rt::Event& event);
    void _onUILoadIOError(rt::Event& event);
    void _onUILoadSecurityError(rt::Event& event);
    void _stopLoading();
    void _setContentSize();

    Source source_;
    rt::Ref<rt::DisplayObject> content_;

private:
    void onImageLoaded(rt::Event& event);
    void onPromiseReady(rt::Event& event);
    void startBytesLoad(rt::Bytes bytes, std::string name);
    void listenToImage();
    void stopImage();
    void stopPromise();
    static bool sameSource(const Source& a, const Source& b);
    static bool isEmpty(const Source& source);

    rt::Ref<GLoader> ld_;
    rt::Ref<rt::Loader> image_;
    rt::Ref<rt::FilePromise> promise_;
    double boxWidth_ = 0;
    double boxHeight_ = 0;
    bool scale_ = true;
    bool keepRatio_ = true;
};

} // namespace orvane

/*
 * Loads one address as a display file, binary data or text, and reports to its listeners, to its
 * own event dispatch and, if asked, to the loading panel over the global bus. load picks the inner
 * loader by file type, and that loader's events return to onProgress, onLoaded and onFailed.
 * loading_ guards all three, so events after the end are ignored. A finished load, a failure, a
 * cancel and a dispose all go through end, which closes the inner loaders.
 */
#include "game/modules/assets/loaders/QLoader.h"

#include <utility>

#include "game/modules/assets/vo/LoadingVO.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/events/LoadingEvent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"

namespace game {

QLoader::QLoader(std::string url, std::string fileType, bool showPanel, std::string panelType, int startFrame,
                 int endFrame)
    : url_(std::move(url)), fileType_(std::move(fileType)), showPanel_(showPanel),
      panelType_(std::move(panelType)), startFrame_(startFrame), endFrame_(endFrame) {}

QLoader::~QLoader() = default;

void QLoader::load(bool useVersion) {
    loading_ = true;
    // Starts at 0 of 1, so the first progress sent to the panel has a total other than zero. The
    // record has to exist before sendToPanel, which carries it.
    progress_ = rt::make<LoadingVO>(0, 1, url_, description, panelType_);
    progress_->panelStartFrame = startFrame_;
    progress_->panelEndFrame = endFrame_;
    if (showPanel_) {
        sendToPanel(orvane::LoadingEvent::SHOW_LOADING_PANE);
        sendToPanel(orvane::LoadingEvent::SET_LOADING_PROGRESS);
    }
    if (loadsDisplay())
        startDisplayLoad(useVersion);
    else
        startDataLoad();
}

bool QLoader::loadsDisplay() const {
    return fileType_ == FileType::ui || fileType_ == FileType::res;
}

// The version flag reaches only this kind of load; startDataLoad takes none.
void QLoader::startDisplayLoad(bool useVersion) {
    rt::Ref<QLoader> keep(this);
    displayLoader_ = rt::make<orvane::GLoader>();
    displayLoader_->setUserVersion(useVersion);
    bool queued = displayLoader_->LoadUI(
        url_, rt::listener(this, &QLoader::onLoaded), rt::listener(this, &QLoader::onProgress),
        rt::listener(this, &QLoader::onFailed), rt::listener(this, &QLoader::onFailed));
    // A loader that refuses the request reports nothing more: say so, or the caller would wait.
    if (!queued && loading_) {
        auto refused = rt::make<rt::IOErrorEvent>("the display-file loader refused " + url_);
        onFailed(*refused);
    }
}

void QLoader::startDataLoad() {
    dataLoader_ = rt::make<orvane::GURLLoader>();
    // Only the db type is read as bytes; the remaining types that reach this method are read as
    // text. onLoaded makes the same distinction when it takes the result.
    auto format = fileType_ == FileType::db ? rt::DataLoader::Format::Binary : rt::DataLoader::Format::Text;
    dataLoader_->LoadData(url_, rt::listener(this, &QLoader::onLoaded),
                          rt::listener(this, &QLoader::onProgress), rt::listener(this, &QLoader::onFailed),
                          rt::listener(this, &QLoader::onFailed), format);
}

// Events that are not progress events are skipped. The same record is updated in place and sent
// again, so its address, description and frames stay with it.
void QLoader::onProgress(rt::Event& event) {
    auto* progress = dynamic_cast<rt::ProgressEvent*>(&event);
    if (!loading_ || !progress)
        return;
    progress_->loaded = static_cast<double>(progress->bytesLoaded());
    progress_->total = static_cast<double>(progress->bytesTotal());
    if (showPanel_)
        sendToPanel(orvane::LoadingEvent::SET_LOADING_PROGRESS);
    // A copy: the listener may end this load, which clears the field.
    if (EventListener listener = loadingListener)
        listener(event);
    dispatchEvent(event.clone());
}

void QLoader::onLoaded(rt::Event& event) {
    if (!loading_)
        return;
    // Keeps the loader alive while the listener and the dispatch run, since either may drop the
    // last outside reference.
    rt::Ref<QLoader> keep(this);
    if (displayLoader_)
        data_ = rt::Value(displayLoader_->content());
    else if (fileType_ == FileType::db)
        data_ = rt::Value::bytes(dataLoader_->takeBytes());
    else
        data_ = rt::Value(dataLoader_->text());
    // Hidden before the listener runs: if that starts another load with a panel, a hide sent later
    // would close the new one's panel.
    if (showPanel_)
        sendToPanel(orvane::LoadingEvent::HIDE_LOADING_PANE);
    loaded_ = true;
    // Taken out first: the listener may start the next load, which disposes this one.
    if (EventListener listener = std::move(loadedListener))
        listener(event);
    dispatchEvent(event.clone());
    end();
}

void QLoader::onFailed(rt::Event& event) {
    if (!loading_)
        return;
    rt::Ref<QLoader> keep(this);
    // Ended before the event goes out, so listeners find the load already over. loadedListener is
    // cleared without being called; a failure is heard only through the dispatched event.
    end();
    dispatchEvent(event.clone());
}

// Ends the load without telling loadedListener or dispatching an event. The hide is sent first, as
// end clears the record that it carries.
void QLoader::cancel() {
    if (showPanel_)
        sendToPanel(orvane::LoadingEvent::HIDE_LOADING_PANE);
    end();
}

void QLoader::sendToPanel(const char* type) {
    orvane::OrvaneFactory::GBC().dispatchEvent(
        rt::make<orvane::GBCEvent>(type, SENDER, rt::Value(progress_)));
}

// May be called repeatedly. data_ and loaded_ are left alone, so the result outlasts the load.
void QLoader::end() {
    loading_ = false;
    progress_ = nullptr;
    loadedListener = nullptr;
    loadingListener = nullptr;
    // Each loader is moved out of its field before being closed, so anything that close sets off
    // finds the field empty and loading_ false.
    if (rt::Ref<orvane::GLoader> loader = std::move(displayLoader_))
        loader->close();
    if (rt::Ref<orvane::GURLLoader> loader = std::move(dataLoader_))
        loader->close();
}

void QLoader::dispose() {
    end();
    EventDispatcher::dispose();
}

} // namespace game

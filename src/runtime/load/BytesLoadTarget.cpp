/*
 * Runs one DataLoader at a time and turns its events into calls on the subclass. startLoad() makes
 * a fresh loader and listens to it; OPEN and PROGRESS go out again from this object, while
 * completion and both kinds of error drop the loader first and then reach bytesArrived() or
 * loadFailed(). A non-null loader_ is what marks a load as running, so either hook may start the
 * next one.
 */
#include "runtime/load/BytesLoadTarget.h"

#include "runtime/load/DataLoader.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"

namespace rt {

BytesLoadTarget::BytesLoadTarget() = default;
BytesLoadTarget::~BytesLoadTarget() = default;

void BytesLoadTarget::startLoad(const std::string& address, std::size_t maxBytes) {
    stopLoad();
    bytesLoaded_ = bytesTotal_ = 0;
    loader_ = make<DataLoader>();
    loader_->setDataFormat(DataLoader::Format::Binary);
    loader_->setMaxBytes(maxBytes);
    // Held strongly: the object lives until its load ends.
    constexpr bool strong = false;
    loader_->addEventListener(Event::OPEN, listener(this, &BytesLoadTarget::onOpen), false, 0, strong);
    loader_->addEventListener(ProgressEvent::PROGRESS, listener(this, &BytesLoadTarget::onProgress), false, 0,
                              strong);
    loader_->addEventListener(Event::COMPLETE, listener(this, &BytesLoadTarget::onComplete), false, 0,
                              strong);
    loader_->addEventListener(IOErrorEvent::IO_ERROR, listener(this, &BytesLoadTarget::onError), false, 0,
                              strong);
    loader_->addEventListener(SecurityErrorEvent::SECURITY_ERROR, listener(this, &BytesLoadTarget::onError),
                              false, 0, strong);
    loader_->load(address);
}

void BytesLoadTarget::stopLoad() {
    if (!loader_)
        return;
    // Keeps the loader alive for the two calls below once the member is cleared.
    Ref<DataLoader> loader = loader_;
    loader_ = nullptr;
    loader->removeAllEventListeners();
    loader->close();
}

void BytesLoadTarget::setByteCounts(std::size_t loaded, std::size_t total) {
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
}

void BytesLoadTarget::onOpen(Event&) {
    dispatch(Event::OPEN);
}

void BytesLoadTarget::onProgress(ProgressEvent& event) {
    setByteCounts(event.bytesLoaded(), event.bytesTotal());
    if (hasEventListener(ProgressEvent::PROGRESS))
        dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, bytesLoaded_, bytesTotal_));
}

void BytesLoadTarget::onComplete(Event&) {
    // stopLoad() clears loader_, so this reference keeps the loader for takeBytes(); closing it
    // leaves its data in place.
    Ref<DataLoader> loader = loader_;
    stopLoad();
    Bytes bytes = loader->takeBytes();
    // Loaded equals total from here on, whatever the last progress event said.
    setByteCounts(bytes.size(), bytes.size());
    bytesArrived(std::move(bytes));
}

void BytesLoadTarget::onError(ErrorEvent& event) {
    stopLoad();
    loadFailed(event);
}

} // namespace rt

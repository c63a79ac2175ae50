#pragma once
// The base of objects that load one address as bytes and make something of them (a sound, display
// content): it runs the data loader, passes its OPEN and PROGRESS on as its own, keeps the byte
// counts, and hands the subclass the bytes or the error. While a load runs the object holds
// itself, so that one nobody else holds still finishes its load.

#include <cstddef>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/event/EventDispatcher.h"

namespace rt {

class DataLoader;
class ErrorEvent;
class ProgressEvent;

class BytesLoadTarget : public EventDispatcher {
public:
    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }

protected:
    BytesLoadTarget();
    ~BytesLoadTarget() override;

    /// Starts loading, after stopping a load under way.
    void startLoad(const std::string& address, std::size_t maxBytes);
    /// Stops the load under way, if any; nothing of it arrives afterwards.
    void stopLoad();
    bool loadRunning() const { return static_cast<bool>(loader_); }
    void setByteCounts(std::size_t loaded, std::size_t total);

    /// The whole data arrived; the load is over.
    virtual void bytesArrived(Bytes bytes) = 0;
    /// The load failed (IO_ERROR or SECURITY_ERROR); it is over.
    virtual void loadFailed(ErrorEvent& event) = 0;

private:
    void onOpen(Event& event);
    void onProgress(ProgressEvent& event);
    void onComplete(Event& event);
    void onError(ErrorEvent& event);

    Ref<DataLoader> loader_;
    std::size_t bytesLoaded_ = 0;
    std::size_t bytesTotal_ = 0;
};

} // namespace rt

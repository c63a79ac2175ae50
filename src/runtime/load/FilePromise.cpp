/*
 * Settles a file request once and puts off the news: resolve() or fail() records the outcome and
 * posts announce() to the host's scheduler, which turns the recorded state into an event.
 */
#include "runtime/load/FilePromise.h"

#include "runtime/host/Host.h"
#include "runtime/host/Scheduler.h"
#include "runtime/load/ErrorEvent.h"

namespace rt {

FilePromise::FilePromise(std::string name) : name_(std::move(name)) {}

FilePromise::~FilePromise() = default;

void FilePromise::resolve(Bytes bytes) {
    // Only the first settlement counts, so announce() is posted at most once and the outcome
    // cannot change before listeners hear of it.
    if (state_ != State::Waiting)
        return;
    state_ = State::Ready;
    bytes_ = std::move(bytes);
    Host::current().scheduler().post(Scheduler::Task::of(this, &FilePromise::announce));
}

void FilePromise::fail(std::string reason) {
    if (state_ != State::Waiting)
        return;
    state_ = State::Failed;
    failure_ = std::move(reason);
    Host::current().scheduler().post(Scheduler::Task::of(this, &FilePromise::announce));
}

void FilePromise::announce() {
    // Held to the end of the call: a listener may drop the last other reference.
    Ref<FilePromise> self(this);
    if (ready())
        dispatch(Event::COMPLETE);
    else if (hasEventListener(IOErrorEvent::IO_ERROR))
        dispatchEvent(make<IOErrorEvent>(name_ + ": " + failure_));
}

} // namespace rt

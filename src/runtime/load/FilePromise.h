#pragma once
// A handle to a file whose bytes arrive later, such as a picture that the player picks from the
// device's media library. Whoever fetches the file settles the promise once, with its bytes or
// with a failure; those waiting hear COMPLETE or IO_ERROR at the next turn, never inside the call
// that settled it.

#include <string>

#include "runtime/core/Value.h"
#include "runtime/event/EventDispatcher.h"

namespace rt {

class FilePromise : public EventDispatcher {
public:
    enum class State { Waiting, Ready, Failed };

    explicit FilePromise(std::string name = {});
    ~FilePromise() override;

    /// The file's name, for messages.
    const std::string& name() const { return name_; }
    State state() const { return state_; }
    bool ready() const { return state_ == State::Ready; }
    bool failed() const { return state_ == State::Failed; }
    /// The file's bytes once ready; empty before.
    const Bytes& bytes() const { return bytes_; }
    /// Why the file could not be had, once failed.
    const std::string& failure() const { return failure_; }

    /// Settles the promise with the file's bytes; a settled promise stays as it was.
    void resolve(Bytes bytes);
    /// Settles the promise as failed; a settled promise stays as it was.
    void fail(std::string reason);

private:
    void announce();

    std::string name_;
    State state_ = State::Waiting;
    Bytes bytes_;
    std::string failure_;
};

} // namespace rt

#pragma once
// The failures of a load, each with a text for the log: an input or output error (a missing file,
// a refused connection, data that is not what it should be) and a security error (an address that
// leads outside the content).

#include "runtime/event/Event.h"

namespace rt {

class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    ErrorEvent(std::string type, std::string text);
    const std::string& text() const { return text_; }

    Ref<Event> clone() const override;
    std::string describe() const override;

protected:
    std::string describeAs(const std::string& className) const;

private:
    std::string text_;
};

class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text, std::string type = IO_ERROR);
    Ref<Event> clone() const override;
    std::string describe() const override;
};

class SecurityErrorEvent : public ErrorEvent {
public:
    static constexpr const char* SECURITY_ERROR = "securityError";

    explicit SecurityErrorEvent(std::string text, std::string type = SECURITY_ERROR);
    Ref<Event> clone() const override;
    std::string describe() const override;
};

} // namespace rt

#pragma once
// The base of every command: a one-shot object that the registry builds, injects and executes for
// each send. A command does its work in execute() and calls the base execute() when the work is
// over, which disposes it; a command that waits (on a frame handler, a time-out, an answer) is
// kept alive by what it waits on and calls the base later.

#include "orvane/mvc/MVCObject.h"

namespace orvane {

class SimpleCommand : public MVCObject, public virtual ICommand {
    RT_CLASS(SimpleCommand, MVCObject, "orvane.mvc")

public:
    /// Disposes the command.
    void execute(const rt::Value& data) override;
    /// Commands are never registered, so nothing could be pushed to or from them: both throw.
    void uploadBinding(std::string_view property) final;
    void bind(std::string_view targetMember, const rt::ClassInfo& sourceClass,
              std::string_view sourceProperty, BindingType type) final;

protected:
    void created() override;
    /// The command's own set-up, before the registry injects it.
    virtual void initialize() {}
};

} // namespace orvane

/*
 * Gives commands their one-shot life: creation runs the base set-up before initialize(), the base
 * execute() disposes the command, and both binding calls throw.
 */
#include "orvane/mvc/SimpleCommand.h"

#include "orvane/framework/Error.h"

namespace orvane {

void SimpleCommand::created() {
    MVCObject::created();
    initialize();
}

void SimpleCommand::execute(const rt::Value&) {
    dispose();
}

void SimpleCommand::uploadBinding(std::string_view) {
    throw Error("你不能调用命令的uploadBinding方法");
}

void SimpleCommand::bind(std::string_view, const rt::ClassInfo&, std::string_view, BindingType) {
    throw Error("你不能调用命令的bind方法");
}

} // namespace orvane

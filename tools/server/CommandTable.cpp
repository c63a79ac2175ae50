/*
 * Owns one handler per command name; a pointer from find lasts until that name is added again.
 */
#include "tools/server/CommandTable.h"

namespace practice {

void CommandTable::add(std::string command, std::unique_ptr<CommandHandler> handler) {
    handlers_[std::move(command)] = std::move(handler);
}

const CommandHandler* CommandTable::find(std::string_view command) const {
    auto found = handlers_.find(command);
    return found == handlers_.end() ? nullptr : found->second.get();
}

} // namespace practice

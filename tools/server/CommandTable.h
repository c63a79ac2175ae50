#pragma once
// The handlers of the practice server by command name. Each command's handler lives in a file of
// its own under commands/ and is listed once in registerCommands().

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tools/server/CommandHandler.h"

namespace practice {

class CommandTable {
public:
    /// Registers the handler; a second one under the same name replaces the first.
    void add(std::string command, std::unique_ptr<CommandHandler> handler);
    template <class H>
    void add(std::string command) {
        add(std::move(command), std::make_unique<H>());
    }
    /// The handler of the command, or nullptr.
    const CommandHandler* find(std::string_view command) const;

private:
    std::map<std::string, std::unique_ptr<CommandHandler>, std::less<>> handlers_;
};

/// Every command that the practice server answers.
void registerCommands(CommandTable& table);

} // namespace practice

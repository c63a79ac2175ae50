/*
 * Hands out the account set on the context, and throws std::logic_error when none was set.
 */
#include "tools/server/CommandHandler.h"

#include <stdexcept>

namespace practice {

const Account& CommandContext::account() const {
    if (!account_)
        throw std::logic_error("the command " + request_.command + " asked for an account it does not need");
    return *account_;
}

} // namespace practice

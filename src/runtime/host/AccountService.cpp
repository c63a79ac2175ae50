/*
 * Holds the destructor behind deleting an implementation through the AccountService interface.
 */
#include "runtime/host/AccountService.h"

namespace rt {

AccountService::~AccountService() = default;

} // namespace rt

/*
 * Defines the virtual destructor of the secret store interface out of line.
 */
#include "runtime/store/SecretStore.h"

namespace rt {

SecretStore::~SecretStore() = default;

} // namespace rt

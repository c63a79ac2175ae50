#pragma once
// What every platform adapter offers: it is set up once it is chosen, and it signs the player in
// by the platform's own means.

#include "runtime/core/Object.h"

namespace game {

class IPlatform : public rt::Object {
public:
    /// Throws when what the adapter needs is not there.
    virtual void init() = 0;
    virtual void login() = 0;
};

} // namespace game

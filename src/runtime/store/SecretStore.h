#pragma once
// Where a device keeps a secret between runs (the password of the last sign-in), apart from the
// plain storage. Answers come in a later turn, never inside the call. A store that cannot keep
// secrets forgets them quietly: load answers nothing and save does nothing.

#include <optional>
#include <string>

#include "runtime/core/Callback.h"

namespace rt {

class SecretStore {
public:
    using OnLoad = Callback<void(std::optional<std::string>)>;

    virtual ~SecretStore();

    /// Answers the secret kept under the key, or nothing, in a later turn.
    virtual void load(const std::string& key, OnLoad done) = 0;
    /// Keeps the secret under the key, replacing any other.
    virtual void save(const std::string& key, const std::string& secret) = 0;
    virtual void erase(const std::string& key) = 0;
};

} // namespace rt

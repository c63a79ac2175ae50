#pragma once
// Passwords as the store keeps them: an Argon2id hash with its own salt and costs, in the text
// form that names them, so that a password is never kept or compared in the clear.

#include <string>
#include <string_view>

namespace practice {

class PasswordHash {
public:
    /// A new hash of the password, with a fresh salt.
    static std::string make(std::string_view password);
    /// Whether the password is the one that the hash was made of.
    static bool matches(std::string_view hash, std::string_view password);
};

} // namespace practice

/*
 * Makes and checks Argon2id password hashes through libsodium, starting the library before either
 * operation.
 */
#include "tools/server/PasswordHash.h"

#include <stdexcept>

#include <sodium.h>

namespace practice {
namespace {

void initialiseOnce() {
    // sodium_init gives 0 at first and 1 if already started, so only a negative result is a
    // failure. The static keeps that result, so a failed start makes later calls throw too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("the password library cannot start");
}

} // namespace

std::string PasswordHash::make(std::string_view password) {
    initialiseOnce();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash;
}

bool PasswordHash::matches(std::string_view hash, std::string_view password) {
    initialiseOnce();
    // The library reads a terminated text of at most its own length.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    // A string_view need not end in a zero, which the verifier needs, hence the copy.
    std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

} // namespace practice

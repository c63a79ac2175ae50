#pragma once
// The states that the practice server answers with. The client shows each through its row of the
// server-response-state table, so every state here needs such a row in the content.

namespace practice {

struct ServerState {
    static constexpr int success = 0;
    static constexpr int unknownCommand = 1;
    static constexpr int wrongPassword = 2;
    /// The packet is readable but the call in it is not a request that the server understands.
    static constexpr int unreadableRequest = 4;
    /// The request's token is bound to no account: the sign-in is no longer valid.
    static constexpr int signInInvalid = -1026;
};

} // namespace practice

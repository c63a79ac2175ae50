#pragma once
// The account service of the store channel through which the game was installed: the channel's
// own sign-in screen, its sign-out, its exit confirmation, and the report of the role that plays.
// A device that has one hands it out through Host::accountService(); the desktop has none. Its
// results come back as callbacks on the game's thread, between frames, never inside the call that
// asked for them.

#include <string>

#include "runtime/core/Callback.h"

namespace rt {

/// The channel user that a successful sign-in delivers.
struct ChannelUser {
    /// The service's own id of the user.
    std::string userId;
    std::string userName;
    /// The sign-in token, which the game server checks with the channel.
    std::string token;
    std::string channelId;
    /// The user's id within the channel.
    std::string channelUserId;
    /// The product the user signed in for; the game does not use it.
    std::string productCode;
};

/// Where the outcomes of sign-in and sign-out go.
struct AccountListener {
    Callback<void(const ChannelUser&)> signedIn;
    Callback<void(const std::string& reason)> signInFailed;
    Callback<void()> signedOut;
};

/// Where the outcome of an exit request goes: the player confirmed leaving, or the channel has no
/// exit of its own and the game goes on.
struct ExitListener {
    Callback<void()> confirmed;
    Callback<void()> noChannelExit;
};

class AccountService {
public:
    virtual ~AccountService();

    virtual void initialise() = 0;
    /// Replaces the listener of the account callbacks.
    virtual void setAccountListener(AccountListener listener) = 0;
    /// Shows the channel's sign-in; later one of the three account callbacks.
    virtual void signIn() = 0;
    /// Signs the channel user out; later the sign-out callback.
    virtual void signOut() = 0;
    /// Shows the channel's exit confirmation, if it has one.
    virtual void exit(ExitListener listener) = 0;
    /// The role that plays, as a JSON text; nothing comes back.
    virtual void reportRole(const std::string& json) = 0;
};

} // namespace rt

#pragma once

// Signing in takes two steps: a provider vouches for an account with a token, and the cloud exchanges that token for
// a user. Tokens and nonces are secrets: never log one.

#include "engine/base/Callback.h"
#include "engine/reactive/Signal.h"

#include <optional>
#include <string>
#include <vector>

/// Nothing when the sign-in failed or was cancelled.
using OnToken = Callback<const std::optional<std::string>&>;

/// A provider that every machine can reach.
class WebAccounts {
public:
    struct Configuration {
        std::string webClientId;
        bool requestEmail = false;
        bool requestIdToken = false;
    };

    virtual ~WebAccounts() = default;

    virtual void SignIn(const Configuration& configuration, OnToken onIdToken) = 0;
    /// Shows nothing, and succeeds only for an account that has signed in before.
    virtual void SignInSilently(const Configuration& configuration, OnToken onIdToken) = 0;
};

/// The provider that is built into some phones. It hands its answers over in `Update`.
class PhoneAccounts {
public:
    struct Credential {
        std::string user;
        std::string identityToken;
        std::string authorizationCode;
    };
    enum class State { Authorized, Transferred, Revoked, NotFound };
    using OnCredential = Callback<const std::optional<Credential>&>;

    virtual ~PhoneAccounts() = default;

    virtual void Update() = 0;
    /// Asks the player, for the full name and the e-mail too.
    virtual void Login(const std::string& hashedNonce, OnCredential onCredential) = 0;
    virtual void QuickLogin(const std::string& hashedNonce, OnCredential onCredential) = 0;
    /// Nothing is an error.
    virtual void GetCredentialState(const std::string& user, Callback<std::optional<State>> onState) = 0;

    Signal<> OnRevoked;
};

/// A social network, which is also a provider.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `onGameShown` hears when the network's own screens cover the game and when they have gone.
    virtual void Initialize(Callback<> onEnded, Callback<bool> onGameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, OnToken onAccessToken) = 0;
};

struct CloudUser {
    std::string UserId;
};

/// Knows who is signed in to the cloud, also after a relaunch.
class CloudAuth {
public:
    enum class Provider { None, Web, Social, Phone };
    struct Credential {
        Provider provider = Provider::None;
        std::string token;
        std::string rawNonce;
        std::string accessToken;
    };

    virtual ~CloudAuth() = default;

    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignIn(const Credential& credential, Callback<const std::optional<CloudUser>&> onUser) = 0;
    virtual void SignOut() = 0;
};

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/machine/services/Accounts.h"

/// Signs the player in to the cloud, where the user's id names the saved copy.
class KsPlatformLoginProp : public Mortal {
public:
    /// Stored by name in the preferences.
    enum class LoginPlatformType { None, Google, Facebook, Apple };
    friend ENUM_NAMES(LoginPlatformType, None, Google, Facebook, Apple)

    /// Nothing when the sign-in failed or was cancelled.
    using OnUser = Callback<const std::optional<CloudUser>&>;

    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* LoginPlatformKey = "LoginPlatform";

    /// Takes over the user that the cloud remembers, and signs in again silently with the provider last used.
    void InitPlatformLogin();
    void Update();
    /// Asks the player. Every type but `None` calls back, also where its provider is missing.
    void Login(LoginPlatformType type, const OnUser& callback);
    /// Also stops the next start from signing in: whoever plays on after a sign-out would otherwise find the game
    /// signed in to the last player's cloud copy, and overwrite it with the next upload.
    void Logout();

    /// A raw nonce. Throws `std::invalid_argument` for a length below 1.
    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

    /// Nothing while nobody is signed in.
    std::optional<CloudUser> fUser;

private:
    void SignInSilently(LoginPlatformType type);
    void CheckPhoneAccount();
    void LoginWithWeb(const OnUser& callback);
    void LoginWithPhone(const OnUser& callback);
    void LoginWithSocial(const OnUser& callback);
    /// What to do with a provider's answer: exchange its token, or report that there is none.
    OnToken Exchange(LoginPlatformType type, const OnUser& callback);
    void ExchangePhoneCredential(const PhoneAccounts::Credential& credential, const std::string& rawNonce,
                                 const OnUser& callback);
    /// `args` is the provider's token; the phone's is followed by the raw nonce and the authorization code.
    void SignInFirebase(LoginPlatformType type, const OnUser& callback, const std::vector<std::string>& args);
    void HandleSignInWithUser(const std::optional<CloudUser>& result, const OnUser& callback);

    WebAccounts::Configuration configuration;
    /// Owns the sign-ins under way, so that none of them undoes a sign-out.
    Lifetime signingIn;
};

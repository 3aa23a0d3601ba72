/*
 * Obtains a token from one of three account providers, exchanges it for a cloud user and keeps
 * that user in `fUser`. The silent sign-in at the start and the one the player asks for use
 * different provider calls but meet in `SignInFirebase` and `HandleSignInWithUser`. Sign-in
 * answers are bound to `signingIn`, which `Logout` renews to drop those still under way. The
 * preferences carry the provider and the phone account's id over to the next start.
 */
#include "game/services/KsPlatformLoginProp.h"

#include "engine/Engine.h"
#include "engine/base/Encoding.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/machine/Preferences.h"
#include "engine/machine/services/Accounts.h"
#include "engine/machine/services/OutsideServices.h"
#include "game/core/GameRoot.h"
#include "game/services/PluginSystem.h"

#include <random>

namespace {

constexpr int NonceLength = 32;
constexpr std::string_view NonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

Preferences& Prefs() {
    return Engine::Current().Prefs();
}

} // namespace

void KsPlatformLoginProp::InitPlatformLogin() {
    if (const auto phone = Services().phoneAccounts)
        phone->OnRevoked.Subscribe(this, [] { Prefs().DeleteKey(AppleUserIdKey); });
    // Filled in before the silent sign-in below, which hands it to the web provider.
    configuration = {.webClientId = DeploymentSetting("web_client_id"), .requestEmail = true, .requestIdToken = true};

    if (const auto stored = ParseEnum<LoginPlatformType>(Prefs().GetString(LoginPlatformKey)))
        SignInSilently(*stored);
    // This user stands until a silent sign-in gets its answer from the cloud, which then replaces
    // it.
    fUser = Services().auth.CurrentUser();
}

void KsPlatformLoginProp::Update() {
    if (const auto phone = Services().phoneAccounts)
        phone->Update();
}

void KsPlatformLoginProp::SignInSilently(LoginPlatformType type) {
    switch (type) {
    case LoginPlatformType::Google: return Services().webAccounts.SignInSilently(configuration, Exchange(type, {}));
    case LoginPlatformType::Facebook: return LoginWithSocial({});
    case LoginPlatformType::Apple: return CheckPhoneAccount();
    case LoginPlatformType::None: return;
    }
}

// With a stored account id this merely asks whether the account is still valid and signs nobody
// in. Without one it tries a quick login.
void KsPlatformLoginProp::CheckPhoneAccount() {
    const auto phone = Services().phoneAccounts;
    if (!phone)
        return;
    if (Prefs().HasKey(AppleUserIdKey)) {
        const auto onState = [](std::optional<PhoneAccounts::State> state) {
            // An empty state equals neither value, so a query that gave no answer leaves the id in
            // place.
            if (state == PhoneAccounts::State::Revoked || state == PhoneAccounts::State::NotFound)
                Prefs().DeleteKey(AppleUserIdKey);
        };
        return phone->GetCredentialState(Prefs().GetString(AppleUserIdKey), {this, onState});
    }
    // The provider is given the hash, and the cloud later gets the raw nonce to compare with the
    // hash inside the token. The lambda therefore has to carry the raw nonce until the answer
    // comes.
    const std::string rawNonce = GenerateRandomString(NonceLength);
    const auto onCredential = [this, rawNonce](const std::optional<PhoneAccounts::Credential>& credential) {
        if (credential)
            ExchangePhoneCredential(*credential, rawNonce, {});
    };
    phone->QuickLogin(GenerateSHA256NonceFromRawNonce(rawNonce), {signingIn, onCredential});
}

void KsPlatformLoginProp::Login(LoginPlatformType type, const OnUser& callback) {
    switch (type) {
    case LoginPlatformType::Google: return LoginWithWeb(callback);
    case LoginPlatformType::Facebook: return LoginWithSocial(callback);
    case LoginPlatformType::Apple: return LoginWithPhone(callback);
    case LoginPlatformType::None: return;
    }
}

void KsPlatformLoginProp::LoginWithWeb(const OnUser& callback) {
    const auto onToken = [this, callback](const std::optional<std::string>& token) {
        // The provider is remembered once it has given a token, before the cloud has accepted it.
        // A cancelled login leaves the earlier choice untouched.
        if (token)
            Prefs().SetString(LoginPlatformKey, NameOf(LoginPlatformType::Google));
        // `Exchange` builds the handler, which is run on the spot; it also answers the caller when
        // there is no token.
        Exchange(LoginPlatformType::Google, callback)(token);
    };
    Services().webAccounts.SignIn(configuration, {signingIn, onToken});
}

void KsPlatformLoginProp::LoginWithPhone(const OnUser& callback) {
    const auto phone = Services().phoneAccounts;
    if (!phone)
        return callback(std::nullopt);
    const std::string rawNonce = GenerateRandomString(NonceLength);
    const auto onCredential = [this, rawNonce, callback](const std::optional<PhoneAccounts::Credential>& credential) {
        if (!credential)
            return callback(std::nullopt);
        Prefs().SetString(LoginPlatformKey, NameOf(LoginPlatformType::Apple));
        ExchangePhoneCredential(*credential, rawNonce, callback);
    };
    phone->Login(GenerateSHA256NonceFromRawNonce(rawNonce), {signingIn, onCredential});
}

void KsPlatformLoginProp::LoginWithSocial(const OnUser& callback) {
    // Until the plugin is set up the caller is told of a failure at once, without a prompt for the
    // player.
    if (!GameRoot::Instance().PluginSystem->IsInitFacebook)
        return callback(std::nullopt);
    Services().social.LogIn({"public_profile", "email"}, Exchange(LoginPlatformType::Facebook, callback));
}

OnToken KsPlatformLoginProp::Exchange(LoginPlatformType type, const OnUser& callback) {
    const auto onToken = [this, type, callback](const std::optional<std::string>& token) {
        if (token)
            SignInFirebase(type, callback, {*token});
        else
            callback(std::nullopt);
    };
    // Bound to `signingIn` rather than to this object, so that an answer arriving after `Logout`
    // is dropped.
    return {signingIn, onToken};
}

void KsPlatformLoginProp::ExchangePhoneCredential(const PhoneAccounts::Credential& credential,
                                                  const std::string& rawNonce, const OnUser& callback) {
    // From now on `CheckPhoneAccount` finds an id and checks its state instead of trying a quick
    // login.
    Prefs().SetString(AppleUserIdKey, credential.user);
    SignInFirebase(LoginPlatformType::Apple, callback,
                   {credential.identityToken, rawNonce, credential.authorizationCode});
}

void KsPlatformLoginProp::SignInFirebase(LoginPlatformType type, const OnUser& callback,
                                         const std::vector<std::string>& args) {
    using Provider = CloudAuth::Provider;
    // Stays default-constructed for `None`. The `at` calls throw `std::out_of_range` when `args`
    // is too short: Google and Facebook need one entry, Apple three, in the order token, raw
    // nonce, authorization code.
    CloudAuth::Credential credential;
    switch (type) {
    case LoginPlatformType::Google: credential = {Provider::Web, args.at(0)}; break;
    case LoginPlatformType::Facebook: credential = {Provider::Social, args.at(0)}; break;
    case LoginPlatformType::Apple: credential = {Provider::Phone, args.at(0), args.at(1), args.at(2)}; break;
    case LoginPlatformType::None: break;
    }
    const auto onUser = [this, callback](const std::optional<CloudUser>& user) {
        HandleSignInWithUser(user, callback);
    };
    Services().auth.SignIn(credential, {signingIn, onUser});
}

void KsPlatformLoginProp::HandleSignInWithUser(const std::optional<CloudUser>& result, const OnUser& callback) {
    // Set before the callback runs, so that the callback can already use the new user. A failed
    // exchange also clears whoever was signed in before.
    fUser = result;
    callback(result);
}

void KsPlatformLoginProp::Logout() {
    // Comes first, so that no sign-in under way can set `fUser` again after it is cleared. The
    // stored phone account id is kept; only the provider is forgotten.
    signingIn.Renew();
    Services().auth.SignOut();
    fUser.reset();
    Prefs().DeleteKey(LoginPlatformKey);
}

std::string KsPlatformLoginProp::GenerateRandomString(int length) {
    if (length < 1)
        throw std::invalid_argument("Expected nonce to have positive length");
    // The game's dice are seeded, so they would be no secret.
    std::random_device entropy;
    std::string nonce;
    // Bytes beyond the alphabet are drawn again, not wrapped round, so that every letter stays
    // equally likely whatever the alphabet's length. Byte 10 gives "A"; byte 200 adds nothing and
    // the loop goes on.
    while (Count(nonce) < length)
        if (const auto byte = static_cast<uint8_t>(entropy()); byte < NonceAlphabet.size())
            nonce += NonceAlphabet[byte];
    return nonce;
}

std::string KsPlatformLoginProp::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return Sha256Hex(rawNonce);
}

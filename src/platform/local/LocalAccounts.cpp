/*
 * Plays the sign-in providers and the cloud's session with one account name, kept in small files
 * of the data folder. A provider hands out that name as its token, either after asking the player
 * through the presenter or quietly when the agreement is already on file. `LocalAuth` then accepts
 * a credential whose token equals the name and writes the session file, which is what
 * `CurrentUser` reads. Agreement and session are separate files, so signing out leaves the
 * agreement in place.
 */
#include "platform/local/LocalAccounts.h"

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/machine/Device.h"
#include "engine/machine/FileSystem.h"
#include "engine/machine/services/Accounts.h"
#include "engine/machine/services/StandInPresenter.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <utility>

namespace {

/// Each holds the account's name.
constexpr const char* AgreedFile = "services/agreed-account";
constexpr const char* SessionFile = "services/signed-in-account";
/// The name that this data folder made for itself, when the settings name none.
constexpr const char* OwnAccountFile = "services/own-account";

/// Letters and digits that no one misreads over the phone: no 0 and o, no 1, i and l.
constexpr std::string_view Readable = "23456789abcdefghjkmnpqrstuvwxyz";
constexpr size_t GroupLength = 4;
constexpr size_t Groups = 3;
constexpr size_t LongestName = 64;

// Accepts 1 to 64 characters. The cast matters because isalnum is undefined for negative values,
// which a plain char can hold for bytes above 127.
bool IsAccountName(std::string_view name) {
    return !name.empty() && name.size() <= LongestName && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

/// "k2mq-8x7v-n5zt": the chance that two players share one is about one in 10^17.
std::string NewAccountName() {
    std::random_device entropy;
    std::uniform_int_distribution<size_t> pick(0, Readable.size() - 1);
    std::string name;
    for (size_t group = 0; group < Groups; ++group) {
        if (group > 0)
            name += '-';
        for (size_t i = 0; i < GroupLength; ++i)
            name += Readable[pick(entropy)];
    }
    return name;
}

} // namespace

// The setting comes first, then the name on file, and only then a new one, which is written for
// later calls. Nothing is cached here, so a changed setting takes effect at the next call.
std::string LocalProvider::Account() const {
    std::string named = here.device.Setting("local_account");
    if (IsAccountName(named))
        return named;
    // The exchange stores the refused text and yields the one before it, so "a b" is warned about
    // at the first call and passed over in silence until the setting changes.
    if (!named.empty() && named != std::exchange(refusedSetting, named))
        Log::Warning("the local_account setting \"{}\" is no account name, which is made of letters, digits, - and _, "
                     "so the data folder's own is used",
                     named);
    if (const std::optional<std::string> own = here.files.Read(OwnAccountFile)) {
        if (IsAccountName(*own))
            return *own;
        Log::Warning("{} holds no account name, and another is made", OwnAccountFile);
    }
    std::string made = NewAccountName();
    if (!here.files.Replace(OwnAccountFile, made))
        Log::Warning("{} cannot be written, so the account's name lasts only until the game closes", OwnAccountFile);
    return made;
}

// The file must hold the present account's name, not merely exist. A missing file compares
// unequal, and a change of account calls for a new agreement.
bool LocalProvider::HasAgreed() const {
    return here.files.Read(AgreedFile) == Account();
}

void LocalProvider::AskPlayer(OnToken onToken) const {
    Later([=, this] {
        const Ref<StandInPresenter> presenter = Presenter();
        if (!presenter)
            return onToken(std::nullopt);
        // A yes counts only once it is on file: when the agreement cannot be written, the caller
        // gets no token, just as for a no.
        const auto onAnswer = [=, this](bool agreed) {
            onToken(agreed && here.files.Replace(AgreedFile, Account()) ? std::optional(Account()) : std::nullopt);
        };
        presenter->ConfirmSignIn(Account(), {Life(), onAnswer});
    });
}

void LocalProvider::AskQuietly(OnToken onToken) const {
    // Failure and agreement are looked up when the delayed call runs, not when it is requested.
    Later([=, this] { onToken(!IsFailing() && HasAgreed() ? std::optional(Account()) : std::nullopt); });
}

void LocalPhoneAccounts::Login(const std::string& /*hashedNonce*/, OnCredential onCredential) {
    AskPlayer(InNextUpdate(std::move(onCredential)));
}

void LocalPhoneAccounts::QuickLogin(const std::string& /*hashedNonce*/, OnCredential onCredential) {
    AskQuietly(InNextUpdate(std::move(onCredential)));
}

// The state is settled at the time of the call, but whether the service fails is asked later. A
// foreign user is NotFound whatever was agreed; the account's own name without an agreement is
// Revoked. The answer waits in `answers` until `Update` runs it.
void LocalPhoneAccounts::GetCredentialState(const std::string& user, Callback<std::optional<State>> onState) {
    const State state = user != Account() ? State::NotFound : HasAgreed() ? State::Authorized : State::Revoked;
    Later([=, this] { answers += [=, this] { onState(IsFailing() ? std::nullopt : std::optional(state)); }; });
}

// Wraps a credential callback as a token callback. The token's arrival only queues the answer, so
// `onCredential` is not called before `Update`, and the one name fills all three fields of the
// credential.
OnToken LocalPhoneAccounts::InNextUpdate(OnCredential onCredential) {
    return [=, this](const std::optional<std::string>& token) {
        answers += [=] { onCredential(token ? std::optional(Credential{*token, *token, *token}) : std::nullopt); };
    };
}

// `onEnded` is called after a failure too, so the caller has to look at `IsInitialized` to learn
// the outcome.
void LocalSocialNetwork::Initialize(Callback<> onEnded, Callback<bool> /*onGameShown*/) {
    Later([=, this] {
        initialized = !IsFailing();
        onEnded();
    });
}

// The player is asked only while no agreement for this account is on file; later logins go through
// without a question.
void LocalSocialNetwork::LogIn(const std::vector<std::string>& /*readPermissions*/, OnToken onAccessToken) {
    if (HasAgreed())
        AskQuietly(std::move(onAccessToken));
    else
        AskPlayer(std::move(onAccessToken));
}

// Read from the file each time, so a session outlasts a restart of the game.
std::optional<CloudUser> LocalAuth::CurrentUser() const {
    const std::optional<std::string> account = here.files.Read(SessionFile);
    return account ? std::optional(CloudUser{*account}) : std::nullopt;
}

// The checks run from left to right, so a refused credential writes nothing, and a session that
// already names the account is not written again. The file is in place before `onUser` is called.
// The user is read back at that later moment, so a `SignOut` in between yields none.
void LocalAuth::SignIn(const Credential& credential, Callback<const std::optional<CloudUser>&> onUser) {
    const bool accepted = !IsFailing() && credential.provider != Provider::None && credential.token == Account() &&
                          (here.files.Read(SessionFile) == Account() || here.files.Replace(SessionFile, Account()));
    Later([=, this] { onUser(accepted ? CurrentUser() : std::nullopt); });
}

void LocalAuth::SignOut() {
    if (here.files.Exists(SessionFile) && !here.files.Remove(SessionFile))
        Log::Warning("{} cannot be removed", SessionFile);
}

#pragma once

// There is one local account, named by the setting "local_account". Every provider vouches for it once the player has
// agreed, and its name is both the token and the user id: nothing here is a secret or protects anything.

#include "engine/base/Callback.h"
#include "engine/machine/services/Accounts.h"
#include "platform/local/ServiceFaults.h"
#include "platform/local/StandIn.h"

/// Base of the providers.
class LocalProvider : public StandIn {
protected:
    explicit LocalProvider(const Locality& locality) : StandIn(locality, Service::signin) {}

    void AskPlayer(OnToken onToken) const;
    /// Succeeds when the player has agreed before.
    void AskQuietly(OnToken onToken) const;
    std::string Account() const;
    bool HasAgreed() const;

private:
    /// The last setting that named no account, which is told of once.
    mutable std::string refusedSetting;
};

class LocalWebAccounts : public WebAccounts, private LocalProvider {
public:
    explicit LocalWebAccounts(const Locality& locality) : LocalProvider(locality) {}

    void SignIn(const Configuration& /*configuration*/, OnToken onIdToken) override { AskPlayer(onIdToken); }
    void SignInSilently(const Configuration& /*configuration*/, OnToken onIdToken) override { AskQuietly(onIdToken); }
};

class LocalPhoneAccounts : public PhoneAccounts, private LocalProvider {
public:
    explicit LocalPhoneAccounts(const Locality& locality) : LocalProvider(locality) {}

    void Update() override { answers.RunOnce(); }
    void Login(const std::string& /*hashedNonce*/, OnCredential onCredential) override;
    void QuickLogin(const std::string& /*hashedNonce*/, OnCredential onCredential) override;
    void GetCredentialState(const std::string& user, Callback<std::optional<State>> onState) override;

private:
    OnToken InNextUpdate(OnCredential onCredential);

    Callback<> answers;
};

class LocalSocialNetwork : public SocialNetwork, private LocalProvider {
public:
    explicit LocalSocialNetwork(const Locality& locality) : LocalProvider(locality) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(Callback<> onEnded, Callback<bool> onGameShown) override;
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>& readPermissions, OnToken onAccessToken) override;

private:
    bool initialized = false;
};

class LocalAuth : public CloudAuth, private LocalProvider {
public:
    explicit LocalAuth(const Locality& locality) : LocalProvider(locality) {}

    std::optional<CloudUser> CurrentUser() const override;
    void SignIn(const Credential& credential, Callback<const std::optional<CloudUser>&> onUser) override;
    void SignOut() override;
};

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/services/KsPlatformLoginProp.h"
#include "game/ui/UIBase.h"

/// Signs the player in, and saves the game to the cloud or brings it back from there.
class PopupDataSave : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupDataSave"};

    /// Until the popup is hidden, a sign-in uploads at once and closes it.
    void SetAutoSave(bool value) { autoSave = value; }

    void OnShowBefore() override;
    void OnHideAfter() override;

    /// Percent-encodes a part of a link; a space becomes "%20".
    static std::string EscapeURL(std::string_view url);

private:
    /// What differs between saving and loading.
    struct Transfer {
        Ref<Button> button;
        /// `Localize` keys; the question takes the copy's date.
        std::string_view question;
        std::string_view failure;
        Callback<> withoutCopy;
        Callback<> onConfirmed;
    };

    void OnCreate() override;
    void ShowAccount() const;
    void SignIn(KsPlatformLoginProp::LoginPlatformType type, const Ref<Button>& button);
    void OnClickGoogleLogin();
    void OnClickAppleLogin();
    void OnClickLogout();
    void OnClickSave();
    void OnClickLoad();
    static void OnClickMailSend();
    static void Begin(const Transfer& transfer);
    static void Confirm(const Transfer& transfer, DateTime saveDate);

    bool autoSave = false;

    Ref<Node> LoginRoot;
    Ref<Node> UserInfoRoot;
    Ref<Button> GoogleLoginBtn;
    Ref<Button> AppleLoginBtn;
    Ref<Text> UserInfoText;
    Ref<Button> MailSendBtn;
    Ref<Button> SaveBtn;
    Ref<Button> LoadBtn;
    Ref<Button> LogOutBtn;
    TEMPLATE_FIELDS(LoginRoot, UserInfoRoot, GoogleLoginBtn, AppleLoginBtn, UserInfoText, MailSendBtn, SaveBtn, LoadBtn,
                    LogOutBtn)
};

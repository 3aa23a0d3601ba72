/*
 * Runs the account and cloud save popup. Saving and loading share one path: Begin saves locally
 * and asks the cloud for the date of its copy, Confirm shows that date to the player, and the
 * Transfer's callbacks do the work that differs. The waiting curtain is raised before each cloud
 * request and lowered in its answer. Signing in and out only switches which half of the popup
 * shows, unless autoSave is set, when a sign-in also uploads and closes it.
 */
#include "game/services/screens/PopupDataSave.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/machine/Device.h"
#include "engine/machine/services/Accounts.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/core/Version.h"
#include "game/services/CloudRestore.h"
#include "game/services/KsFirebaseDataProp.h"
#include "game/services/PluginSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>
#include <optional>

REGISTER_COMPONENT(PopupDataSave)

namespace {

using LoginPlatformType = KsPlatformLoginProp::LoginPlatformType;
using Download = KsFirebaseDataProp::Download;

constexpr std::string_view ProductName = "Lumpets";
/// Lets the question leave the screen before the outcome takes its place.
constexpr float AfterQuestionSeconds = 0.5f;

KsPlatformLoginProp& Account() {
    return *GameRoot::Instance().PluginSystem->LoginProp;
}

KsFirebaseDataProp& Cloud() {
    return *GameRoot::Instance().PluginSystem->DataProp;
}

/// The two halves of a plain mail address, or nothing for any other text. A link is built from these only, so that a
/// setting cannot add a header, an attachment or another recipient to the mail.
std::optional<std::pair<std::string_view, std::string_view>> MailAddress(std::string_view text) {
    constexpr std::string_view LocalMarks = "!#$%&'*+/=?^_`{|}~.-";
    // The split is at the first at sign. A second one lands in the domain, where isDomain rejects
    // it.
    const size_t at = text.find('@');
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const auto isLocal = [&](unsigned char letter) {
        return std::isalnum(letter) || LocalMarks.find(static_cast<char>(letter)) != std::string_view::npos;
    };
    // Dots may only separate non-empty pieces: "a.b" passes, while ".a", "a." and "a..b" fail.
    const auto isDotted = [](std::string_view part) {
        return !part.empty() && !part.starts_with('.') && !part.ends_with('.') && part.find("..") == part.npos;
    };
    const auto isDomain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '.'; };
    // Besides the length limits and allowed letters, no piece of the domain may begin or end with
    // a hyphen: "my-site.org" passes, "my-.org" and "-my.org" do not.
    const bool sound = local.size() <= 64 && domain.size() <= 253 && isDotted(local) && isDotted(domain) &&
                       std::ranges::all_of(local, isLocal) && std::ranges::all_of(domain, isDomain) &&
                       domain.find(".-") == domain.npos && domain.find("-.") == domain.npos &&
                       !domain.starts_with('-') && !domain.ends_with('-');
    if (!sound)
        return std::nullopt;
    return std::pair{local, domain};
}

void SetWaiting(bool waiting) {
    Loading& curtain = *GameRoot::Instance().Loading;
    if (waiting)
        curtain.Show(false);
    else
        curtain.Hide(true);
}

void Tell(std::string_view key) {
    PopupMessage::Tell(Tr("str_data_title"), Tr(key));
}

// Serves both as the direct save when the cloud has no copy and as the confirmed overwrite. It
// raises the curtain itself because in the first case Begin has already lowered it.
void Upload() {
    SetWaiting(true);
    Cloud().UpLoadData([](bool written) {
        SetWaiting(false);
        Tell(written ? "str_data_save_complete" : "str_data_save_failed");
    });
}

void AnnounceRestart() {
    const auto fill = [](const Ref<PopupMessage>& popup) {
        popup->Show(Tr("str_data_title"), Tr("str_data_load_complete"));
        popup->HideCloseButton();
    };
    // However it is closed: whatever was played from here on would be lost to the copy at the next start.
    Screens().OpenUI<PopupMessage>(&Screens(), fill, &RestartOnRestoredData);
}

// Relies on Confirm having raised the curtain, and lowers it for every outcome. Only Done leads to
// a restart; the others leave the player in the running game with a message.
void DownloadAndRestore() {
    Cloud().DownLoadData([](Download outcome) {
        SetWaiting(false);
        switch (outcome) {
        case Download::Done: return AnnounceRestart();
        case Download::NoCopy: return Tell("str_data_no_data");
        case Download::Damaged: return Tell("str_data_load_damaged");
        case Download::Failed: return Tell("str_data_load_failed");
        }
    });
}

} // namespace

void PopupDataSave::OnCreate() {
    UIBase::OnCreate();
    GoogleLoginBtn->OnClick.Subscribe(this, [this] { OnClickGoogleLogin(); });
    AppleLoginBtn->OnClick.Subscribe(this, [this] { OnClickAppleLogin(); });
    MailSendBtn->OnClick.Subscribe(this, &OnClickMailSend);
    SaveBtn->OnClick.Subscribe(this, [this] { OnClickSave(); });
    LoadBtn->OnClick.Subscribe(this, [this] { OnClickLoad(); });
    LogOutBtn->OnClick.Subscribe(this, [this] { OnClickLogout(); });
}

void PopupDataSave::OnShowBefore() {
    UIBase::OnShowBefore();
    ShowAccount();
}

void PopupDataSave::OnHideAfter() {
    // Cleared on hiding, so a later opening does not upload unless SetAutoSave is called again.
    autoSave = false;
    UIBase::OnHideAfter();
}

void PopupDataSave::ShowAccount() const {
    const std::optional<CloudUser>& user = Account().fUser;
    LoginRoot->SetActive(!user);
    // The Apple button appears only where the machine provides phone accounts.
    AppleLoginBtn->SetActive(static_cast<bool>(Services().phoneAccounts));
    UserInfoRoot->SetActive(user.has_value());
    if (user)
        UserInfoText->SetText("User ID : " + user->UserId);
}

void PopupDataSave::SignIn(LoginPlatformType type, const Ref<Button>& button) {
    // Disabled until the answer comes, so that a second tap cannot start another sign-in. A failed
    // or cancelled one enables it again and leaves the popup as it was.
    button->SetInteractable(false);
    const auto onUser = [this, button](const std::optional<CloudUser>& user) {
        button->SetInteractable(true);
        if (!user)
            return;
        ShowAccount();
        if (autoSave) {
            // No callback is passed, so the player gets no message about this upload, and the
            // popup closes without waiting for it.
            Cloud().UpLoadData();
            Hide();
        }
    };
    Account().Login(type, {this, onUser});
}

void PopupDataSave::OnClickGoogleLogin() {
    SignIn(LoginPlatformType::Google, GoogleLoginBtn);
}

void PopupDataSave::OnClickAppleLogin() {
    SignIn(LoginPlatformType::Apple, AppleLoginBtn);
}

void PopupDataSave::OnClickLogout() {
    Account().Logout();
    ShowAccount();
}

void PopupDataSave::OnClickSave() {
    // Upload is given twice: it runs at once when the cloud has no copy to overwrite, and after
    // the question when it has.
    Begin({SaveBtn, "str_data_save_confirm", "str_data_save_failed", &Upload, &Upload});
}

void PopupDataSave::OnClickLoad() {
    // Without a copy there is nothing to ask, so the player is told directly.
    Begin({LoadBtn, "str_data_load_confirm", "str_data_load_failed", [] { Tell("str_data_no_data"); },
           &DownloadAndRestore});
}

void PopupDataSave::Begin(const Transfer& transfer) {
    SetWaiting(true);
    transfer.button->SetInteractable(false);
    // Brings the local save up to date before the cloud is asked.
    UserData().Save(true);

    // The transfer is captured by value, since the caller's temporary is gone when the answer
    // comes.
    Cloud().GetSaveDate([transfer](std::optional<int64_t> saveDate) {
        SetWaiting(false);
        // The button goes with the popup. If it is gone the transfer ends here, with the curtain
        // already lowered.
        if (!transfer.button)
            return;
        // From here on a message or the spinner lies over it.
        transfer.button->SetInteractable(true);
        // No value means that the request failed, and zero or less means that the cloud holds no
        // copy. Only a positive date leads to the question.
        if (!saveDate)
            Tell(transfer.failure);
        else if (*saveDate <= 0)
            transfer.withoutCopy();
        else
            Confirm(transfer, DateTime(*saveDate));
    });
}

void PopupDataSave::Confirm(const Transfer& transfer, DateTime saveDate) {
    PopupMessage::Ask(transfer.button, Tr("str_data_title"), Tr(transfer.question, saveDate.ToString()), [transfer] {
        // Runs only on agreement. The curtain covers the short delay and stays up until
        // onConfirmed's own answer lowers it.
        SetWaiting(true);
        GameRoot::Instance().WaitTimeAndCallback(AfterQuestionSeconds, transfer.onConfirmed);
    });
}

void PopupDataSave::OnClickMailSend() {
    Device& device = Engine::Current().GetDevice();
    const std::optional<CloudUser>& user = Account().fUser;
    const std::string body =
        fmt::format("Please Insert Message\n\n\n\n________User ID : {}\n\nGame Version : {}"
                    "\n\nDevice Model : {}\n\nDevice OS : {}\n\n________",
                    user ? user->UserId : "", GameVersion(), device.Model(), device.OperatingSystem());
    const std::string setting = DeploymentSetting("support_mail");
    const auto address = MailAddress(setting);
    // A setting that fails the check opens no link and shows no message; only the log tells of it.
    if (!address) {
        Log::Warning("the support_mail setting \"{}\" is not a mail address", setting);
        return;
    }
    // Each part is escaped on its own, so the link's separators stay intact while a mark such as
    // "&" in the body becomes "%26" and cannot start a new field.
    device.OpenLink(fmt::format("mailto:{}@{}?subject={}&body={}", EscapeURL(address->first),
                                EscapeURL(address->second), EscapeURL(fmt::format("{}Question", ProductName)),
                                EscapeURL(body)));
    // Whether a mail program answers the link is not known here, and a desktop may have none: the address is
    // shown either way, so that the player can write from anywhere.
    PopupMessage::Tell(Tr("str_data_support"), user ? Tr("str_data_support_address", setting, user->UserId)
                                                    : Tr("str_data_support_address_signed_out", setting));
}

// Works byte by byte, so a letter of several bytes becomes several codes: in UTF-8, "é" gives
// "%C3%A9". Letters, digits and the four plain marks pass unchanged.
std::string PopupDataSave::EscapeURL(std::string_view url) {
    constexpr std::string_view PlainMarks = "-._~";
    std::string escaped;
    for (const char letter : url) {
        // A plain char may be negative, which isalnum does not accept and which would print as a
        // wrong code.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || PlainMarks.find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

#include "engine/Engine.h"
#include "engine/base/Encoding.h"
#include "engine/machine/Preferences.h"
#include "game/core/GameRoot.h"
#include "game/services/KsFirebaseDataProp.h"
#include "game/services/KsPlatformLoginProp.h"
#include "game/services/PluginSystem.h"
#include "game/services/screens/PopupDataSave.h"
#include "game/userdata/SaveJson.h"
#include "game/userdata/UserDataSystem.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"

#include <filesystem>
#include <regex>

namespace {

using Download = KsFirebaseDataProp::Download;

class CloudTest : public GameTest {
protected:
    static KsPlatformLoginProp& Account() { return *GameRoot::Instance().PluginSystem->LoginProp; }
    static KsFirebaseDataProp& Cloud() { return *GameRoot::Instance().PluginSystem->DataProp; }

    // Ends with SaveBtn on screen, so a caller can save or load right away.
    void SignIn(std::string_view button = "GoogleLoginBtn") {
        Play(fmt::format("stage 2\n cloud-save\n tap {}\n tap StandInSignIn/confirmBtn\n until SaveBtn", button));
    }
    /// The name that this data folder made for its account.
    std::string OwnAccount() { return session.Machine().files.Read("services/own-account").value_or(""); }
    // Puts the document where the account's copy belongs and downloads it. SignIn must have run
    // before, since the file is named after the account. The result is empty if no answer comes
    // within 0.1 seconds.
    std::optional<Download> DownloadOf(const std::string& document) {
        EXPECT_TRUE(session.Machine().files.Write("cloud/USERDATA/" + OwnAccount() + ".json", document));
        std::optional<Download> outcome;
        Cloud().DownLoadData([&](Download result) { outcome = result; });
        session.Wait(0.1);
        return outcome;
    }
};

TEST_F(CloudTest, OnlyASoundCopyBecomesTheRestoreFile) {
    SignIn();
    const std::string save = UserData().GetSaveBytes();
    // A document can hold the save twice, as bytes and as Base64 text, and the cases below spoil
    // one or the other.
    const auto document = [](std::string_view bytes, std::string_view text) {
        return fmt::format(R"({{"binary": {{"base64": "{}"}}, "binary_str": "{}"}})", ToBase64(bytes), text);
    };
    const DataFolder& files = session.Machine().files;

    std::optional<Download> withoutDocument;
    Cloud().DownLoadData([&](Download result) { withoutDocument = result; });
    session.Wait(0.1);
    EXPECT_EQ(withoutDocument, Download::NoCopy);
    // A document that cannot be parsed is a failure, while one that parses but holds no save is
    // damaged.
    EXPECT_EQ(DownloadOf("{ torn"), Download::Failed);
    EXPECT_EQ(DownloadOf("{}"), Download::Damaged);
    // The bytes are a sound save, yet they do not step in for text that cannot be decoded.
    EXPECT_EQ(DownloadOf(document(save, "not Base64!")), Download::Damaged);
    EXPECT_EQ(DownloadOf(document(save, ToBase64(save.substr(0, save.size() / 2)))), Download::Damaged);
    // One that decodes but is held to a stage that the game lacks is damaged too: trying again would not mend it.
    const std::string onNoStage =
        SaveJson::EveryFieldBytes(R"([{"op": "replace", "path": "/stageidx", "value": 999}])");
    EXPECT_EQ(DownloadOf(document(onNoStage, "")), Download::Damaged);
    // None of the refused copies may have left a restore file behind.
    EXPECT_FALSE(files.Exists("Master.dat.backup"));

    // The opposite case: the bytes are junk and the text is sound, so the text is what counts when
    // both are given.
    EXPECT_EQ(DownloadOf(document("junk", ToBase64(save))), Download::Done);
    // A copy that the first release uploaded has no header.
    EXPECT_EQ(DownloadOf(document(SaveJson::FirstReleaseBytes(), "")), Download::Done);
    EXPECT_EQ(DownloadOf(document(save, "")), Download::Done);
    EXPECT_EQ(files.Read("Master.dat.backup"), save);
}

TEST_F(CloudTest, ARestoreBringsBackTheOptionsAndRestartsHoweverItsNoticeIsClosed) {
    SignIn();
    Play("tap SaveBtn\n tap PopupMessage/YesBtn");
    UserDataSystem& user = UserData();
    // Both changes are made after the upload, so the copy knows nothing of them. The restore has
    // to bring back the old frame rate, and the marker 7777 has to vanish from the queue.
    user.SlowGraphic = true;
    user.monumentAdQueue = {7777};
    GameRoot::Instance().ApplyOptions();

    Play(R"(tap LoadBtn
            tap PopupMessage/YesBtn
            gone PopupMessage
            wait 2
            back
            until frame-rate == 60)");
    EXPECT_EQ(std::ranges::count(user.monumentAdQueue, 7777), 0);
}

TEST_F(CloudTest, ARestoreThatCannotBeReadStopsTheGameAndWaitsOnTheDisk) {
    SignIn();
    Play("tap SaveBtn\n tap PopupMessage/YesBtn\n gone PopupMessage\n wait 1");
    DataFolder& files = session.Machine().files;
    const std::string save = files.Read("Master.dat").value();
    Play("tap LoadBtn\n tap PopupMessage/YesBtn");
    // The restore file must exist before it is swapped for a folder, or the download would still
    // write it afterwards.
    ASSERT_TRUE(session.WaitUntil([&] { return files.Exists("Master.dat.backup"); }, 5));
    // A folder in its place cannot be read, even by the superuser.
    ASSERT_TRUE(files.Remove("Master.dat.backup"));
    std::filesystem::create_directory(files.Path() / "Master.dat.backup");

    Play(R"(tap PopupMessage/YesBtn
            until text PopupMessage/textMessage == tr str_save_unreadable
            wait 10
            tap PopupMessage/YesBtn
            expect exited)");
    // The game must leave the unreadable file where it is, neither deleting it nor setting it
    // aside as damaged, and the old save must stay as it was.
    EXPECT_TRUE(std::filesystem::is_directory(files.Path() / "Master.dat.backup"));
    EXPECT_FALSE(files.Exists("Master.dat.backup.damaged-1"));
    EXPECT_EQ(files.Read("Master.dat"), save);
}

TEST_F(CloudTest, OnlyThePromptedSignInUploadsAtOnce) {
    const auto hasCopy = [this] { return session.Machine().files.Exists("cloud/USERDATA/" + OwnAccount() + ".json"); };
    // SetAutoSave marks the popup as a prompt to save, and a sign-in from it uploads without a tap
    // on SaveBtn.
    const auto prompt = [this] {
        Play("cloud-save\n until GoogleLoginBtn");
        Find<PopupDataSave>("PopupDataSave")->SetAutoSave(true);
    };
    Play("stage 2");
    prompt();
    // Closing the prompt must end its effect, so the sign-in after it uploads nothing. The
    // sign-out then makes the login button available for the second prompt.
    Play("tap PopupDataSave/closeBtn\n gone PopupDataSave\n wait 1\n cloud-save\n tap GoogleLoginBtn\n"
         "tap StandInSignIn/confirmBtn\n tap LogOutBtn\n tap PopupDataSave/closeBtn\n gone PopupDataSave\n wait 1");
    EXPECT_FALSE(hasCopy());

    prompt();
    Play("tap GoogleLoginBtn\n tap StandInSignIn/confirmBtn\n gone PopupDataSave\n wait 1\n expect popups == 0");
    EXPECT_TRUE(hasCopy());
}

TEST_F(CloudTest, EachDataFolderNamesItsOwnAccountOnce) {
    SignIn();
    const std::string made = OwnAccount();
    EXPECT_TRUE(std::regex_match(made, std::regex("[2-9a-z]{4}-[2-9a-z]{4}-[2-9a-z]{4}"))) << made;
    ASSERT_TRUE(Account().fUser);
    EXPECT_EQ(Account().fUser->UserId, made);

    // A name that cannot be an account's is not used: the folder makes another, which a new sign-in takes.
    EXPECT_TRUE(session.Machine().files.Write("services/own-account", "../../elsewhere"));
    // Without the sign-out the relaunch would keep the old session, and no new name would be
    // taken.
    Account().Logout();
    Play("relaunch\n wait 0.2");
    SignIn();
    Play("expect warned \"services/own-account holds no account name\"");
    EXPECT_NE(OwnAccount(), made);
    EXPECT_EQ(Account().fUser->UserId, OwnAccount());
}

TEST_F(CloudTest, ASettingThatNamesNoAccountGivesWayToTheFoldersOwn) {
    Play("setting local_account ../../stolen");
    SignIn();
    Play("expect warned \"is no account name\"");
    ASSERT_TRUE(Account().fUser);
    EXPECT_EQ(Account().fUser->UserId, OwnAccount());
}

TEST_F(CloudTest, AUserIdCannotLeadOutOfItsFolder) {
    // The session is a file of the data folder, which anyone may edit.
    Play("stage 2");
    EXPECT_TRUE(session.Machine().files.Write("services/signed-in-account", "../../stolen"));
    Play("relaunch\n wait 0.2");
    ASSERT_TRUE(Account().fUser);
    // The id is taken from the session file as it stands, so the refusal has to come when the
    // upload builds its path. From cloud/USERDATA, two steps up would lead to stolen.json in the
    // data folder itself.
    ASSERT_EQ(Account().fUser->UserId, "../../stolen");
    std::optional<bool> written;
    Cloud().UpLoadData([&](bool result) { written = result; });
    session.Wait(0.1);

    EXPECT_EQ(written, false);
    EXPECT_FALSE(session.Machine().files.Exists("stolen.json"));
}

TEST_F(CloudTest, ThePhonesAccountSignsInAgainSilentlyUntilItIsWithdrawn) {
    Play("setting phone_accounts true");
    SignIn("AppleLoginBtn");
    // With the key gone, the relaunch can get the id back only through the phone's own account.
    Engine::Current().Prefs().DeleteKey("AppleUserId");
    Play("relaunch\n wait 0.2");
    EXPECT_EQ(Engine::Current().Prefs().GetString("AppleUserId"), OwnAccount());
    EXPECT_TRUE(Account().fUser);

    // The phone's account no longer matches the stored id, so the silent sign-in must also remove
    // that id.
    Play("setting local_account someone-else\n relaunch\n wait 0.2");
    EXPECT_FALSE(Engine::Current().Prefs().HasKey("AppleUserId"));
}

TEST_F(CloudTest, ASlowSilentSignInDoesNotUndoASignOut) {
    SignIn();
    Play("slow signin 1\n relaunch");
    ASSERT_TRUE(Account().fUser);
    // The user is known from the session while the slow silent sign-in is still under way. Its
    // answer arrives during the wait and must not bring the user back.
    Account().Logout();
    Play("wait 3");
    EXPECT_FALSE(Account().fUser);

    // Nor does the next start sign in again.
    Play("mend signin\n relaunch\n wait 1");
    EXPECT_FALSE(Account().fUser);
}

TEST_F(CloudTest, TheSupportMailIsFilledInAndEscaped) {
    Play("setting local_account local-player");
    SignIn();
    Play(R"(tap MailSendBtn
            expect link contains "mailto:help@lumpets.example?subject=LumpetsQuestion&body=Please%20Insert%20Message%0A"
            expect link contains "User%20ID%20%3A%20local-player%0A%0AGame%20Version"
            tap PopupMessage/YesBtn
            gone PopupMessage)");

    // The address is escaped like the rest, and a setting that adds anything to it opens no mail at all.
    const std::vector<std::string>& links = session.Machine().device.openedLinks;
    // The plus sign becomes %2B in the link, while the @ between name and host stays as it is.
    Play(R"(setting support_mail first+last@help.lumpets.example
            tap MailSendBtn
            expect link contains "mailto:first%2Blast@help.lumpets.example?subject="
            tap PopupMessage/YesBtn
            gone PopupMessage)");
    for (const std::string_view setting :
         {"x@y?attach=/etc/passwd", "x@y&cc=z@w", "x@y,z@w", "x y@z", "@y", "x@", "x"}) {
        SCOPED_TRACE(setting);
        // The links opened earlier remain in the list, so the count before and after shows whether
        // a new one was added.
        const size_t opened = links.size();
        // A warning left from the setting before would otherwise satisfy the check for this one.
        session.warnings.clear();
        Play(fmt::format("setting support_mail \"{}\"\n tap MailSendBtn\n wait 0.1", setting));
        EXPECT_EQ(links.size(), opened);
        Play("expect warned \"is not a mail address\"");
    }
}

TEST(NonceTest, IsRandomWithinItsAlphabetAndHashesToHexadecimal) {
    const std::string nonce = KsPlatformLoginProp::GenerateRandomString(2000);
    EXPECT_EQ(nonce.size(), 2000U);
    // In 2000 random characters, the chance that one of 64 equally likely ones is missing is about
    // one in a million million, so this does not fail by bad luck.
    EXPECT_EQ(std::set(nonce.begin(), nonce.end()).size(), 64U);
    EXPECT_EQ(nonce.find('W'), std::string::npos);
    EXPECT_THROW(KsPlatformLoginProp::GenerateRandomString(0), std::invalid_argument);
    // The expected value is the well-known SHA-256 digest of "abc", written in lower-case
    // hexadecimal.
    EXPECT_EQ(KsPlatformLoginProp::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace

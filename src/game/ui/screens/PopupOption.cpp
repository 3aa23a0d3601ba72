/*
 * Drives the settings popup as a set of pages, of which `SetOptionPage` shows one and records it
 * in `curType`. The music and effect toggles change the user data, switch the sound and save at
 * once. A language is changed in two steps: a tap saves the choice and moves the highlight, and
 * leaving the page through `ReturnToOptions` refreshes the texts. Each show starts again on the
 * options page.
 */
#include "game/ui/screens/PopupOption.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Version.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/services/screens/PopupDataSave.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/LocalizeString.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(optionbtn)
REGISTER_COMPONENT(PopupOption)

namespace {

/// Empty for a page that keeps the title.
std::string_view TitleKey(PopupOption::OPTION_TYPE page) {
    using enum PopupOption::OPTION_TYPE;
    // `OTHER`, for one, has no title of its own and so leaves the previous one standing.
    switch (page) {
    case LANG: return "str_popup_option_button_language";
    case OPTION: return "str_popup_option_title";
    case SAVE: return "str_title_popup_save";
    case LOAD: return "str_title_popup_load";
    default: return {};
    }
}

} // namespace

void optionbtn::ShowSelected(bool selected) const {
    anim->Play(selected ? "Selected" : "Normal");
    Presentimage->SetSprite(selected ? selectLangSprite : normalLangSprite);
}

void PopupOption::OnCreate() {
    UIBase::OnCreate();
    BgmBtn->OnValueChanged.Subscribe(this, OnClickBGM);
    EffectBtn->OnValueChanged.Subscribe(this, OnClickEffect);
    SlowGraphicBtn->OnValueChanged.Subscribe(this, ProjectUtility::SlowGraphic);
    // Goes through the override of `Hide`, so on the language page this button leads back to the
    // options instead of closing the popup.
    DimCloseBtn->OnClick.Subscribe(this, [this] { Hide(); });
    SaveDtBtn->OnClick.Subscribe(this, [] { Screens().OpenUI<PopupDataSave>(); });
    LangBtn->OnClick.Subscribe(this, [this] { OnClickLang(); });
    for (int i = 0; i < Count(langBtns); ++i)
        langBtns[i]->btn->OnClick.Subscribe(this, [this, i] { OnClickSelectLang(i); });
    versionText->SetText(std::string(GameVersion()));
}

void PopupOption::OnShowBefore() {
    UIBase::OnShowBefore();
    // Read at every show, since a cloud restore brings its own.
    BgmBtn->SetOnSilently(UserData().Bgm);
    // The toggles are set silently, so that filling in saved values does not count as a tap that
    // switches and saves them again.
    EffectBtn->SetOnSilently(UserData().Effect);
    SlowGraphicBtn->SetOnSilently(UserData().SlowGraphic);
    SetOptionPage(OPTION_TYPE::OPTION);
}

// Closing from the language page takes two calls: the first sets `curType` back to `OPTION`, and
// the second reaches `UIBase::Hide`.
void PopupOption::Hide() {
    if (curType == OPTION_TYPE::LANG)
        ReturnToOptions();
    else
        UIBase::Hide();
}

// `saveDateTimeString` has to be filled before a success is reported, since it is read here; while
// it is empty the label stays hidden.
void PopupOption::Success(bool isSaveSuccess) {
    if (!isSaveSuccess) {
        Hide();
        return;
    }
    LastSaveTime_save->SetText(saveDateTimeString);
    LastSaveTime_save->SetActive(!saveDateTimeString.empty());
}

void PopupOption::SetOptionPage(OPTION_TYPE page) {
    curType = page;
    // The page's enum value is its index in the list: `OPTION` is 1, so `optionObjs[1]` is shown
    // and the others are hidden.
    for (int i = 0; i < Count(optionObjs); ++i)
        optionObjs[i]->SetActive(i == static_cast<int>(page));
    if (page == OPTION_TYPE::LANG)
        SetLang();
    if (const std::string_view title = TitleKey(page); !title.empty())
        TitleText->SetText(Tr(title));
    const bool leadsToLanguages = page == OPTION_TYPE::OPTION;
    langBtnLabel->SetKey(leadsToLanguages ? "str_popup_option_button_language" : "str_button_confirm");
    langBtnIcon->SetSprite(leadsToLanguages ? languageIcon : returnIcon);
}

void PopupOption::OnClickBGM(bool isOn) {
    UserData().Bgm = isOn;
    SoundPlayer::Instance()->BgmSwitch(isOn);
    UserData().Save(false);
}

void PopupOption::OnClickEffect(bool isOn) {
    UserData().Effect = isOn;
    SoundPlayer::Instance()->EffectSwitch(isOn);
    UserData().Save(false);
}

void PopupOption::OnClickLang() {
    if (curType == OPTION_TYPE::OPTION)
        SetOptionPage(OPTION_TYPE::LANG);
    else
        ReturnToOptions();
}

void PopupOption::OnClickSelectLang(int index) const {
    // The button's index is cast straight to the enum, so reordering either one alone would save
    // the wrong language.
    UserData().Language = static_cast<Config::Language>(index);
    UserData().Save(false);
    // Only the highlight moves here; the other texts wait for `ReturnToOptions`.
    SetLang();
}

void PopupOption::SetLang() const {
    for (int i = 0; i < Count(langBtns); ++i)
        langBtns[i]->ShowSelected(i == static_cast<int>(UserData().Language));
}

void PopupOption::ReturnToOptions() {
    LocalizeString::RefreshAll();
    // The quest display may not exist, and then there is nothing to reword.
    if (const auto quests = Screens().GetUI<HUDQuest>())
        quests->ChangeQuestlang();
    // Also words the title again, as it is set through `Tr` and has to be looked up in the new
    // language.
    SetOptionPage(OPTION_TYPE::OPTION);
}

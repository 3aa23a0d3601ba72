#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "game/ui/LocalizeString.h"
#include "game/ui/UIBase.h"

/// The button of one language.
class optionbtn : public Component {
public:
    void ShowSelected(bool selected) const;

    Ref<Button> btn;

private:
    Ref<Image> Presentimage;
    /// Its states "Normal" and "Selected" dress the rest.
    Ref<Animator> anim;
    Sprite normalLangSprite;
    Sprite selectLangSprite;
    TEMPLATE_FIELDS(btn, Presentimage, anim, normalLangSprite, selectLangSprite)
};

/// The settings: music, effects, battery saving, the language and the way to the cloud save.
class PopupOption : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupOption"};

    enum class OPTION_TYPE { LANG, OPTION, OTHER, SAVE, LOAD, MAX };

    void OnShowBefore() override;
    /// From the language page it only goes back to the options.
    void Hide() override;
    void OnClickOther() { SetOptionPage(OPTION_TYPE::OTHER); }
    /// How a save went: a failure closes the popup, and a success shows `saveDateTimeString`.
    void Success(bool isSaveSuccess);
    /// The cloud tells nothing more on a failure.
    void OnFailure(bool) {}
    /// There is no account to show.
    void OnClickAccount() {}

    std::string saveDateTimeString;

private:
    void OnCreate() override;
    void SetOptionPage(OPTION_TYPE page);
    static void OnClickBGM(bool isOn);
    static void OnClickEffect(bool isOn);
    void OnClickLang();
    void OnClickSelectLang(int index) const;
    void SetLang() const;
    void ReturnToOptions();

    OPTION_TYPE curType = OPTION_TYPE::OPTION;

    /// The pages, in the order of `OPTION_TYPE`.
    std::vector<Ref<Node>> optionObjs;
    Ref<Text> TitleText;
    Ref<Toggle> BgmBtn;
    Ref<Toggle> EffectBtn;
    Ref<Toggle> SlowGraphicBtn;
    /// Leads from the options to the languages, and from any other page back.
    Ref<Button> LangBtn;
    Ref<LocalizeString> langBtnLabel;
    Ref<Image> langBtnIcon;
    /// The button's icon on the options page, where it leads to the languages, and on the others, where it leads back.
    Sprite languageIcon;
    Sprite returnIcon;
    /// In the order of `Config::Language`.
    std::vector<Ref<optionbtn>> langBtns;
    Ref<Button> DimCloseBtn;
    Ref<Button> SaveDtBtn;
    /// Hidden until there is a time to show.
    Ref<Text> LastSaveTime_save;
    Ref<Text> versionText;
    TEMPLATE_FIELDS(optionObjs, TitleText, BgmBtn, EffectBtn, SlowGraphicBtn, LangBtn, langBtnLabel, langBtnIcon,
                    languageIcon, returnIcon, langBtns, DimCloseBtn, SaveDtBtn, LastSaveTime_save, versionText)
    TEMPLATE_ACTION(OnClickOther)
};

#pragma once

#include "game/ui/UIBase.h"

class Image;
class Text;

/// Shows a city and what it gives, and moves the game there.
class SubPopupCitySelect : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/SubPopupCitySelect"};

    void Init(int city);
    void OnClickSubPopupOk() const;

private:
    void OnCreate() override;

    int selectItemIdx = 0;

    Ref<Button> subPopupBtn;
    /// The city's postcard, and the frame in its colour.
    Ref<Image> subPopupImage;
    Ref<Image> subPopupMask;
    Ref<Text> nameTxt;
    Ref<Text> descTxt;
    /// A city has one reward, so only the first is filled.
    std::vector<Ref<Image>> rewardImgList;
    TEMPLATE_FIELDS(subPopupBtn, subPopupImage, subPopupMask, nameTxt, descTxt, rewardImgList)
};

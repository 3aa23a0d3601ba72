#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// After the first loss of a battle on time: more time for gems, with harder taps, or for an advert. Closing it loses
/// the battle for good.
class PopupTowerRewardRetry : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerRewardRetry"};

    void OnClickAdBtn();
    void OnClickCashBtn();
    void OnClickClose();

    /// The battle waits behind the offer, so the back key answers as its close button does.
    void OnBackKey() override;

private:
    void OnCreate() override;
    /// The offer's way on once the battle has its time back.
    void Resume();

    Ref<Button> adBtn;
    Ref<Button> cashBtn;
    Ref<Text> mainDesc;
    Ref<Text> cashDesc;
    Ref<Image> costImg;
    Ref<Text> costText;
    /// The price, read once when the offer is first made.
    int costType = 0;
    int costIdx = 0;
    int costValue = 0;
    TEMPLATE_FIELDS(adBtn, cashBtn, mainDesc, cashDesc, costImg, costText)
};

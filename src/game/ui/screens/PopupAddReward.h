#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/ui/UIBase.h"

/// Offers to multiply a reward for watching an advert.
class PopupAddReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupAddReward"};

    /// Opens the offer. Exactly one of the two answers runs, as it closes; showing the advert is up to `onAccept`.
    static void Offer(const Owner& owner, const Config::RewardItemData& reward, const Callback<>& onAccept,
                      const Callback<>& onDecline);
    /// What the advert multiplies by: the more rewards were taken plain in a row, the more.
    static int Multiplier();
    /// What the double button runs; `Offer` sets it.
    void GetAction(const Callback<>& ac) { getAC = ac; }
    /// What the double button does, from code.
    void OnClickDoubleButton();

private:
    void OnCreate() override;
    void SetPopupDesc(const Config::RewardItemData& reward) const;

    Callback<> getAC;
    Callback<> declined;

    Ref<Button> closeButton;
    Ref<Button> doubleButton;
    Ref<Text> multipleReward;
    Ref<Text> multiple;
    Ref<Text> multipleDesc;
    Ref<Text> multipleGetReard;
    Ref<Image> rewardIcon;
    TEMPLATE_FIELDS(closeButton, doubleButton, multipleReward, multiple, multipleDesc, multipleGetReard, rewardIcon)
};

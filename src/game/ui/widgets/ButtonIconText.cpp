/*
 * Fills a button with an icon and a count, and passes its clicks on to `OnClick`. `SetData` goes
 * through `SetIcon`, which unlocks the button, and then `SetCnt`, which leaves the lock as it is.
 */
#include "game/ui/widgets/ButtonIconText.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"

REGISTER_COMPONENT(ButtonIconText)

void ButtonIconText::OnCreate() {
    if (btn)
        btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}

void ButtonIconText::OnEnable() {
    if (OneClick)
        SetBtnEnable(true);
}

void ButtonIconText::SetData(int rewardType, int rewardIdx, const BigInt& rewardCnt, bool shortCnt) {
    SetIcon(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    SetCnt(rewardCnt, shortCnt);
}

void ButtonIconText::SetIcon(Sprite sprite) const {
    SetBtnEnable(true);
    icon->SetSprite(std::move(sprite));
}

void ButtonIconText::SetCnt(const BigInt& rewardCnt, bool shortCnt) const {
    SetCnt(shortCnt ? Kestovan::Utility::CalculateMoneyToString(rewardCnt) : Format("{0}", rewardCnt));
}

void ButtonIconText::SetBtnEnable(bool value) const {
    Kestovan::Utility::SetInterActiveCheck(btn, value);
}

void ButtonIconText::OnClickBtn() {
    OnClick.RunOnce();
    // The lock comes after the callback, so a refill made inside the callback does not leave the
    // button open.
    if (OneClick)
        SetBtnEnable(false);
}

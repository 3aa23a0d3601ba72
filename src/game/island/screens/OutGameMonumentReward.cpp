/*
 * Runs the collecting bubble of a monument or of the house. Init places it, stores the model and
 * sets the icons, and the processing methods redraw it from the figures they are given. A press
 * takes the lock and starts the pop and the amount text side by side; when the pop's tween
 * completes, the lock is freed and the model pays out.
 */
#include "game/island/screens/OutGameMonumentReward.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/island/CeoHouseModel.h"

#include <cmath>

REGISTER_COMPONENT(OutGameMonumentReward)

namespace {

/// The wait for the collected amount, and how long it shows.
constexpr float AmountBeatSeconds = 0.4f;

} // namespace

void OutGameMonumentReward::OnCreate() {
    openBtn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
    getRewardTween->OnComplete.Subscribe(this, [this] { FinishCollecting(); });
}

void OutGameMonumentReward::Init(const Ref<Node>& parent, Vec2 Offset) {
    FollowTrans = parent;
    SetPosition(parent->Position() + Offset + offset);
}

void OutGameMonumentReward::Init(const Ref<Node>& parent, Vec2 Offset, const Ref<MonumentModel>& _model) {
    Init(parent, Offset);
    // Stored before ShowReward, which asks the model whether a reward is ready.
    model = _model;
    ShowReward(model->tbMonument->reward_type, model->tbMonument->reward_id);
}

void OutGameMonumentReward::Init(const Ref<Node>& parent, Vec2 Offset, const Ref<CeoHouseModel>& _model) {
    Init(parent, Offset);
    model = _model;
    // `model` is held as a MonumentModel, so the house's own row is read through the parameter.
    ShowReward(_model->ceoHouseData->reward_type, _model->ceoHouseData->reward_id);
}

void OutGameMonumentReward::ShowReward(int rewardType, int rewardIdx) const {
    const Sprite icon = ProjectUtility::GetRewardIconImg(rewardType, rewardIdx);
    rewardImg->SetSprite(icon);
    textGetRewardImg->SetSprite(icon);
    ToggleImg(model->isRewardComplete());
}

void OutGameMonumentReward::ToggleImg(bool isRewardOn) const {
    rewardImg->SetActive(isRewardOn);
    amountObject->SetActive(isRewardOn);
}

void OutGameMonumentReward::SetProcessingImg(float amount, bool isMax) const {
    const bool isFull = model->isWork && isMax;
    // An amount of 2.25 fills a quarter. A whole 3 would leave 0, which is why a full store is
    // drawn as 1 instead.
    const float progress = model->isWork ? std::fmod(amount, 1.0f) : 0;
    processingImg->SetFillAmount(isFull ? 1 : progress);
    processingImg->color = isFull ? Config::GetTextColor("Default_Red") : Config::GetImageColor("OutGameReward");
}

void OutGameMonumentReward::SetProcessingText(const BigInt& value, bool isMax) const {
    const bool isFull = model->isWork && isMax;
    const std::string text = Kestovan::Utility::CalculateMoneyToString(value);
    amountText->SetActive(!isFull);
    amountMaxText->SetActive(isFull);
    maxTextObj->SetActive(isFull);
    (isFull ? amountMaxText : amountText)->SetText(model->isWork ? text : "0");
    textGetMoney->SetText(text);
}

void OutGameMonumentReward::OnClickBtn() {
    if (isLock || !model->CheckGetReward())
        return;
    // Taken before the tweens start, so that a second press during the pop cannot collect again.
    isLock = true;
    TweenReward();
}

void OutGameMonumentReward::TweenReward() {
    // Paused for the pop; FinishCollecting sets it going again.
    mainFloatingTween->Pause();
    StartRoutine(coTweenReward());
    getRewardTween->Restart();
}

// Runs beside the pop and does not hold the reward back: the text appears after 0.4 seconds and
// goes at 0.8.
Routine OutGameMonumentReward::coTweenReward() {
    co_await Wait::Seconds(AmountBeatSeconds);
    textEffectGetMoney->SetActive(true);
    if (const auto animator = textEffectGetMoney->GetComponent<Animator>())
        animator->Play("Hide");
    co_await Wait::Seconds(AmountBeatSeconds);
    textEffectGetMoney->SetActive(false);
}

void OutGameMonumentReward::FinishCollecting() {
    mainFloatingTween->Play();
    isLock = false;
    if (model)
        model->GetReward();
}

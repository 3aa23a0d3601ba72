/*
 * Draws one monument's place from the opened sectors, the buildable list and its model. `Refresh`
 * is the hub: it decides between hidden, grey and built, and then has `ShowFloatingUI` load the
 * bubble or the marker, which arrive later through callbacks. From then on `Update` feeds the
 * bubble, while taps on the picture or the marker meet in `OnClickCollider`.
 */
#include "game/island/scene/OutGameMonument.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/island/IslandUtility.h"
#include "game/island/screens/OutGameMonumentBuildable.h"
#include "game/island/screens/OutGameMonumentReward.h"
#include "game/island/screens/PopupMonument.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

REGISTER_COMPONENT(OutGameMonument)

void OutGameMonument::OnCreate() {
    // Taken before any pulse has touched the scale, since both pulses and `PictureMiddle` rely on
    // it as the size at rest.
    beforeScale = imgHolder->Scale();
    tap->OnCallback.Subscribe(this, [this](Vec2) { OnClickCollider(); });
}

void OutGameMonument::Init(const Ref<MonumentModel>& _model) {
    model = _model;
    Refresh(model->isOn);
}

void OutGameMonument::Refresh(bool _isOn) {
    // A monument that belongs to no city counts as covered and stays hidden.
    const auto city = ProjectUtility::GetCityOfMonument(id);
    const bool isUncovered = city && MainData().IslandOpenedSector.contains(city->sector);
    SetActive(isUncovered);
    redDot->SetActive(isUncovered && MainData().BuildableMonument.contains(id));
    // Leaves before the model is read, so a covered place can be refreshed without one.
    if (!isUncovered)
        return;

    const bool isBuilt = _isOn || model->isOn;
    ToggleRenderer(isBuilt);
    qmark->SetActive(!isBuilt);
    levelPlate->SetActive(isBuilt);
    // Goes by the model alone, so a place drawn as built only through `_isOn` gets no bubble yet.
    ShowFloatingUI();
    if (isBuilt) {
        RefreshLevel();
        StartPulse();
    }
}

void OutGameMonument::RefreshLevel() {
    levelText->SetText(Tr("str_manager_auto_condition", model->level.Get()));
}

void OutGameMonument::RefreshAnim() const {
    if (id != MonumentModel::ceoHouseID)
        anim->Play("Outgame_Monument_Opacity");
}

void OutGameMonument::ToggleRenderer(bool on) const {
    spriteRenderer->SetActive(on);
    gray->SetActive(!on);
    outline->SetActive(!on);
}

// Resets the scale first, or a restart in mid-swell would begin from the wrong size. With the
// default fields the picture grows to 1.2 times its size in 3 seconds and shrinks back in 7.5.
void OutGameMonument::StartPulse() {
    seq.Renew();
    imgHolder->SetScale(beforeScale);
    Tween::Start(seq)
        .Append(Tweens::Scale(imgHolder, beforeScale * bigScale, bigTweenTime, bigEase))
        .Append(Tweens::Scale(imgHolder, beforeScale, smallTweenTime, smallEase))
        .Loops(Tween::Endless);
}

void OutGameMonument::StartPulseEasedWhole() {
    seq.Renew();
    imgHolder->SetScale(beforeScale);
    const float whole = bigTweenTime + smallTweenTime;
    // The share of the cycle spent growing: 3 of 10.5 seconds is about 0.286. The test on `whole`
    // keeps two zero times from dividing by zero.
    const float swell = whole > 0 ? bigTweenTime / whole : 0;
    const Vec2 rest = beforeScale;
    const Vec2 big = beforeScale * bigScale;
    const Ref<Node> holder = imgHolder;
    Tween::Start(seq)
        .Append(Tweens::Value(0, 1, whole,
                              {this,
                               [=](float t) {
                                   // With a swell of 0.286, both t = 0.143 and t = 0.643 lie
                                   // halfway through their halves and give 1.1 times the resting
                                   // size. A swell of 1 stays in the first branch, so that `1 -
                                   // swell` is never a divisor of zero.
                                   holder->SetScale(t < swell || swell >= 1
                                                        ? Lerp(rest, big, std::min(t / swell, 1.0f))
                                                        : Lerp(big, rest, (t - swell) / (1 - swell)));
                               }},
                              smallEase))
        .Loops(Tween::Endless);
}

void OutGameMonument::ShowFloatingUI() {
    if (model->isOn) {
        // The marker and the bubble exclude each other: once the model is on, the marker goes
        // before the bubble is asked for.
        DestroyFloatingMonumentBuildable();
        LoadBubble([this] { monumentReward->Init(&GetNode(), floatingOffset + PictureMiddle(), model); });
    } else if (id != MonumentModel::FirstMonumentID && MainData().BuildableMonument.contains(id)) {
        // The first monument has the tutorial to point at it.
        LoadBuildableMarker();
    }
}

void OutGameMonument::LoadBubble(const Callback<>& onLoaded) {
    // The flag is not reset, so one bubble serves the component's whole life, and `onLoaded` of a
    // later call is dropped.
    if (std::exchange(isBubbleRequested, true))
        return;
    Screens().LoadFloatingUI<OutGameMonumentReward>(this, [this, onLoaded](const Ref<OutGameMonumentReward>& bubble) {
        // Set before `onLoaded` runs, because the callback reaches the bubble through this field.
        monumentReward = bubble;
        bubble->GetNode().SetName(GetNode().Name() + "Reward");
        onLoaded();
    });
}

void OutGameMonument::LoadBuildableMarker() {
    // Checks both a marker that stands and one still loading, as repeated refreshes would
    // otherwise stack up markers. Unlike the bubble, a marker can be loaded again after it was
    // destroyed.
    if (monumentBuildable || std::exchange(isMarkerLoading, true))
        return;
    Screens().LoadFloatingUI<OutGameMonumentBuildable>(this, [this](const Ref<OutGameMonumentBuildable>& marker) {
        isMarkerLoading = false;
        monumentBuildable = marker;
        marker->Init(&GetNode(), {this, [this] { OnClickCollider(); }}, Position() + buildableOffset);
    });
}

void OutGameMonument::DestroyFloatingMonumentBuildable() {
    if (const auto marker = std::exchange(monumentBuildable, nullptr))
        marker->GetNode().Destroy();
}

// Uses the resting scale, so the offset does not depend on the pulse's phase: a height of 4 at a y
// scale of 1.5 gives 3.
Vec2 OutGameMonument::PictureMiddle() const {
    return {0, spriteRenderer->LocalBounds().Size().y * beforeScale.y / 2};
}

void OutGameMonument::Update() {
    // Covers a place with no model, one not yet built, and a bubble that is still loading.
    if (!model || !model->isOn || !monumentReward)
        return;
    const bool hasReward = model->isRewardComplete();
    const bool isMax = hasReward && model->isRewardMax();
    monumentReward->ToggleImg(hasReward);
    if (hasReward)
        monumentReward->SetProcessingText(model->curRewardValue(), isMax);
    // Runs without a finished reward too, so the picture keeps up with the amount while it grows.
    monumentReward->SetProcessingImg(static_cast<float>(model->GetCurrentAmount()), isMax);
}

// The caller must have checked `model`. A finished reward whose bubble has not loaded yet gives
// false, and the tap then opens the popup.
bool OutGameMonument::TryCollect() const {
    if (!model->isRewardComplete() || !monumentReward)
        return false;
    monumentReward->OnClickBtn();
    return true;
}

void OutGameMonument::OnClickCollider() {
    if (model && !TryCollect())
        Screens().OpenUI<PopupMonument>(this,
                                        [this](const Ref<PopupMonument>& popup) { popup->Init(id, model->isOn); });
}

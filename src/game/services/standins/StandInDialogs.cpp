/*
 * Runs three dialogs that share one ending: a button only records a choice and hides, and
 * `OnHideAfter` then destroys the node and sends the answer. A dialog closed from outside
 * therefore answers too, with whatever was recorded so far. The opener has to call `Set` straight
 * after creation, as it supplies the callback that `Answer` calls.
 */
#include "game/services/standins/StandInDialogs.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"

#include <cmath>

REGISTER_COMPONENT(StandInAdvert)
REGISTER_COMPONENT(StandInQuestion)
REGISTER_COMPONENT(StandInRating)

void StandInDialog::OnHideAfter() {
    UIBase::OnHideAfter();
    GetNode().Destroy();
    Answer();
}

void StandInAdvert::OnCreate() {
    UIBase::OnCreate();
    doneBtn->OnClick.Subscribe(this, [this] { Hide(); });
    // The other posters are not switched off here, so they have to start inactive.
    poster[Flair().Exclusive(0, Count(poster))]->SetActive(true);
}

void StandInAdvert::Set(bool paysReward, Callback<bool> onClosed) {
    rewarded = paysReward;
    onAnswer = std::move(onClosed);
    doneText->SetText(Tr(rewarded ? "str_standin_advert_collect" : "str_standin_advert_back"));
    Refresh();
}

void StandInAdvert::Update() {
    // Time stops counting once hiding begins, so an advert closed early cannot become finished
    // during the hide and answer true.
    if (IsOver() || IsHiding())
        return;
    elapsed += Time::UnscaledDelta();
    Refresh();
}

void StandInAdvert::Refresh() const {
    running->SetActive(!IsOver());
    doneBtn->SetActive(IsOver());
    progress->SetValue(elapsed / Length());
    // Rounded up: with 5 seconds in all and 1.2 gone, 3.8 are left and the text says 4.
    const int secondsLeft = static_cast<int>(std::ceil(Length() - elapsed));
    waitText->SetText(Tr(rewarded ? "str_standin_advert_reward_in" : "str_standin_advert_ends_in", secondsLeft));
}

void StandInQuestion::OnCreate() {
    UIBase::OnCreate();
    cancelBtn->OnClick.Subscribe(this, [this] { Hide(); });
    confirmBtn->OnClick.Subscribe(this, [this] {
        confirmed = true;
        Hide();
    });
}

void StandInQuestion::Set(const std::string& name, const std::string& detail, Callback<bool> onClosed) {
    nameText->SetText(name);
    detailText->SetText(detail);
    onAnswer = std::move(onClosed);
}

void StandInRating::OnCreate() {
    UIBase::OnCreate();
    for (int i = 0; i < Count(starBtn); ++i)
        starBtn[i]->OnClick.Subscribe(this, [this, i] { Choose(i + 1); });
    confirmBtn->OnClick.Subscribe(this, [this] {
        confirmed = true;
        Hide();
    });
    // Starts with no star lit and confirming disabled, so a confirmed answer is at least 1.
    Choose(0);
}

void StandInRating::Choose(int count) {
    stars = count;
    for (int i = 0; i < Count(litStar); ++i)
        litStar[i]->SetActive(i < stars);
    confirmBtn->SetInteractable(stars > 0);
}

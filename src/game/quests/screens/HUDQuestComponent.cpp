/*
 * Binds one quest slot to a quest order and keeps it in step with the stored value. `Set` fills in
 * the pictures, reward and title and starts listening, and from then on `QuestValueCheck` redraws
 * the bar and picks the animation. The listener and the delayed first show both hang on
 * `disposables`, which `Clear` renews before another quest moves in. `IsComplete` carries over
 * from one update to the next, which is how a quest that has just finished is told from one that
 * was finished already.
 */
#include "game/quests/screens/HUDQuestComponent.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/SoundPlayer.h"
#include "game/quests/QuestClaim.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/screens/PopupquestDetail.h"
#include "game/quests/screens/QuestLook.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/QuestData.h"

REGISTER_COMPONENT(HUDQuestComponent)

namespace {

constexpr float FirstShowDelay = 1.8f;

} // namespace

void HUDQuestComponent::OnCreate() {
    HUDquestbtn->OnClick.Subscribe(this, [this] { btnIconclick(); });
}

void HUDQuestComponent::Clear() {
    IsComplete = false;
    CompleteEffect->SetActive(false);
    disposables.Renew();
}

void HUDQuestComponent::Set(int order, bool questinit) {
    Clear();
    questOrder = order;
    const auto quest = QuestSystem::Record(order);
    if (!quest)
        return;
    // A quest that the table no longer has shows no pictures of the one before.
    QuestLook::ShowIcon(*questIconFront, {});
    QuestLook::ShowIcon(*questIconBack, {});
    const auto row = QuestSystem::Row(order);
    if (!row)
        return;

    QuestRewardIcon->SetSprite(QuestLook::RewardIcon(*row));
    rewardText->SetText(QuestLook::RewardAmount(*row));
    QuestLook::ShowIcons(*row, *questIconFront, *questIconBack);
    RefreshText();
    quest->QvProperty.OnChange(disposables, {this, [this](const BigInt& value) { QuestValueCheck(value); }});
    InitSlider(quest->QvProperty.Get(), questinit);
}

// Looks the row up again from `questOrder`, so it can run by itself, for instance after a change
// of language, without touching the bar or the animation. The old title stays when the row or its
// type is missing.
void HUDQuestComponent::RefreshText() const {
    const auto row = QuestSystem::Row(questOrder);
    const auto kind = row ? Kestovan::Tables::GetTable<Kestovan::QuestType>()->GetData(row->quest_type) : nullptr;
    if (kind)
        questTitle->SetText(ProjectUtility::GetChangePromiseString(Kestovan::LocalizeExtention::GetString(kind->title),
                                                                   row->quest_object_idx, row->quest_value));
}

// Needs a table row for `questOrder`, and `Set` starts listening only once it has found one.
void HUDQuestComponent::ShowProgress(const BigInt& value) {
    IsComplete = QuestLook::ShowProgress(*QuestSystem::Row(questOrder), value, *questProgress, *questProgressText);
    baseinfo->SetActive(!IsComplete);
    Completeinfo->SetActive(IsComplete);
}

void HUDQuestComponent::InitSlider(const BigInt& value, bool firstinit) {
    ShowProgress(value);
    SetActive(!firstinit);
    if (firstinit) {
        ::After(disposables, FirstShowDelay, [this] {
            // The animation is chosen when the delay ends, so progress made during those 1.8
            // seconds still counts.
            SetActive(true);
            activeAnimator->Play(IsComplete ? "Complete" : "Show");
        });
        return;
    }
    activeAnimator->Play("Hide");
    if (IsComplete)
        activeAnimator->SetTrigger("Complete");
}

void HUDQuestComponent::QuestValueCheck(const BigInt& value) {
    // Must be read before `ShowProgress` overwrites `IsComplete`. If a quest completes at 10, the
    // step from 9 to 10 plays "Complete" and the sound, while a step from 10 to 11 starts neither
    // again.
    const bool wasComplete = IsComplete;
    ShowProgress(value);
    CompleteEffect->SetActive(IsComplete);
    if (!IsComplete) {
        activeAnimator->Play("Upgrade");
    } else if (!wasComplete) {
        activeAnimator->Play("Complete");
        PlaySound("unlock");
    }
}

void HUDQuestComponent::btnIconclick() const {
    // The order is copied at the tap, so the popup does not depend on what the slot holds later.
    Screens().OpenUI<PopupquestDetail>(this,
                                       [order = questOrder](const Ref<PopupquestDetail>& popup) { popup->Set(order); });
}

void HUDQuestComponent::CompleteQuest() const {
    ClaimQuest(questOrder);
}

void HUDQuestComponent::CloseReward() const {
    MarkQuestReceived(questOrder);
}

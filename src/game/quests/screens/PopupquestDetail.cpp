/*
 * Fills the popup for one quest and keeps its progress live while it is open. `Set` looks up the
 * player's record and the table row, fills in the fixed parts, and then subscribes to the record's
 * value, so that each change runs through `ShowProgress`, which picks the button to offer.
 * `disposables` holds that subscription and is renewed by both `Set` and `Hide`, so one quest at
 * most feeds the popup. The guide moves from the quest slot to the claim button on completion, and
 * back on hiding.
 */
#include "game/quests/screens/PopupquestDetail.h"

#include "engine/base/BigInt.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/quests/QuestClaim.h"
#include "game/quests/QuestGuideSystem.h"
#include "game/quests/QuestKind.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/screens/QuestLook.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UIBase.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::StageQuestData;
using Kestovan::Tables;
using GuideTarget = QuestGuideSystem::E_GuideTargetType;

REGISTER_COMPONENT(PopupquestDetail)

namespace {

/// The first amount that the money text writes with a letter.
constexpr int LetteredAmount = 1000;

/// Its facility is built, or is the next to be.
bool IsReachable(const StageQuestData& quest) {
    // The player's record tells what is built, while the table row below tells on which floor the
    // facility belongs.
    const StageData& stage = *CurMode().StageData;
    const auto facility = stage.GetFacility(quest.quest_object_idx);
    const auto floor = Tables::GetTable<Kestovan::FacilityStage>()->Find(
        [&](const auto& row) { return row.stage == quest.stage && row.facility_idx == quest.quest_object_idx; });
    // With `NextOpenFloor` at 4, an unbuilt facility on floor 4 passes and one on floor 5 does
    // not. A facility missing from both lookups counts as out of reach.
    return (facility && facility->IsOpend) || (floor && floor->facility_floor == stage.NextOpenFloor);
}

void LeadTo(const StageQuestData& quest) {
    const auto facility = FacilityOnStage(quest.quest_object_idx);
    // With nothing on the stage to point at, the camera stays put; `Shortcut` still closes the
    // popup.
    if (!facility)
        return;

    const bool isAboutSeats = quest.quest_type == QuestKind::ManagersOnFacility;
    const Vec2 target = (isAboutSeats ? facility->ManagerRootTrans : facility->GetUIUpgradeBtnPos())->Position();
    // A quest about seats points at the managers' place even during the tutorial; the others then
    // get only the camera move below.
    if (isAboutSeats || !GameRoot::Instance().TutorialSystem->IsActive()) {
        LeadPlayerTo(target);
        return;
    }
    // The tutorial has a pointer of its own.
    const Ref<PanAndZoom> camera = InGameTycoon::Current()->IngameCamera();
    camera->FocusPosition(target, camera->zoomOutSize);
}

} // namespace

void PopupquestDetail::OnCreate() {
    UIBase::OnCreate();
    Dimclosebtn->OnClick.Subscribe(this, [this] { Hide(); });
    Reward_btn->OnClick.Subscribe(this, [this] { CompleteQuest(); });
    Shortcut_btn->OnClick.Subscribe(this, [this] {
        // `td` is empty until `Set` has found a row. `Shortcut` dereferences it unchecked, so this
        // test has to come first.
        if (td)
            IsReachable(*td) ? Shortcut() : ShowToastMsg();
    });
}

void PopupquestDetail::Set(int order) {
    // Drops the previous quest's subscription before any early return, or its value would go on
    // being drawn against the new quest's row.
    disposables.Renew();
    const auto quest = QuestSystem::Record(order);
    if (!quest) {
        Log::Error("Table not found.");
        return;
    }
    // Cleared ahead of the checks, so that a quest without a row or kind doesn't keep the last
    // quest's pictures.
    QuestLook::ShowIcon(*QuestIconFront, {});
    QuestLook::ShowIcon(*QuestIconBack, {});
    td = QuestSystem::Row(order);
    const auto kind = td ? Tables::GetTable<Kestovan::QuestType>()->GetData(td->quest_type) : nullptr;
    if (!kind)
        return;

    Questmain->SetText(ProjectUtility::GetChangePromiseString(Kestovan::LocalizeExtention::GetString(kind->desc),
                                                              td->quest_object_idx, td->quest_value));
    rewawrdText->SetText(QuestLook::RewardAmount(*td));
    RewardIcon->SetSprite(QuestLook::RewardIcon(*td));
    QuestLook::ShowIcons(*td, *QuestIconFront, *QuestIconBack);
    // For a quest that counts money, a goal of 999 leaves the note hidden and 1000 shows it.
    lettersNote->SetActive(QuestLook::CountsMoney(*td) && td->quest_value >= LetteredAmount);
    // Subscribed only once `td` is known to be set, because `ShowProgress` dereferences it without
    // a check.
    quest->QvProperty.Subscribe(disposables, [this](const BigInt& value) { ShowProgress(value); });
}

void PopupquestDetail::ShowProgress(const BigInt& value) const {
    const bool isComplete = QuestLook::ShowProgress(*td, value, *Progress, *ProgressText);
    // Exactly one of the two buttons is shown. A quest without a shortcut shows the claim button
    // from the start, locked until the goal is reached.
    const bool offersShortcut = td->shortcut == 1 && !isComplete;
    Shortcut_btn->SetActive(offersShortcut);
    Reward_btn->SetActive(!offersShortcut);
    Reward_btn->SetInteractable(isComplete);

    QuestGuideSystem& guide = *GameRoot::Instance().GuideSystem;
    // Moves the guide on only if it was waiting at the quest slot, so a guide with another target
    // is left alone.
    if (isComplete && guide.targetType == GuideTarget::QuestSlot)
        guide.SetGuideType(GuideTarget::QuestPopupBtn, &Reward_btn->GetNode());
}

void PopupquestDetail::Hide() {
    // A hidden popup must not react to progress, which could move the guide to a button that is
    // out of sight.
    disposables.Renew();
    // The hand would otherwise be shut in with the popup, and point at the next quest's locked button.
    QuestGuideSystem& guide = *GameRoot::Instance().GuideSystem;
    if (guide.targetType == GuideTarget::QuestPopupBtn)
        guide.SetGuideType(GuideTarget::QuestSlot);
    UIBase::Hide();
}

void PopupquestDetail::CompleteQuest() {
    if (td)
        ClaimQuest(td->order);
    Hide();
}

void PopupquestDetail::Shortcut() {
    LeadTo(*td);
    Hide();
}

void PopupquestDetail::ShowToastMsg() {
    PopupToastmessage::Tell(Tr("str_shortcut_failed"));
}

/*
 * Moves a pointing hand along with the progress of one quest. CreateGuide loads the hand,
 * SetTargetQuest chooses the quest, and LinkQuest listens to it after a short delay. OnProgress
 * turns each value into a target, for which PointAt starts a waiting routine that ends in
 * ShowGuide. Each stage of this work is bound to a lifetime, and renewing that lifetime drops what
 * the former quest or target had pending.
 */
#include "game/quests/QuestGuideSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/quests/QuestKind.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/facilities/InGameFacilityEmpty.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ButtonPressed.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>

namespace {

constexpr const char* HandTemplate = "UI/Component/QuestGuide";
constexpr int GuidedStage = 1;
/// Lets a new quest be read before the hand appears.
constexpr float LinkDelay = 2;

/// Nothing until the facility's panel has loaded.
Ref<Node> UpgradeButtonOf(int facilityIdx) {
    const auto facility = FacilityOnStage(facilityIdx);
    const auto button = facility ? facility->GetUIUpgradeBtnPos() : nullptr;
    return button && button->GetComponent<ButtonPressed>() ? button : nullptr;
}

} // namespace

void QuestGuideSystem::CreateGuide() {
    Clear();
    // Drops a load that an earlier call began, since two calls in quick succession could otherwise
    // bring two hands.
    loading.Renew();
    const auto stage = Kestovan::Tables::GetTable<Kestovan::StageSet>()->GetData(CurMode().StageData->StageIdx);
    isOn = stage && stage->quest_guide_type == GuidedStage;
    if (!isOn)
        return;

    // The hand is loaded once and used again, unless it went down with the target it hung under.
    if (GuideObject) {
        SetTargetQuest();
        return;
    }
    Assets::Instantiate(HandTemplate, Screens().UIRootT(), loading, [this](const Ref<Node>& hand) {
        GuideObject = hand;
        SetTargetQuest();
    });
}

void QuestGuideSystem::Clear() {
    questDisposables.Renew();
    targetDisposables.Renew();
    targetBtn = nullptr;
    targetFacilityIdx = -1;
    targetType = E_GuideTargetType::None;
    if (GuideObject)
        GuideObject->SetActive(false);
}

void QuestGuideSystem::SetTargetQuest() {
    Clear();
    const auto& slots = CurMode().QuestActiveOrders;
    // Slots are searched from the first line on, and empty ones are passed over: an empty slot
    // followed by 101 and 201 gives 101.
    const auto first = std::ranges::find_if(slots, [](int order) { return order > 0; });
    targetQuestOrder = first == slots.end() ? QuestSystem::NoQuest : *first;

    const auto row = QuestSystem::Row(targetQuestOrder);
    // From here on isOn speaks of the quest, not the stage. For another kind LinkQuest returns
    // before it listens to anything, so the guide rests until CreateGuide runs again.
    isOn = row && row->quest_type == QuestKind::FacilityLevel;
    After(questDisposables, LinkDelay, [this] { LinkQuest(); });
}

void QuestGuideSystem::LinkQuest() {
    const auto quest = QuestSystem::Record(targetQuestOrder);
    if (!isOn || !quest || GameRoot::Instance().CurGameType() == GameType::OutGame)
        return;
    quest->QvProperty.Subscribe(questDisposables, [this](const BigInt& value) { OnProgress(value); });
    quest->ReceviedProperty.OnChange(questDisposables, [this](bool) { SetTargetQuest(); });
}

void QuestGuideSystem::OnProgress(const BigInt& value) {
    const auto row = QuestSystem::Row(targetQuestOrder);
    if (!row)
        return;
    // With a quest_value of 10, a value of 9 still points at the facility and 10 points at the
    // quest.
    if (value >= row->quest_value) {
        PointAt(E_GuideTargetType::QuestSlot);
        return;
    }

    // Set before PointAt, because WaitFacilityUI looks up the button by this index.
    targetFacilityIdx = row->quest_object_idx;
    const auto facility = CurMode().StageData->GetFacility(targetFacilityIdx);
    if (!facility)
        return;
    PointAt(facility->IsOpend ? E_GuideTargetType::FacilityUI : E_GuideTargetType::AddSlotBtn);
    // This has to follow the PointAt above, which renews targetDisposables and would drop the
    // listener if it were added earlier.
    if (!facility->IsOpend)
        facility->OpenProperty.When(targetDisposables, std::identity(),
                                    [this] { PointAt(E_GuideTargetType::FacilityUI); });
}

void QuestGuideSystem::PointAt(E_GuideTargetType type) {
    targetType = type;
    targetBtn = nullptr;
    // Ends the wait for the former target, which could otherwise finish late and move the hand
    // back.
    targetDisposables.Renew();
    StartRoutine(targetDisposables, type == E_GuideTargetType::FacilityUI ? WaitFacilityUI() : WaitGame());
}

Routine QuestGuideSystem::WaitGame() {
    co_await Wait::Until([] { return static_cast<bool>(RunningStage()); });
    co_await Wait::EndOfFrame();
    // The stage is fetched again because it may have gone during the wait. For a finished quest
    // targetBtn stays null, as ShowGuide finds the slot itself.
    if (const auto stage = RunningStage();
        targetType == E_GuideTargetType::AddSlotBtn && stage && stage->GetFacilityEmpty())
        targetBtn = stage->GetFacilityEmpty()->GetAddUIBtnTrans();
    ShowGuide(nullptr);
}

Routine QuestGuideSystem::WaitFacilityUI() {
    co_await Wait::Until([this] { return static_cast<bool>(UpgradeButtonOf(targetFacilityIdx)); });
    co_await Wait::EndOfFrame();
    // Looked up once more, since the button seen before the end of the frame may no longer be
    // there; ShowGuide copes with null.
    targetBtn = UpgradeButtonOf(targetFacilityIdx);
    ShowGuide(nullptr);
}

void QuestGuideSystem::SetGuideType(E_GuideTargetType type, const Ref<Node>& tran) {
    if (!isOn)
        return;
    targetType = type;
    ShowGuide(tran);
}

Ref<Node> QuestGuideSystem::TargetSlot() const {
    const auto panel = Screens().GetUI<HUDQuest>();
    const auto& slots = CurMode().QuestActiveOrders;
    const auto slot = std::ranges::find(slots, targetQuestOrder) - slots.begin();
    return panel ? panel->GetQuestComponent(static_cast<int>(slot)) : nullptr;
}

void QuestGuideSystem::ShowGuide(const Ref<Node>& trans) const {
    Ref<Node> target = targetBtn;
    if (targetType == E_GuideTargetType::QuestSlot)
        target = TargetSlot();
    else if (targetType == E_GuideTargetType::QuestPopupBtn)
        target = trans;
    // Without a target the hand keeps its place and its visibility.
    if (!GuideObject || !target)
        return;

    if (GuideObject->Parent() != target)
        GuideObject->SetParent(target);
    // Clears the offset, so that the hand sits at its anchor under the new parent.
    GuideObject->SetAnchoredPosition({});
    GuideObject->SetActive(true);
}

/*
 * Keeps the quest records of the current stage and its active slots, one slot to each line of
 * orders. ClearStage builds both for a new stage. Create fits saved ones to the table and starts
 * the progress listeners, and NextQuest fills slots that a claim has emptied. Received quests also
 * open gated contents and set the pace of the adverts. The listeners hang on disposables, which
 * Create and ClearStage renew before they do anything else.
 */
#include "game/quests/QuestSystem.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/quests/QuestProgress.h"
#include "game/services/KsMaxProp.h"
#include "game/services/screens/PopupReview.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>

using Kestovan::StageQuestData;
using Kestovan::Tables;

namespace {

constexpr int OrdersPerLine = 100;

std::vector<const StageQuestData*> RowsOf(int stageIdx) {
    return Tables::GetTable<Kestovan::StageQuest>()->Where(&StageQuestData::stage, stageIdx);
}

int FirstUnreceivedOf(int line) {
    const int base = line * OrdersPerLine;
    for (const auto& quest : CurMode().QuestData)
        if (!quest->ReceviedProperty.Get() && quest->QuestOrder > base && quest->QuestOrder < base + OrdersPerLine)
            return quest->QuestOrder;
    return QuestSystem::NoQuest;
}

/// For a save that was made with a longer or a shorter table.
void MatchRecordsToRows(const std::vector<const StageQuestData*>& rows) {
    auto& quests = CurMode().QuestData;
    auto& slots = CurMode().QuestActiveOrders;
    for (int line = 0; line < Count(slots); ++line) {
        const int base = line * OrdersPerLine;
        const auto isInLine = [line](int order) { return order / OrdersPerLine == line; };
        const auto held = std::ranges::count_if(quests, isInLine, [](const auto& quest) { return quest->QuestOrder; });
        const auto wanted = std::ranges::count_if(rows, isInLine, &StageQuestData::order);
        for (auto number = held + 1; number <= wanted; ++number)
            quests.push_back(std::make_shared<QuestData>(base + static_cast<int>(number)));
        if (held > wanted)
            std::erase_if(quests, [&](const auto& quest) {
                return isInLine(quest->QuestOrder) && quest->QuestOrder > base + wanted;
            });
    }
    // A slot may still name a record that was just dropped; it then takes the first unreceived
    // quest of its line, or none.
    for (int line = 0; line < Count(slots); ++line)
        if (slots[line] != QuestSystem::NoQuest && !QuestSystem::Record(slots[line]))
            slots[line] = FirstUnreceivedOf(line);
}

/// The pack that the quest pays is on show; the tutorial is about its cards.
void StartTutorialAfterPack(const char* key) {
    // The key is kept as a bare pointer until the pack closes, so it must point to a string that
    // lasts. With no pack on show, no tutorial is started.
    if (const auto pack = Screens().GetUI<PopupGacha>())
        pack->OnUIHideAfter += [key] { GameRoot::Instance().TutorialSystem->StartTutorial(key); };
}

void OpenManagers() {
    const GameRoot& root = GameRoot::Instance();
    // With a manager already in Manager1 the seating tutorial is marked as done, and that happens
    // before its start is hooked to the pack.
    if (const auto first = root.FacilityData(Kestovan::FirstWorkFacility);
        first && first->Manager1 != FacilityData::NoManager)
        root.TutorialSystem->TutoClear(TutorialSystem::Tutorial_Seating);
    StartTutorialAfterPack(TutorialSystem::Tutorial_Seating);
}

void OpenExchange() {
    if (const auto stage = RunningStage(); stage && stage->FacilityEnd())
        stage->FacilityEnd()->RefreshContentEnable();
}

void OpenEvents() {
    const Kestovan::EventSystem& events = *GameRoot::Instance().EventSystem;
    const auto bar = Screens().GetUI<HUDBottom>();
    // A started event takes precedence over one that is merely opened. An index below 1 counts as
    // no event.
    if (bar && events.CurStartedEventIdx.Get() >= 1)
        bar->ChangeMode();
    else if (bar && events.CurOpenedEventIdx.Get() >= 1)
        bar->UnlockEventBtn();
}

void OpenContent(Config::ContentsOpenType content) {
    using enum Config::ContentsOpenType;
    switch (content) {
    case review: Screens().OpenUI<PopupReview>(); break;
    case manager: OpenManagers(); break;
    case manager_upgrade: StartTutorialAfterPack(TutorialSystem::Tutorial_ManagerUpgrade); break;
    case exchange: OpenExchange(); break;
    case shop:
        if (const auto bar = Screens().GetUI<HUDBottom>())
            bar->UnlockShop();
        break;
    case event_open: OpenEvents(); break;
    default: break;
    }
}

} // namespace

Shared<QuestData> QuestSystem::Record(int order) {
    for (const auto& quest : CurMode().QuestData)
        if (quest->QuestOrder == order)
            return quest;
    return nullptr;
}

// Orders begin again in each stage, so the row is looked up by stage and order together.
Maybe<const StageQuestData> QuestSystem::Row(int order) {
    return Tables::GetTable<Kestovan::StageQuest>()->GetData(CurMode().StageData->StageIdx, order);
}

int QuestSystem::ReceivedCount() {
    return static_cast<int>(
        std::ranges::count_if(CurMode().QuestData, [](const auto& quest) { return quest->ReceviedReward; }));
}

void QuestSystem::Init() {
    interstitial_appear_stage = DefineValue("interstitial_appear_stage");
    interstitial_reward_count = DefineValue("interstitial_reward_count");
}

void QuestSystem::Create() {
    // Without this, a second call would leave two listeners on a quest, and each tally would count
    // double.
    disposables.Renew();
    const auto rows = RowsOf(CurMode().StageData->StageIdx);
    const bool isFromAnotherTable = CurMode().QuestData.size() != rows.size();
    // Slots are filled from the records as saved; a line that the table has lengthened since goes on at the next entry.
    NextQuest();
    if (isFromAnotherTable)
        MatchRecordsToRows(rows);

    // Comes after the matching, so that records added there are watched too and dropped ones are
    // not.
    for (const auto& quest : CurMode().QuestData)
        if (const auto row = Row(quest->QuestOrder))
            WatchQuestProgress(disposables, quest, *row);
    WatchGatedContents();
}

void QuestSystem::WatchGatedContents() {
    const int stageIdx = CurMode().StageData->StageIdx;
    for (const auto& gate : Tables::GetTable<Kestovan::ContentsOpen>()->DataList()) {
        // The same order exists in other stages, so a gate that belongs to another stage must not
        // react to this one's quest.
        if (gate.condition_quest == NoQuest || gate.condition_stage != stageIdx)
            continue;
        const auto quest = Record(gate.condition_quest);
        const auto content = ParseEnum<Config::ContentsOpenType>(gate.idx);
        // A quest received earlier gets no listener, which keeps its content from being opened
        // again on each load. An idx that names no content is skipped.
        if (content && quest && !quest->ReceviedReward)
            quest->ReceviedProperty.When(disposables, std::identity(), [content] { OpenContent(*content); });
    }
}

void QuestSystem::ClearStage(int NextStageIdx) {
    disposables.Renew();
    CurMode().QuestData.clear();
    // The new records have no progress listeners yet; Create adds them.
    for (const StageQuestData* row : RowsOf(NextStageIdx))
        CurMode().QuestData.push_back(std::make_shared<QuestData>(row->order));

    auto& slots = CurMode().QuestActiveOrders;
    for (int line = 0; line < Count(slots); ++line) {
        // Lines start at 1, 101, 201 and so on. A line whose first order has no record gets an
        // empty slot.
        const int first = line * OrdersPerLine + 1;
        slots[line] = Record(first) ? first : NoQuest;
    }
}

void QuestSystem::NextQuest() {
    auto& slots = CurMode().QuestActiveOrders;
    for (int line = 0; line < Count(slots); ++line) {
        if (slots[line] != NoQuest)
            continue;
        slots[line] = FirstUnreceivedOf(line);
        // The slot is written before the event, so whoever hears of it already finds the new quest
        // there. A line with nothing left raises none.
        if (slots[line] != NoQuest)
            OnNewQuest(line);
    }
}

void QuestSystem::AddActiveQuestValue(int quest_type, int value, bool /*notiImmediately*/) {
    for (const int order : CurMode().QuestActiveOrders) {
        const auto row = Row(order);
        const auto quest = Record(order);
        // Empty slots drop out here, having no row or record. Two active quests of the same type
        // both receive the value.
        if (!row || !quest || row->quest_type != quest_type)
            continue;
        quest->QvProperty.Add(value);
        quest->Save();
    }
}

bool QuestSystem::IsActiveQuest(int order) const {
    return std::ranges::count(CurMode().QuestActiveOrders, order) > 0;
}

bool QuestSystem::PacesAdverts() const {
    // The first test also keeps the remainders in the two callers from dividing by zero. The last
    // one is needed because 0 leaves no remainder for any count, and an advert would be due before
    // the first claim.
    return interstitial_reward_count >= 1 && CurMode().StageData->StageIdx >= interstitial_appear_stage &&
           ReceivedCount() > 0;
}

void QuestSystem::InterstitialAdCheck() const {
    // With an interstitial_reward_count of 3, this passes at 3, 6 and 9 received quests.
    if (!PacesAdverts() || ReceivedCount() % interstitial_reward_count != 0)
        return;
    using Placement = KsMaxProp::EInterstitialType;
    const bool isMain = GameRoot::Instance().CurGameType() == GameType::Main;
    Adverts().ShowInterstitialAD(isMain ? Placement::Quest : Placement::EventQuest);
}

bool QuestSystem::IsInterstitialAd() const {
    // Looks one claim ahead: with a count of 3 and 2 quests received, the next claim is the one
    // that brings an advert.
    return PacesAdverts() && (ReceivedCount() + 1) % interstitial_reward_count == 0;
}

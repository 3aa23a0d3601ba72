/*
 * Ties each quest's progress to the game state that its kind counts. WatchQuestProgress picks one
 * method of Watch by quest_type, and that method adds listeners under the given owner. Kinds that
 * measure a state compute the whole figure again on every change and Set it. Kinds that tally add
 * only what is new, most of them through AddWhileActive, which ignores whatever happens while the
 * quest is in no slot.
 */
#include "game/quests/QuestProgress.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/quests/CurrencyWatch.h"
#include "game/quests/QuestKind.h"
#include "game/quests/QuestSystem.h"
#include "game/stage/AutomationRules.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>

using Kestovan::FacilityStageData;
using Kestovan::Tables;

namespace {

constexpr int Seats = 3;
/// Lower values in a seat stand for no manager.
constexpr int FirstManagerIdx = 2;

Shared<FacilityData> Facility(int idx) {
    return GameRoot::Instance().FacilityData(idx);
}

std::vector<const FacilityStageData*> Floors() {
    return Tables::GetTable<Kestovan::FacilityStage>()->Where(&FacilityStageData::stage, CurMode().StageData->StageIdx);
}

template <class Measure>
int SumOverFacilities(Measure measure) {
    // Added up in 64 bits, so that many large values do not overflow an int before Saturate
    // narrows the sum.
    int64_t sum = 0;
    for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
        sum += measure(*facility);
    return Saturate(sum);
}

// Seats that hold 0, 2 and 7 count as two, since values below FirstManagerIdx are no managers.
int SeatedOn(FacilityData& facility) {
    int seated = 0;
    for (int seat = 0; seat < Seats; ++seat)
        seated += facility.ManagerProperty(seat).Get() >= FirstManagerIdx ? 1 : 0;
    return seated;
}

bool IsAutomated(const FacilityStageData* floor) {
    return ProjectUtility::IsAutoFacility(floor->facility_idx, floor->facility_floor);
}

/// One quest's watch. It is copied into each of its listeners.
struct Watch {
    Owner owner;
    Shared<QuestData> quest;
    /// The facility, currency or level that the quest is about.
    int object = 0;

    void Set(int value) const { quest->QvProperty.Set(value); }

    void AddWhileActive(const BigInt& amount) const {
        // What happens while the quest waits for a slot is dropped for good, not credited later.
        if (!GameRoot::Instance().QuestSystem->IsActiveQuest(quest->QuestOrder))
            return;
        quest->QvProperty.Add(amount);
        quest->Save();
    }

    void FacilityLevel() const {
        if (const auto facility = Facility(object))
            facility->LevelProperty.Subscribe(owner, [*this](int level) { Set(level); });
    }

    void AllFacilityLevels() const {
        // The level that is passed in goes unused, as one facility says nothing of the others:
        // levels 3, 4 and 5 give 12, and a rise of the last to 6 gives 13.
        const auto recount = [*this](int) {
            Set(SumOverFacilities([](const FacilityData& facility) { return facility.LevelProperty.Get(); }));
        };
        for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
            facility->LevelProperty.Subscribe(owner, recount);
    }

    void Currency(CurrencyFlow flow) const {
        const auto watch = [&](int currency) {
            WatchCurrency(owner, CurMode(), currency, flow, [*this](const BigInt& amount) { AddWhileActive(amount); });
        };
        using enum Config::CurrencyID::Value;
        // A quest on an event currency watches the plain one of the current mode, so Money and
        // EventMoney lead to the same watch. An id that matches none of these is not watched.
        if (object == Money || object == EventMoney)
            watch(Money);
        else if (object == Material || object == EventMaterial)
            watch(Material);
        else if (object == Cash)
            watch(Cash);
    }

    void WatchSeats(FacilityData& facility, const Callback<const int&>& recount) const {
        for (int seat = 0; seat < Seats; ++seat)
            facility.ManagerProperty(seat).Subscribe(owner, recount);
    }

    void ManagersPlaced() const {
        for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
            WatchSeats(*facility, [*this](int) { Set(SumOverFacilities(SeatedOn)); });
    }

    void ManagersOnFacility() const {
        if (const auto facility = Facility(object))
            WatchSeats(*facility, [*this, seats = facility.get()](int) { Set(SeatedOn(*seats)); });
        else
            Set(0);
    }

    void SlotsOnFacility() const {
        // The first slot does not count, so a facility with 4 slots gives a progress of 3.
        if (const auto facility = Facility(object))
            facility->SlotCountProperty.Subscribe(owner, [*this](int slots) { Set(slots - 1); });
    }

    void SlotsAdded() const {
        for (const auto& [idx, facility] : CurMode().StageData->FacilityState) {
            const auto kind = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facility->FacilityIndex);
            // Facilities of another type, or without a row, add nothing to this quest.
            if (!kind || kind->facility_type != Config::FacilityType::Manufacture)
                continue;
            // Only slots added from now on: those already there were counted when they came, and a reload of the
            // stage would otherwise count them again.
            facility->SlotCountProperty.OnChange(owner, [*this, most = facility->SlotCount](int slots) mutable {
                // The highest count so far is kept. From 3, a change to 5 adds 2; a fall to 4 adds
                // nothing and leaves 5 as the mark, so coming back to 5 adds nothing either. The
                // quest need not be in a slot for this.
                if (slots > most)
                    quest->QvProperty.Add(slots - std::exchange(most, slots));
            });
        }
    }

    /// Visits the managers that are owned, and later each one that joins them.
    void ForEachManager(const Callback<const ManagerData&, bool>& visit) const {
        // The flag tells the visitor whether the manager has just joined, because some kinds count
        // a newcomer differently from one already owned.
        for (const auto& manager : CurMode().ManagerData)
            visit(*manager, false);
        CurMode().ManagerData.OnAdd.Subscribe(owner, [visit](const auto& manager) { visit(*manager, true); });
    }

    void ManagerLevelUps() const {
        ForEachManager([*this](const ManagerData& manager, bool isNew) {
            // The start level stays fixed. An owned manager at level 4 counts from level 5 on, a
            // new one from level 2 on. Each change above the start adds one, however many levels
            // it spans.
            manager.ManagerLvProperty.Subscribe(owner, [*this, start = isNew ? 1 : manager.ManagerLv](int level) {
                if (level > start)
                    AddWhileActive(1);
            });
        });
    }

    void ManagersAtLevel() const {
        const auto recount = [*this](int) {
            // Here object is the lowest level that counts: with 5, managers at 3, 5 and 7 give 2.
            // Inside this listener, this means the copy it captured, not the Watch on the caller's
            // stack.
            const auto isThere = [this](const auto& manager) { return manager->ManagerLvProperty.Get() >= object; };
            Set(static_cast<int>(std::ranges::count_if(CurMode().ManagerData, isThere)));
        };
        ForEachManager([*this, recount](const ManagerData& manager, bool) {
            manager.ManagerLvProperty.Subscribe(owner, recount);
        });
    }

    void CardsGained() const {
        ForEachManager([*this](const ManagerData& manager, bool isNew) {
            // The first card is the manager itself, and is not among the spares.
            if (isNew)
                AddWhileActive(manager.ManagerCount + 1);
            manager.ManagerCntProperty.OnChange(owner, [*this, before = manager.ManagerCount](int spares) mutable {
                // Unlike the slot count, the mark also follows a fall. Spares going from 4 to 1
                // add nothing but set the mark to 1, so a later rise to 3 adds 2.
                if (const int gained = spares - std::exchange(before, spares); gained > 0)
                    AddWhileActive(gained);
            });
        });
    }

    void FacilityAutomated() const {
        const auto floors = Floors();
        const auto floor = std::ranges::find(floors, object, &FacilityStageData::facility_idx);
        const auto facility = Facility(object);
        if (floor == floors.end() || !facility)
            return;
        // The floor's numbers are kept rather than its row, which a reload of the tables would free.
        facility->AutoProperty.Subscribe(
            owner, [*this, idx = (*floor)->facility_idx, number = (*floor)->facility_floor](bool) {
                // The rule is asked instead of the flag that is passed in. Once progress is 1 the
                // quest is left alone, which spares a save on each further change.
                if (!ProjectUtility::IsAutoFacility(idx, number) || quest->QvProperty.Get() == 1)
                    return;
                Set(1);
                quest->Save();
            });
    }

    void RouletteSpins() const {
        const auto& event = CurMode().EventData;
        if (!event || !event->RouletteData)
            return;
        event->RouletteData->RunCountProperty.OnChange(owner, [*this](int runs) {
            // A counter that goes back to 0 is no spin. Any other change adds one, whether or not
            // the quest is in a slot.
            if (runs < 1)
                return;
            quest->QvProperty.Add(1);
            quest->Save();
        });
    }

    void FacilitiesAutomated() const {
        // The floors are read afresh for each count, so the listener holds no row across a reload
        // of the tables.
        const auto recount = [*this](bool) { Set(static_cast<int>(std::ranges::count_if(Floors(), IsAutomated))); };
        for (const FacilityStageData* floor : Floors())
            if (const auto facility = Facility(floor->facility_idx))
                facility->AutoProperty.Subscribe(owner, recount);
    }
};

} // namespace

// The meaning of quest_object_idx depends on the kind: a facility, a currency or a level. A kind
// without a case gets no listener.
void WatchQuestProgress(const Owner& owner, const Shared<QuestData>& quest, const Kestovan::StageQuestData& row) {
    const Watch watch{owner, quest, row.quest_object_idx};
    switch (row.quest_type) {
    case QuestKind::FacilityLevel: watch.FacilityLevel(); break;
    case QuestKind::AllFacilityLevels: watch.AllFacilityLevels(); break;
    case QuestKind::CurrencySpent: watch.Currency(CurrencyFlow::Spent); break;
    case QuestKind::CurrencyEarned: watch.Currency(CurrencyFlow::Earned); break;
    case QuestKind::ManagersPlaced: watch.ManagersPlaced(); break;
    case QuestKind::ManagersOnFacility: watch.ManagersOnFacility(); break;
    case QuestKind::SlotsOnFacility: watch.SlotsOnFacility(); break;
    case QuestKind::SlotsAdded: watch.SlotsAdded(); break;
    case QuestKind::ManagerLevelUps: watch.ManagerLevelUps(); break;
    case QuestKind::ManagersAtLevel: watch.ManagersAtLevel(); break;
    case QuestKind::CardsGained: watch.CardsGained(); break;
    case QuestKind::FacilityAutomated: watch.FacilityAutomated(); break;
    case QuestKind::RouletteSpins: watch.RouletteSpins(); break;
    case QuestKind::FacilitiesAutomated: watch.FacilitiesAutomated(); break;
    default: break; // The shop reports opened packs itself.
    }
}

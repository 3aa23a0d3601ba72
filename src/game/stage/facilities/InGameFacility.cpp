/*
 * Runs a work floor, where Lumpets go from a common wait line into the queue of one slot and from
 * its front into the slot itself. CheckWaiting adds an arrival to the line, and WorkingChange
 * moves the queues up and seats those who wait. Whatever opens or frees a slot must lead to
 * WorkingChange, or the line stands still; UpdateSlot and Forget end with it for that reason. Init
 * and Set prepare the floor and its slots, and have to come before Lumpets are seated.
 */
#include "game/stage/facilities/InGameFacility.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/Utility.h"
#include "game/managers/ManagerUtility.h"
#include "game/skills/ILumpet.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameManager.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/screens/InGameFacilityClickUI.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/FacilityData.h"

#include <algorithm>
#include <limits>

REGISTER_COMPONENT(InGameFacility)

namespace {

constexpr int FirstWorkFloor = 1;
/// The `LumpetSkill` row of those who carry others, and are never carried themselves.
constexpr int AbsorbSkill = 9;

bool IsPacing(const Ref<InGameLumpet>& unit) {
    return unit->CurState() == InGameLumpet::State::WaitFacility;
}

// A Lumpet without a table row can be carried too; only the Wait state or a row with AbsorbSkill
// rules one out.
bool CanBeCarried(const InGameLumpet& unit) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->GetData(unit.Lumpet()->Idx());
    return unit.CurState() != InGameLumpet::State::Wait && (!row || row->lumpet_skill != AbsorbSkill);
}

} // namespace

InGameFacility::InGameFacility() {
    BIND_FIELDS(Slots, facilityClickTrans, SkillTrans, slotLumpetWaitMaxCnt);
}

void InGameFacility::Init(int idx, int floor) {
    InGameFacilityBase::Init(idx, floor);
    // Listens only while the first work floor is still closed, so a stage loaded with it open does
    // not run OpenFirstFacility from here.
    if (const auto record = Record(); floor == FirstWorkFloor && record && !record->IsOpend)
        record->OpenProperty.OnChange(disposables, [this](bool open) {
            if (!open)
                return;
            // The record opens before the stage shows the floor, and walkers only head for an open one.
            IsOpen = true;
            InGameTycoon::Current()->OpenFirstFacility();
        });

    Screens().LoadFloatingUI<InGameFacilityClickUI>(this, [this](const Ref<InGameFacilityClickUI>& hint) {
        clickUI = hint;
        clickUI->Init(facilityClickTrans);
        // The wait line may have changed before the hint was handed over, so its visibility is
        // brought up to date now.
        RefreshHint();
    });
}

void InGameFacility::Set(const Ref<InGamePath>& mainPath, const std::vector<Ref<InGamePath>>& slotPaths,
                         const Ref<Node>& endTrans) {
    // Each slot needs a path of its own: at() throws if slotPaths is shorter than the slots. Slots
    // from MaxSlot on are closed but still initialised.
    for (int index = 0; index < SlotCnt(); ++index) {
        if (index >= MaxSlot)
            Slots[index]->SetClose();
        Slots[index]->Init(this, mainPath, slotPaths.at(index), index);
    }
    // Stored as a ratio along the main path, not as a position.
    PathEndIdx = mainPath->GetRatioByIdx(endTrans->Position());
}

void InGameFacility::SetOpen(bool value) {
    // Must be set before UpdateSlot, which opens no slot while it is false. Closing changes just
    // this flag here and leaves the slots as they are.
    IsOpen = value;
    if (!value)
        return;
    ShowFacilityUI();
    UpdateSlot(1);
}

void InGameFacility::UpdateManager(int seat, int managerIdx) {
    InGameFacilityBase::UpdateManager(seat, managerIdx);
    const auto row = StageRow();
    const auto record = Record();
    if (!row || !record)
        return;
    const int levels = ProjectUtility::GetSumManagerLv(FacilityIndex);
    // The higher condition is tested first, since levels that meet it meet the lower one too. With
    // conditions of 10 and 25, a sum of 9 gives one slot, 10 gives two and 25 gives three.
    record->SetSlotCount(levels >= row->slot_condition_level2 ? 3 : levels >= row->slot_condition_level1 ? 2 : 1);
}

void InGameFacility::UpdateSlot(int count) {
    const Callback<Ref<InGameLumpet>> rejoin{this, [this](const Ref<InGameLumpet>& unit) { CheckWaiting(unit); }};
    for (int index = 0; index < std::min(Config::Slot_MAX, SlotCnt()); ++index) {
        // The first `count` slots open, and none on a closed floor. With a count of 2, slots 0 and
        // 1 open and the rest send their Lumpets back.
        const bool open = index < count && IsOpen;
        Slots[index]->SetOpend(open);
        if (open)
            continue;
        // The queue is emptied before its Lumpets are sent off, so one that rejoins the line is
        // not still listed here, and the loop runs over a list that nothing else changes.
        for (const Ref<InGameLumpet>& unit : std::exchange(slotWaitLumpetList[index], {}))
            unit->ComebackWaitPoint(rejoin);
        Slots[index]->Stop(rejoin);
    }
    WorkingChange();
}

void InGameFacility::RefreshAuto() {
    for (const Ref<InGameSlot>& slot : Slots)
        slot->SetAuto(Auto());
}

void InGameFacility::SetOzrik(bool value) {
    for (const Ref<InGameSlot>& slot : Slots)
        slot->SetOzrik(value);
}

void InGameFacility::OnClickFacility(Vec2 touchPosition) {
    InGameFacilityBase::OnClickFacility(touchPosition);
    // Checked after the base class has handled the tap; when it is set, the slots get no speed-up
    // from this tap.
    if (clickEffect)
        return;

    bool spedUp = false;
    for (const Ref<InGameSlot>& slot : Slots) {
        if (slot->State != InGameSlot::SlotState::Working)
            continue;
        spedUp = true;
        slot->AddSlotCooltime(TouchIncPercent);
        if (slot->IsProduct())
            PlaySpeedUpEffect(slot->Position());
    }
    // One tap effect plays however many slots were sped up, and none if no slot was working.
    if (spedUp)
        PlayTapEffect(touchPosition);
}

void InGameFacility::SnapShotPreparations(bool value) {
    // Managers that are not open are skipped, or the call that restores the floor would make them
    // appear.
    for (const Ref<InGameManager>& figure : Managers)
        if (figure->IsOpen)
            figure->SetActive(!value);
    // Afterwards a label shows again only where it did: on a closed slot of a floor that is built.
    for (const Ref<InGameSlot>& slot : Slots)
        slot->SetOpenObjects(value || !IsOpen || slot->IsOpend());
}

// The wait line and the queues.

void InGameFacility::CheckWaiting(const Ref<InGameLumpet>& unit) {
    waitLumpetList.push_back(unit);
    WorkingChange();
}

void InGameFacility::WorkingChange() {
    // The body runs at least once, so the queues move up even when nobody waits in the line.
    // Afterwards it repeats while SeatNext reports room and someone is pacing; without the second
    // test, a line of Lumpets that cannot go yet would be turned round forever.
    bool hasRoom = false;
    do
        hasRoom = SeatNext(AdvanceQueuesAndPickSlot());
    while (hasRoom && std::ranges::any_of(waitLumpetList, IsPacing));
    RefreshHint();
}

/// The open slot with the fewest Lumpets; of equals, the first.
int InGameFacility::AdvanceQueuesAndPickSlot() {
    int best = 0;
    int bestLoad = std::numeric_limits<int>::max();
    for (int index = 0; index < SlotCnt(); ++index) {
        if (!Slots[index]->IsOpend())
            continue;
        // Moving up comes before counting, so a free slot with a queue is filled from that queue
        // and not from the wait line.
        if (!Slots[index]->IsWorking())
            AdvanceQueue(index);
        // The Lumpet being served counts as one. A busy slot with two in its queue has a load of 3
        // and loses to a busy slot with one, whose load is 2.
        if (const int load = Slots[index]->IsWorking() + Count(slotWaitLumpetList.at(index)); load < bestLoad) {
            bestLoad = load;
            best = index;
        }
    }
    return best;
}

void InGameFacility::AdvanceQueue(int slotIdx) {
    Line& queue = slotWaitLumpetList.at(slotIdx);
    if (queue.empty())
        return;
    const float step = 1 / static_cast<float>(slotLumpetWaitMaxCnt + 1);
    // Everyone moves one place forward while the front is still in the queue, so position 0 heads
    // for -1, the slot itself. Popping first would shift the positions by one.
    for (int position = 0; position < Count(queue); ++position)
        queue[position]->MoveSlotQueue(QueuePlace(position - 1), step);
    Slots[slotIdx]->WorkingProduct(queue.front());
    queue.pop_front();
}

/// Offers that slot to the front of the wait line, and tells whether its queue has room for another.
bool InGameFacility::SeatNext(int slotIdx) {
    Line& queue = slotWaitLumpetList.at(slotIdx);
    // With no slots at all the picked index is still 0, which the check against SlotCnt turns
    // away.
    if (waitLumpetList.empty() || slotIdx >= SlotCnt() || Count(queue) >= slotLumpetWaitMaxCnt)
        return false;

    const Ref<InGameLumpet> unit = waitLumpetList.front();
    waitLumpetList.pop_front();
    // A Lumpet that is not pacing goes to the back, and true is returned so that WorkingChange
    // tries the next one.
    if (!IsPacing(unit)) {
        waitLumpetList.push_back(unit);
        return true;
    }

    const Ref<InGameSlot>& slot = Slots[slotIdx];
    unit->SetOccupancySlot(slot);
    if (slot->IsWorking()) {
        queue.push_back(unit);
        // The Lumpet is in the queue already, so its own position is the count less one.
        unit->GotoSlotQueue(slotIdx, QueuePlace(Count(queue) - 1));
    } else {
        slot->WorkingProduct(unit);
        // Ratio 1 is the end of the slot's path, the same as QueuePlace(-1).
        unit->GotoSlotQueue(slotIdx, 1);
    }
    return Count(queue) < slotLumpetWaitMaxCnt;
}

/// The ratio of the slot's path at which that position of its queue stands. Position -1 is the slot itself.
float InGameFacility::QueuePlace(int position) const {
    // With room for three, the slot is at 4/4, the front of the queue at 3/4 and its last place at
    // 1/4, so neighbours stand one step of AdvanceQueue apart.
    return static_cast<float>(slotLumpetWaitMaxCnt - position) / static_cast<float>(slotLumpetWaitMaxCnt + 1);
}

std::vector<Ref<InGameLumpet>> InGameFacility::GetRandomWaitLumpet(int count) {
    std::vector<Ref<InGameLumpet>> picked;
    // Those nearest the front are taken, and there may be fewer than `count`. They are erased in a
    // second pass, because erasing here would upset the iteration.
    for (const Ref<InGameLumpet>& unit : waitLumpetList)
        if (Count(picked) < count && CanBeCarried(*unit))
            picked.push_back(unit);
    for (const Ref<InGameLumpet>& unit : picked)
        std::erase(waitLumpetList, unit);
    // Chance decides only the order of those picked, not who they are.
    Dice().Shuffle(picked);
    RefreshHint();
    return picked;
}

void InGameFacility::Forget(const Ref<InGameLumpet>& unit) {
    // The Lumpet may be in the line, in a queue or in a slot, so all three are searched before
    // WorkingChange gives the freed place to another.
    std::erase(waitLumpetList, unit);
    for (Line& queue : slotWaitLumpetList)
        std::erase(queue, unit);
    for (const Ref<InGameSlot>& slot : Slots)
        if (slot->Serves(unit))
            slot->ForceStop();
    WorkingChange();
}

void InGameFacility::RefreshHint() const {
    // Has to run after each change of the wait line, as the hint shows whether anyone is in it.
    Kestovan::Utility::SetActiveCheck(clickUI, !waitLumpetList.empty());
}

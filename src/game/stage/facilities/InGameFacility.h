#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/stage/facilities/InGameFacilityBase.h"

#include <deque>

class InGameFacilityClickUI;
class InGameLumpet;
class InGamePath;
class InGameSlot;

/// A work floor. Lumpets pace in its wait line until it gives them a slot, or a place in a slot's queue.
class InGameFacility : public InGameFacilityBase {
public:
    InGameFacility();

    void Init(int idx, int floor) override;
    void OnClickFacility(Vec2 touchPosition) override;

    /// Joins it to the stage's paths.
    void Set(const Ref<InGamePath>& mainPath, const std::vector<Ref<InGamePath>>& slotPaths, const Ref<Node>& endTrans);
    void SetOpen(bool value);
    /// While the rich visitor is here, all work is done at once.
    void SetOzrik(bool value);

    /// Puts the Lumpet at the end of the wait line.
    void CheckWaiting(const Ref<InGameLumpet>& unit);
    /// Moves the queues on, and fills them from the wait line.
    void WorkingChange();
    /// Takes the first `count` that can be carried out of the wait line, in random order.
    std::vector<Ref<InGameLumpet>> GetRandomWaitLumpet(int count);
    /// Frees whatever place is held by a Lumpet that is leaving the stage.
    void Forget(const Ref<InGameLumpet>& unit);

    /// Hides the managers and the slots' labels for a picture, or brings back those that were shown.
    void SnapShotPreparations(bool value);
    Ref<InGameSlot> GetSlot(int index) const { return Slots.at(index); }
    int SlotCnt() const { return Count(Slots); }

    /// The vertex of the main path where this floor ends and the next one's wait line starts.
    int PathEndIdx = 0;
    /// Where a skill stands a Lumpet.
    Ref<Node> SkillTrans;

private:
    using Line = std::deque<Ref<InGameLumpet>>;

    void RefreshAuto() override;
    void UpdateManager(int seat, int managerIdx) override;
    void UpdateSlot(int count) override;

    void AdvanceQueue(int slotIdx);
    int AdvanceQueuesAndPickSlot();
    bool SeatNext(int slotIdx);
    float QueuePlace(int position) const;
    void RefreshHint() const;

    std::vector<Ref<InGameSlot>> Slots;
    Ref<Node> facilityClickTrans;
    /// The places in each slot's queue.
    int slotLumpetWaitMaxCnt = 3;

    Line waitLumpetList;
    std::array<Line, 6> slotWaitLumpetList;
    Ref<InGameFacilityClickUI> clickUI;
};

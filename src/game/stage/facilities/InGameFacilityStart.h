#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/stage/facilities/InGameFacilityBase.h"

#include <limits>

class Box;
class InGameArrow;
class InGameProgress;
class InGameTotalLumpet;
class OutlineObject;

/// The top floor, which sends out one Lumpet each cycle. Its value is how many may walk at once.
class InGameFacilityStart : public InGameFacilityBase {
public:
    enum class State {
        /// The cycle is over and it waits for a tap.
        Idle,
        Working,
        /// The stage is full.
        Wait,
    };

    static constexpr int NoLumpet = -1;

    InGameFacilityStart();

    void Init(int idx, int floor) override;
    void OnClickFacility(Vec2 touchPosition) override;

    void SetPathEndIdx(int vertex) { PathEndIdx = vertex; }
    /// Draws who goes next from the Lumpets that the player owns.
    void NextLumpetIdx();
    void SetNextLumpetIdx(int lumpetIdx) { nextIngameLumpetIdx = lumpetIdx; }
    /// The tap on the door.
    void ClickCreate();
    void ChangeState(State next);
    State CurState() const { return state; }
    Ref<Node> GetSlot(int index) const;

    /// The vertex of the main path where this floor ends.
    int PathEndIdx = 0;

private:
    void OnCreate() override;
    void Update() override;
    void RefreshAuto() override;
    void UpdateSlot(int count) override;
    void OnChangeLevel() override;
    void SubscribeBuff() override { WatchSpeedBuffs(); }
    void CalculateValues() override;

    void LoadDisplays();
    void OnCountChange();
    bool IsFull() const { return curLumpetCnt >= maxLumpetCnt; }
    void SendLumpet();
    void ShowState();

    std::vector<Ref<Node>> SlotList;
    Ref<Node> ArrowTrans;
    Ref<Node> CooltimeTrans;
    Ref<Node> TotalLumpetTrans;
    Ref<OutlineObject> Outline;
    Ref<Box> SlotCollider;
    /// Plays "Open" as a Lumpet leaves.
    OptionalRef<Animator> doorAni;

    State state = State::Idle;
    /// Seconds into the cycle.
    float deltaTime = 0;
    Ref<InGameArrow> arrow;
    Ref<InGameProgress> progress;
    Ref<InGameTotalLumpet> totalLumpetUI;
    bool initOpen = false;
    int maxLumpetCnt = std::numeric_limits<int>::max();
    int curLumpetCnt = std::numeric_limits<int>::min();
    int nextIngameLumpetIdx = NoLumpet;
};

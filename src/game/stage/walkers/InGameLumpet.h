#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"
#include "game/ui/EffectSystem.h"
#include "game/userdata/records/InGameLumpetData.h"

#include <memory>
#include <optional>

// A walker's usual road is Run, WaitFacility, Run again with a place, EnterSlot (with stops in WaitQueue), Wait while
// it works, OutSlot and EndRun, once for each open floor, and then EndRun along the exit path. InGameLumpet.cpp holds
// its life and what others ask of it, InGameLumpetWalk.cpp one step of each state, and InGameLumpetSave.cpp its
// snapshot.

class ILumpet;
class InGameFacility;
class InGamePath;
class InGameSlot;
class InGameStage;
class SpeechBubble;
class SpriteAnimation;
class SpriteRenderer;

/// One Lumpet on the stage. The object is pooled, and lives a new life from each `Init` or `Load`.
class InGameLumpet : public Component {
public:
    /// The numbers are saved.
    enum class State { Idle, Run, EndRun, Wait, EnterSlot, OutSlot, WaitFacility, WaitQueue, GotoWait };

    /// Speed is a share of the main path each second, so the shorter paths are walked that many times faster: for
    /// an even pace a slot's path is this share of the main path's length, and so is the exit's.
    static constexpr float SlotPathPace = 40;
    static constexpr float ExitPathPace = 5;

    InGameLumpet();
    ~InGameLumpet() override;

    // Life.

    void Init(const Ref<InGameStage>& stage, int lumpetIdx);
    void Load(const InGameLumpetData& snapshot);
    InGameLumpetData Save() const;
    /// Both end it on the spot, and its money is not handed over.
    void ForceDelete();
    void TutoKill();
    /// Dies when this life ends: the owner for casts and anything else that must not reach the next one.
    Owner ThisLife() const { return life; }

    // For facilities and slots. A place is a ratio of the slot's path; 1 is the slot itself.

    void OpenFirstFacility();
    void SetOccupancySlot(const Ref<InGameSlot>& slot) { occupancySlot = slot; }
    void GotoSlotQueue(int slotIdx, float place);
    /// Steps up to `place` from `step` behind it. One that has not reached its old place just walks further.
    void MoveSlotQueue(float place, float step);
    void ComebackWaitPoint(Callback<Ref<InGameLumpet>> onArrived);
    /// Works until the slot lets it out, its work done or not.
    void StartWorking() const;
    /// Leaves the slot with the facility's value and its own bonus.
    void GotoOutSlot(const BigInt& value);
    void StartSlot();
    void StopSlot();

    // For skills.

    void AddValue(const BigInt& amount);
    void ShowTextMessage(const std::string& text) const;
    /// Stands still; with `extinction` it also vanishes. Any state set before `Resume` ends the pause.
    void Pause(bool extinction);
    void Resume();
    /// Steps out in front of the stalls, at that point of the world.
    void StandAt(Vec2 point);
    /// Reappears in that state, at that ratio of the main path.
    void Recovery(State next, float ratio);
    /// Holds one effect, which follows it.
    template <class T>
    void AddEffect() {
        RemoveEffect();
        const auto keep = [self = Ref(this), wanted = Owner(effectWanted)](const Ref<T>& effect) {
            if (wanted.IsAlive())
                self->cachedEffect = effect;
            else
                Effects().ReturnMultiEffect(effect);
        };
        Effects().MultiPlay<T>(Position(), keep, &GetNode());
    }
    void RemoveEffect();
    void VisibleEffect(bool value) const;
    void WaitTime(float seconds, Callback<> callback) const;
    void InitAni() const;

    Maybe<ILumpet> Lumpet() const { return lumpet.get(); }
    bool IsRange() const;
    float Range() const;
    State CurState() const { return state; }
    /// The centre of its range, in the world.
    Vec2 DistanceRoot() const;
    Ref<SpriteRenderer> CurProductSR() const;
    std::string CurAniName() const;
    bool TutoWaitAni(std::string_view clip) const { return CurAniName() == clip; }
    /// 0 without a facility.
    int FacilityIndex() const;
    const Ref<InGameFacility>& TargetFacility() const { return targetFacility; }
    float DeltaTime() const { return deltaTime; }
    const Ref<Node>& GetImgTrns() const { return CharacterRoot; }

private:
    // What a step of its walk reads comes first and together, so that a crowd of walkers spans few cache lines.
    std::unique_ptr<ILumpet> lumpet;
    /// It does not move without a main path.
    Ref<InGamePath> main_path;
    State state = State::Idle;
    /// Its ratio on the main or exit path, and on the slot's.
    float deltaTime = 0;
    float subDeltaTime = 0;
    /// The vertex that it walks to, and the two that it paces between.
    int targetMainIdx = 0;
    int targetMainIdxByWaitStart = 0;
    int targetMainIdxByWaitEnd = 0;
    /// Its sorting order on the lane and in a slot, behind the counter.
    int laneOrder = 0;
    int slotOrder = 0;
    /// What it last gave its node and its figure, which only it sets: a step that keeps them touches neither.
    int shownOrder = 0;
    float facing = 1;
    float feverValue = 1;
    /// It paces towards the start of the line.
    bool waitDirLeft = false;
    /// It is on the exit path, and past the point where skills end.
    bool EndMode = false;
    bool SkillEnd = false;
    Ref<InGamePath> sub_path;
    Ref<InGamePath> end_path;

public:
    /// Holds the figure, and is mirrored to face left.
    Ref<Node> CharacterRoot;
    /// The money that it carries.
    BigInt Value;
    /// The order of the work floor that it is on or heading for.
    int FacilityOrder = 0;
    /// Holds what skills attach.
    Ref<Node> SubRoot;

    /// Each runs once: as it leaves the stage, hands over its money, and arrives in a slot.
    Callback<> OnEnd;
    Callback<> OnEndSub;
    Callback<> OnEnterSlot;
    /// Runs with each slot's earnings, until this life ends.
    Callback<const BigInt&> OnEarnMoney;

private:
    static constexpr std::string_view RunClip = "Run";
    static constexpr std::string_view WaitClip = "Wait";
    static constexpr std::string_view WorkClip = "Lumpeting";
    static constexpr std::string_view MoneyClip = "Money";
    static constexpr std::string_view SkillClip = "Skill";
    /// A slot's path is walked in from ratio 0 to 1, and out again from 1 to 2.
    static constexpr float InSlot = 1;
    static constexpr float BackOnLane = 2;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void BeginLife(const Ref<InGameStage>& stage, int lumpetIdx);
    void Embody(const Callback<>& onLoaded);
    void EndShift();
    void SetState(State next);
    void PlayClip(std::string_view clip) const;
    BigInt Earn(const BigInt& value, float bonus);

    void StepRun();
    bool ReachFacility();
    void StepWaitFacility();
    void StepEnterSlot();
    void BeginWork();
    void WorkUnseen();
    void StepOutSlot();
    void StepGotoWait();
    void StepEndRun();
    void LeaveFloor();
    bool ReachExitStop();
    bool HandOverMoney();

    void TakeExit();
    void BoundWaitLine(int end);
    void StartPacing();
    void RestoreOnFloor();
    void RestoreAtStart();
    Ref<InGameFacility> OpenFacilityAt(int order) const;
    int StartPointIdx() const;
    int FirstSlotPoint() const;
    float Stride(float pace) const;
    int WalkLane(const InGamePath& path);
    void WalkSlotPath();
    void StandOnSlotPath(float ratio);
    void MoveTo(Vec2 point);
    /// 1 faces right, -1 left.
    void TurnTo(float towards);
    void SetOrder(int order);

    Ref<SpriteRenderer> RangeObj;
    Ref<SpeechBubble> bubble;
    /// The range circle of one who speeds up work, and of any other.
    Color workRangeColor;
    Color rangeColor;

    int pickLumpetIdx = 0;
    Ref<Node> LoadCharactorInst;
    Ref<SpriteAnimation> curProductAni;
    Ref<Effect> cachedEffect;
    Ref<InGameStage> ingameStage;
    Ref<InGameFacility> targetFacility;
    Ref<InGameSlot> occupancySlot;

    /// Set while it is paused.
    std::optional<State> saveState;
    /// The seconds that it has stood at the exit, once it does.
    std::optional<float> waitDeltaTime;
    /// It holds a place: `waitSlotRatio` of slot `FacilitySlotOrder`.
    bool checkWait = false;
    int FacilitySlotOrder = 0;
    float waitSlotRatio = 0;
    Callback<Ref<InGameLumpet>> OnArrivedWaitPoint;

    Lifetime life;
    Lifetime effectWanted;
};

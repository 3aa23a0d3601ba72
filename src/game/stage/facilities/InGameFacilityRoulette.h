#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/stage/facilities/InGameFacilityBase.h"

class Box;
class InGameArrow;
class InGameProgress;
class InGameRouletteCoin;
class OutlineObject;
class TextEffect_StoreMoney;

/// The event stage's coin machine, which stands on the exit. Each run pays `ObjectValue` roulette coins after
/// `GetTotalProductTime` seconds; by hand a tap starts one run, automated they follow one another. Its level is the
/// event record's, and picks the `EventGacha` row of the run's time and coins.
///
/// What the time away pays is worked out from the same two figures: `ObjectValue` coins a run, and
/// `GetTotalProductTime()` seconds a run with every speed-up.
class InGameFacilityRoulette : public InGameFacilityBase {
public:
    enum class State { Idle, Working };

    InGameFacilityRoulette();

    /// Sets it up on an event stage: its index, the record's level and managers, the panel and the figures.
    void Init();
    /// A tap: starts a run while it waits for one.
    void ClickRoulette();
    /// Scales the coin text by `x`, so that it reads the right way round on a mirrored exit.
    void SetTextScale(float x) const;
    void UpdatePos() override;

    State CurState() const { return state; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void RefreshAuto() override;
    void UpdateManager(int seat, int managerIdx) override;
    void OnChangeLevel() override;
    void SubscribeBuff() override;
    void CalculateValues() override;

private:
    /// The stage's own set-up of a facility does not serve it.
    using InGameFacilityBase::Init;

    void EndRun();
    void AddNavigator() const;
    void RemoveNavigator() const;
    /// The lamps blink while it runs.
    void ShowLamps() const;

    Ref<Node> ArrowTrans;
    Ref<Node> CooltimeTrans;
    Ref<Node> CoinUITrans;
    Ref<Box> SlotCollider;
    Ref<TextEffect_StoreMoney> textEffect;
    Ref<Node> textEffectTrans;
    Ref<OutlineObject> Outline;
    OptionalRef<Node> lamps;

    State state = State::Idle;
    /// Seconds into the run.
    float deltaTime = 0;
    Ref<InGameArrow> arrow;
    Ref<InGameProgress> progress;
    Ref<InGameRouletteCoin> coinUI;
};

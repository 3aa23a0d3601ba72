#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/stage/facilities/InGameFacilityBase.h"

class Box;
class InGameArrow;
class InGamePath;
class InGameFacilityRoulette;
class InGameProgress;
class InGameStoreMoneyRoot;
class InGameStoreMoneyStatic;
class OneLinkBanner;
class SpriteRenderer;
class TextEffect_StoreMoney;

/// The exit. Lumpets drop their earnings on its pile, and its crane carries them to the purse, at most `ObjectValue`
/// at a time: one load for each tap, or one after the other when it is automated.
class InGameFacilityEnd : public InGameFacilityBase {
public:
    /// The crane's round is `Loading`, `Run` (to the safe), `OutLoading`, `Run2` (back). It waits for a tap in `Idle`
    /// and for money in `None`.
    enum class State { None, Idle, OutLoading, Loading, Run, Run2 };

    InGameFacilityEnd();

    void Init(int idx, int floor) override;
    /// Also turns its signs and texts the right way round.
    void UpdatePos() override;

    /// A tap on the waiting crane.
    void Play();
    /// The card exchange, at one end of the exit: which one turns with the floors.
    const Ref<Node>& ExchangeBooth() const { return exchangeObj; }
    /// Does nothing until the claws have loaded.
    void ChangeState(State next);
    State CurState() const { return state; }

    /// Sizes the pile by the money that waits.
    void UpdateLumpetCashImg() const;
    /// Announces a drop.
    void ShowGetMoney(const std::string& money) const;
    /// The bunting of a finished stage.
    void SetDecoActive(bool value) const;
    void TutoSetLumpetCeo(bool value) const { lumpetCeo->SetActive(value); }
    void ShowAniByProduct() const;
    /// What it shows is decided when the stage loads, so a feature that opens later changes nothing.
    void RefreshContentEnable() {}

    void OnClickExchange();
    void OnClickRoulette();
    void OnClickOneLink();

    Ref<InGamePath> EndPath;
    /// The vertices of `EndPath` where a Lumpet drops its money, and where it casts at the exit.
    int EndPointIdx = 0;
    int SkillEndPointIdx = 0;
    /// Only an event stage's exit has one.
    OptionalRef<InGameFacilityRoulette> EventRoulette;
    /// The crane's tap area.
    Ref<Box> SlotCollider;
    /// Runs once, when the crane is next back from the safe.
    Callback<> OnEndClaw;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void RefreshAuto() override;
    void UpdateSlot(int count) override;
    void OnChangeLevel() override;
    void CalculateSpeed() override;
    void OnFeverTime(bool on) override;
    void OnGameSpeedChange() override;

    void LoadDisplays();
    void HireAnimCheck();
    void UpdateStoreMoney(const BigInt& value);
    void UpdateGameSpeed();

    void CreateSlot();
    void InitClampAni();
    void ShowClaw(int index);

    /// What the crane does when there is money to carry.
    State ReadyState() const { return Auto() ? State::Loading : State::Idle; }
    void EnterIdle();
    void EnterLoading();
    void EnterRun();
    void PayOut();
    void EndRun();
    /// The load as a whole percentage of what the crane can carry.
    int LoadPercent() const;
    /// The part of the load that is in the claw by the load clock.
    BigInt Aboard() const;

    void ShowLoad(float seconds, const BigInt& amount) const;
    void ShowLoadIcon(bool product) const;
    void ShowWaiting(const BigInt& amount) const;
    void Announce(const Ref<TextEffect_StoreMoney>& effect, const Ref<Node>& anchor, const std::string& money) const;
    /// 1, or -1 on a mirrored floor. A part scaled by it reads the right way round.
    float Facing() const { return GetNode().Scale().x < 0 ? -1 : 1; }

    Ref<Animator> ClampAni;
    Ref<Node> ClampRoot;
    /// The claws for a small, a middle and a large load.
    std::vector<AssetKey> ClampARList;
    Ref<Node> ArrowTrans;
    Ref<Node> CoolTimeTrans;
    Ref<Node> MoneyTrans;
    OptionalRef<Animator> FacilityAni;
    /// The texts of a payout and of a drop.
    Ref<TextEffect_StoreMoney> textEffect;
    Ref<Node> textEffectTrans;
    Ref<TextEffect_StoreMoney> textEffect_GetMoney;
    Ref<Node> textEffect_GetMoneyTrans;
    Ref<Node> ChangeEffectRoot;
    OptionalRef<Animator> HireObjAnim;
    Ref<Node> EndPoint;
    Ref<Node> SkillEndPoint;
    Ref<Node> EndDeco;
    Ref<Node> TalkTextTrans;
    /// Pictures with a drawing for each direction, and their key: {0} counts them from 1, {1} is 1 when mirrored.
    std::vector<Ref<SpriteRenderer>> ReversableSriteArray;
    std::string ReversableSriteKeys;
    std::vector<Ref<Node>> ReversableObjectList;
    /// The pile, and its pictures from next to nothing to a heap.
    Ref<SpriteRenderer> lumpetCashImg;
    std::vector<Sprite> lumpetCashSprites;
    Ref<Node> lumpetCeo;
    Ref<Node> exchangeObj;
    Ref<OneLinkBanner> oneLink;
    TEMPLATE_ACTION(ShowAniByProduct)
    TEMPLATE_ACTION(OnClickExchange)
    TEMPLATE_ACTION(OnClickRoulette)
    TEMPLATE_ACTION(OnClickOneLink)

    State state = State::None;
    bool InitAni = false;
    /// The money at the exit. The load stays part of it until it is paid, so that a save in between loses nothing.
    BigInt storeMoney;
    BigInt carryMoneyMax;
    /// The seconds to take up a full load and this one, and the clock that counts up to load and down to unload.
    float loadWaitTimeMax = 0;
    float loadWaitTime = 0;
    float loadDeltaTime = 0;
    /// The seconds of the way to the safe and back, and how many have passed.
    float slotTime = 0;
    float slotDeltaTime = 0;
    int curSlotCnt = 0;
    /// Where the pile grows, as percentages of a full load.
    int facility_end_volume_1 = 0;
    int facility_end_volume_2 = 0;

    std::vector<Ref<Node>> ClampInst;
    Ref<InGameArrow> arrowUI;
    Ref<InGameProgress> progressUI;
    Ref<InGameStoreMoneyRoot> ClampMoneyUI;
    Ref<Node> ClampMoneyUITrans;
    Ref<InGameStoreMoneyStatic> staticMoneyUI;
    /// One set of claws: their loads and the crane's animation hooks.
    Lifetime disposable;
};

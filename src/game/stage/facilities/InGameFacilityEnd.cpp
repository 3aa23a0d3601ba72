/*
 * Runs the crane that turns StoreMoney into Money, at most ObjectValue a round. A round starts by
 * tap or automation and passes through Loading, Run, OutLoading and Run2; the state None means
 * that nothing waits. The clock in Update ends Loading and OutLoading, while the animation clips
 * end Run and Run2. carryMoneyMax holds the load on its way, and the store is charged for it only
 * in PayOut. Claws and displays load separately, and InitAni blocks changes of state until the
 * claws are there.
 */
#include "game/stage/facilities/InGameFacilityEnd.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Box.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/managers/exchange/PopupManagerExchange.h"
#include "game/services/screens/PopupOnelink.h"
#include "game/stage/InGamePath.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/effects/ExitEffects.h"
#include "game/stage/facilities/FacilityEndClawTrans.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/stage/facilities/OneLinkBanner.h"
#include "game/stage/screens/InGameArrow.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/stage/screens/InGameProgress.h"
#include "game/stage/screens/InGameStoreMoneyRoot.h"
#include "game/stage/screens/InGameStoreMoneyStatic.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/Tables.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"

using Kestovan::Utility::CalculateMoneyToString;
using Kestovan::Utility::SetActiveCheck;

REGISTER_COMPONENT(InGameFacilityEnd)

namespace {

// The crane's animation states.
constexpr std::string_view Waiting = "Idle_1";
constexpr std::string_view Scooping = "Run_3";
constexpr std::string_view Carrying = "Run_1";
constexpr std::string_view Returning = "Run_2";

/// The percentages of a full load from which the middle and the large claw are shown.
constexpr int MiddleLoad = 30;
constexpr int LargeLoad = 80;

} // namespace

InGameFacilityEnd::InGameFacilityEnd() {
    BIND_FIELDS(ClampAni, ClampRoot, ClampARList, ArrowTrans, CoolTimeTrans, MoneyTrans, SlotCollider, FacilityAni,
                textEffect, textEffectTrans, textEffect_GetMoney, textEffect_GetMoneyTrans, ChangeEffectRoot,
                HireObjAnim, EndPath, EndPoint, SkillEndPoint, EndDeco, TalkTextTrans, ReversableSriteArray,
                ReversableSriteKeys, ReversableObjectList, lumpetCashImg, lumpetCashSprites, lumpetCeo, exchangeObj,
                EventRoulette, oneLink);
}

void InGameFacilityEnd::OnCreate() {
    InGameFacilityBase::OnCreate();
    LoadDisplays();
    textEffect->SetActive(false);
    textEffect_GetMoney->SetActive(false);
    HireAnimCheck();
    EndPointIdx = EndPath->GetRatioByIdx(EndPoint->Position());
    SkillEndPointIdx = EndPath->GetRatioByIdx(SkillEndPoint->Position());
    facility_end_volume_1 = DefineValue("facility_end_volume_1");
    facility_end_volume_2 = DefineValue("facility_end_volume_2");
    SlotCollider->GetComponent<ClickCallback>()->OnCallback.Subscribe(this, [this](Vec2) { Play(); });
}

// The displays may arrive after changes they could not show, so each callback sets its display to
// the state of that moment.
void InGameFacilityEnd::LoadDisplays() {
    Screens().LoadFloatingUI<InGameArrow>(this, [this](const Ref<InGameArrow>& arrow) {
        arrowUI = arrow;
        arrow->Init(ArrowTrans);
        arrow->SetActive(!Auto() && state != State::None);
    });
    Screens().LoadFloatingUI<InGameProgress>(this, [this](const Ref<InGameProgress>& gauge) {
        progressUI = gauge;
        gauge->Init(CoolTimeTrans);
        // Relies on the order of the State values: the gauge shows for those that come after Idle.
        gauge->SetActive(state > State::Idle);
        gauge->SetAuto(Auto());
    });
    Screens().LoadFloatingUI<InGameStoreMoneyRoot>(this, [this](const Ref<InGameStoreMoneyRoot>& display) {
        ClampMoneyUI = display;
        // The anchor belongs to a claw, which may load before or after this display. Whichever
        // comes second makes the connection; ShowClaw has the other half.
        if (ClampMoneyUITrans)
            display->Init(ClampMoneyUITrans);
        ShowLoad(0, 0);
        ShowLoadIcon(true);
    });
    Screens().LoadFloatingUI<InGameStoreMoneyStatic>(this, [this](const Ref<InGameStoreMoneyStatic>& display) {
        staticMoneyUI = display;
        display->Init(MoneyTrans);
        ShowWaiting(storeMoney);
    });
}

void InGameFacilityEnd::HireAnimCheck() {
    if (!HireObjAnim)
        return;
    for (const auto& seat : CurMode().HireCardDatas->HireCardDataList)
        seat->FCRemainTimeProperty.Subscribe(disposables, [this](int seconds) {
            // The remaining time changes again and again during a search, so the clip is compared
            // first; playing it each time would restart it.
            const std::string_view wanted = seconds < 1 ? "Idle1" : "Facility_Hire_Searching";
            if (HireObjAnim->CurrentState() != wanted)
                HireObjAnim->Play(wanted);
        });
}

void InGameFacilityEnd::Init(int idx, int floor) {
    InGameFacilityBase::Init(idx, floor);
    CurMode().StoreMoney.Subscribe(disposables, [this](const BigInt& value) { UpdateStoreMoney(value); });
    loadWaitTimeMax = static_cast<float>(DefineValue("facility_exit_crane_loadtime"));
    UpdateGameSpeed();
    UpdateLumpetCashImg();
    const bool inEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    // Only an event stage has its coin machine, which reads the event's record from its first activation. It stands
    // where the exchange would, and the exchange is still in the menu.
    if (EventRoulette)
        EventRoulette->SetActive(inEvent);
    exchangeObj->SetActive(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::exchange) &&
                           !(inEvent && EventRoulette));
    if (!inEvent)
        oneLink->Init();
}

void InGameFacilityEnd::OnDestroy() {
    InGameFacilityBase::OnDestroy();
    disposable.Renew();
    for (const Ref<Component>& display :
         std::initializer_list<Ref<Component>>{arrowUI, progressUI, ClampMoneyUI, staticMoneyUI})
        if (display)
            Assets::Release(&display->GetNode());
}

void InGameFacilityEnd::UpdatePos() {
    InGameFacilityBase::UpdatePos();
    if (arrowUI)
        arrowUI->Init(ArrowTrans);
    if (progressUI)
        progressUI->Init(CoolTimeTrans);
    if (staticMoneyUI)
        staticMoneyUI->Init(MoneyTrans);

    // A negative Facing mirrors these parts horizontally, so they read the right way round on a
    // mirrored floor.
    const Vec2 readable{Facing(), 1};
    TalkTextTrans->SetScale(readable);
    int number = 0;
    for (const Ref<SpriteRenderer>& picture : ReversableSriteArray) {
        // Pictures are numbered from 1 and followed by the side: with a negative Facing, the
        // second picture's key is built from 2 and 1.
        picture->sprite = Config::GetFacilityEndImg(Format(ReversableSriteKeys, ++number, Facing() > 0 ? "0" : "1"));
        picture->GetNode().SetScale(readable);
    }
    for (const Ref<Node>& part : ReversableObjectList)
        part->SetScale(readable);
    if (EventRoulette && GameRoot::Instance().CurGameType() == GameType::Event)
        EventRoulette->SetTextScale(Facing());
}

void InGameFacilityEnd::SetDecoActive(bool value) const {
    EndDeco->SetActive(value);
    if (facilityUI)
        facilityUI->UpdateLayout();
}

void InGameFacilityEnd::ShowAniByProduct() const {
    if (FacilityAni)
        FacilityAni->Play("Event");
}

void InGameFacilityEnd::OnClickExchange() {
    Screens().OpenUI<PopupManagerExchange>();
}

void InGameFacilityEnd::OnClickRoulette() {
    Screens().OpenUI<PopupEventRoulette>();
}

void InGameFacilityEnd::OnClickOneLink() {
    Screens().OpenUI<PopupOnelink>();
}

// The crane's speed.

void InGameFacilityEnd::OnChangeLevel() {
    // The base has to recalculate productTimeBase first, because the crane's speed is derived from
    // it.
    InGameFacilityBase::OnChangeLevel();
    UpdateGameSpeed();
}

void InGameFacilityEnd::CalculateSpeed() {
    InGameFacilityBase::CalculateSpeed();
    UpdateGameSpeed();
}

void InGameFacilityEnd::OnFeverTime(bool on) {
    InGameFacilityBase::OnFeverTime(on);
    UpdateGameSpeed();
}

void InGameFacilityEnd::OnGameSpeedChange() {
    InGameFacilityBase::OnGameSpeedChange();
    UpdateGameSpeed();
}

void InGameFacilityEnd::UpdateGameSpeed() {
    // The way to the safe and back is animated to take the production time of level 1.
    const auto row = Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(FacilityIndex);
    // Without usable times the level factor is 1, which also keeps zero out of the divisions
    // below.
    const bool timed = row && row->production_time > 0 && productTimeBase > 0;
    const float levelFactor = timed ? productTimeBase / (static_cast<float>(row->production_time) / 1000) : 1;
    // If level 1 takes 4 s and this level 2 s, levelFactor is 0.5. With a fever value of 2 and the
    // other factors at 1, the speed is 2 / 0.5 = 4, and slotTime is 2 / 2 = 1 s: the 4 s of
    // animation fit into it.
    ClampAni->speed = feverValue / gameSpeedMultiValue / privateGameSpeedMultiValue / levelFactor;
    slotTime = GetTotalProductTime();
}

// The claws.

void InGameFacilityEnd::UpdateSlot(int count) {
    // An unchanged count must stop here, because CreateSlot tears down the crane even in
    // mid-round.
    if (count == curSlotCnt)
        return;
    UpdateGameSpeed();
    curSlotCnt = count;
    CreateSlot();
}

void InGameFacilityEnd::CreateSlot() {
    // Has to come before InitAni is cleared, since ChangeState does nothing without it.
    ChangeState(State::None);
    InitAni = false;
    // Ends the clip watches and claw loads of the previous build, so that a late claw cannot join
    // the new list.
    disposable.Renew();
    ClampAni->SetActive(false);
    for (const Ref<Node>& claw : std::exchange(ClampInst, {}))
        Assets::Release(claw);

    for (const AssetKey& key : ClampARList)
        Assets::Instantiate(key, ClampRoot, disposable, [this](const Ref<Node>& claw) {
            claw->SetActive(false);
            ClampInst.push_back(claw);
            // The crane starts only once the last claw has arrived; until then they all stay
            // hidden.
            if (ClampInst.size() < ClampARList.size())
                return;
            if (ClampMoneyUI)
                ClampMoneyUI->Load(0);
            ShowClaw(Count(ClampInst) - 1);
            ClampAni->SetActive(true);
            InitClampAni();
        });
}

void InGameFacilityEnd::InitClampAni() {
    // A rebuild in mid-round drops the load, but no money is lost, as StoreMoney is not reduced
    // before PayOut.
    carryMoneyMax = 0;
    ClampAni->OnStateEnter.Subscribe(disposable, [this](const std::string& clip) {
        if (clip == Returning)
            PayOut();
    });
    // A finished clip can report more than once. ChangeState ignores a repeat of the current
    // state, and the Run2 test keeps EndRun to one call per return.
    ClampAni->OnStateUpdate.Subscribe(disposable, [this](const std::string& clip, float progress) {
        if (progress < 1)
            return;
        if (clip == Carrying)
            ChangeState(State::OutLoading);
        else if (clip == Returning && state == State::Run2)
            EndRun();
    });
    // Must be set before the ChangeState below. Money that came in during the load could not start
    // the crane, so it is picked up here from StoreMoney.
    InitAni = true;

    const BigInt waiting = CurMode().StoreMoney.Get();
    ShowLoad(0, 0);
    ShowWaiting(waiting);
    ChangeState(waiting < 1 ? State::None : ReadyState());

    if (curSlotCnt > 2)
        Effects().Play<FacilityEndChangeClawThird>(ChangeEffectRoot->Position());
    else if (curSlotCnt == 2)
        Effects().Play<FacilityEndChangeClawSecond>(ChangeEffectRoot->Position());
}

void InGameFacilityEnd::ShowClaw(int index) {
    for (int i = 0; i < Count(ClampInst); ++i)
        ClampInst[i]->SetActive(i == index);
    const auto claw = index < Count(ClampInst) ? ClampInst[index]->GetComponent<FacilityEndClawTrans>() : nullptr;
    if (!claw)
        return;
    ClampMoneyUITrans = claw->ClawUITrans;
    if (ClampMoneyUI)
        ClampMoneyUI->Init(ClampMoneyUITrans);
}

// The crane's round.

void InGameFacilityEnd::Play() {
    // Rounds start only from Idle, so a tap or a call from RefreshAuto in mid-round changes
    // nothing.
    if (state == State::Idle)
        ChangeState(State::Loading);
}

void InGameFacilityEnd::RefreshAuto() {
    if (Auto())
        Play();
    if (progressUI)
        progressUI->SetAuto(Auto());
}

void InGameFacilityEnd::UpdateStoreMoney(const BigInt& value) {
    storeMoney = value;
    if (value > 0 && state == State::None)
        ChangeState(ReadyState());
    // StoreMoney includes the load on the crane until PayOut: with 800 stored and 500 taken, 300
    // are shown. During Loading, Update counts this figure down by itself.
    if (state != State::Loading)
        ShowWaiting(value - carryMoneyMax);
}

void InGameFacilityEnd::ChangeState(State next) {
    if (!InitAni || next == state)
        return;
    // Stored before the entry step, so that code called from there already sees the new state.
    state = next;
    SlotCollider->SetEnabled(state == State::Idle);
    switch (state) {
    case State::Idle: return EnterIdle();
    case State::Loading: return EnterLoading();
    case State::Run: return EnterRun();
    case State::Run2: return ClampAni->Play(Returning);
    case State::None:
    case State::OutLoading: return;
    }
}

void InGameFacilityEnd::EnterIdle() {
    ClampAni->Play(Waiting);
    SetActiveCheck(arrowUI, true);
    SetActiveCheck(progressUI, false);
    const Ref<Node> crane = &SlotCollider->GetNode();
    // Added under the facility index and WholeFacility, the same pair with which EnterLoading
    // removes it.
    GameRoot::Instance().NavigatorSystem->AddNavi(crane, crane, FacilityIndex, NavigatorSystem::WholeFacility);
}

void InGameFacilityEnd::EnterLoading() {
    ClampAni->Play(Scooping);
    loadDeltaTime = 0;
    slotDeltaTime = 0;
    // Fixed for the whole round, so money that arrives later waits for the next one.
    carryMoneyMax = std::min(CurMode().StoreMoney.Get(), ObjectValue);
    // LoadPercent reads carryMoneyMax, so the load is set first. A load of 45 with an ObjectValue
    // of 60 is 75 percent and takes 0.75 of loadWaitTimeMax.
    loadWaitTime = static_cast<float>(LoadPercent()) / 100 * loadWaitTimeMax;
    SetActiveCheck(arrowUI, false);
    ShowLoadIcon(true);
    GameRoot::Instance().NavigatorSystem->RemoveNavi(FacilityIndex, NavigatorSystem::WholeFacility);
}

void InGameFacilityEnd::EnterRun() {
    SetActiveCheck(progressUI, true);
    ClampAni->Play(Carrying);
    // Update leaves Loading without showing the last step, so the full load and the remainder are
    // set here.
    ShowLoad(loadWaitTime, carryMoneyMax);
    ShowWaiting(storeMoney - carryMoneyMax);
    const int percent = LoadPercent();
    // A load of 29 percent shows claw 0, 30 percent claw 1 and 80 percent claw 2.
    ShowClaw(percent < MiddleLoad ? 0 : percent < LargeLoad ? 1 : 2);
    UpdateLumpetCashImg();
}

void InGameFacilityEnd::Update() {
    InGameFacilityBase::Update();
    switch (state) {
    case State::Loading:
        // Tested before Aboard, which divides by loadWaitTime: a load under 1 percent has a wait
        // of 0 and moves on at once.
        if (loadDeltaTime >= loadWaitTime)
            return ChangeState(State::Run);
        ShowLoad(loadDeltaTime, Aboard());
        ShowWaiting(storeMoney - Aboard());
        loadDeltaTime += Time::Delta();
        return;
    case State::OutLoading:
        // The loading clock runs backwards from where it stopped, so unloading takes about as long
        // as loading did.
        if (loadDeltaTime <= 0)
            return ChangeState(State::Run2);
        ShowLoad(loadDeltaTime, Aboard());
        loadDeltaTime -= Time::Delta();
        return;
    case State::Run:
    case State::Run2:
        // slotDeltaTime stands still during OutLoading, so the gauge measures only the way there
        // and back. It stays at 1 if that takes longer than slotTime.
        if (progressUI)
            progressUI->UpdateValue(slotDeltaTime >= slotTime ? 1 : slotDeltaTime / slotTime);
        slotDeltaTime += Time::Delta();
        return;
    case State::None:
    case State::Idle: return;
    }
}

void InGameFacilityEnd::PayOut() {
    ShowLoadIcon(false);
    if (carryMoneyMax == 0)
        return;
    // Cleared before the store is charged; otherwise UpdateStoreMoney would subtract a load that
    // has already left the store.
    const BigInt load = std::exchange(carryMoneyMax, 0);
    UserDataSystem& userData = UserData();
    userData.SetReward(Config::RewardType::Currency, Config::CurrencyID::StoreMoney, -load);
    Announce(textEffect, textEffectTrans, CalculateMoneyToString(load));
    userData.SetReward(Config::RewardType::Currency, Config::CurrencyID::Money, load);
    ShowLoad(0, 0);

    const Rect screen = GameRoot::Instance().GetMainCanvasTR()->WorldRect();
    Effects().Play<GetGoldEffect>({screen.Center().x, screen.min.y});
}

void InGameFacilityEnd::EndRun() {
    ShowLoadIcon(true);
    SetActiveCheck(progressUI, false);
    // The store is read again, because money may have come in during the round.
    ChangeState(CurMode().StoreMoney.Get() < 1 ? State::None : ReadyState());
    if (state == State::None)
        SetActiveCheck(arrowUI, false);
    // Comes last, so a callback finds the crane already in its next state.
    OnEndClaw.RunOnce();
}

int InGameFacilityEnd::LoadPercent() const {
    // Multiplied before dividing, as 45 / 60 would be 0 in whole numbers: 45 * 100 / 60 = 75. An
    // ObjectValue of 0 gives 0 and is not divided by.
    return ObjectValue > 0 ? (carryMoneyMax * 100 / ObjectValue).ToInt() : 0;
}

// The share of the load that matches the clock: halfway through, a load of 500 gives 500 * 50 /
// 100 = 250.
BigInt InGameFacilityEnd::Aboard() const {
    // The clock stops up to a frame past the end of the loading.
    return carryMoneyMax * Saturate(Clamp01(loadDeltaTime / loadWaitTime) * 100) / 100;
}

// The displays.

void InGameFacilityEnd::UpdateLumpetCashImg() const {
    // With an ObjectValue of 1000 and percentages of, say, 50 and 200, the limits are 500 and
    // 2000: a pile of 300 takes picture 1, 700 picture 2 and 2000 picture 3. An empty pile takes
    // picture 0, so the list needs four.
    const BigInt low = ObjectValue * facility_end_volume_1 / 100;
    const BigInt high = ObjectValue * facility_end_volume_2 / 100;
    const BigInt pile = storeMoney - carryMoneyMax;
    lumpetCashImg->sprite = lumpetCashSprites.at(pile <= 0 ? 0 : pile < low ? 1 : pile < high ? 2 : 3);
}

void InGameFacilityEnd::ShowGetMoney(const std::string& money) const {
    Announce(textEffect_GetMoney, textEffect_GetMoneyTrans, money);
}

void InGameFacilityEnd::Announce(const Ref<TextEffect_StoreMoney>& effect, const Ref<Node>& anchor,
                                 const std::string& money) const {
    effect->SetActive(true);
    effect->Set(money, "");
    anchor->SetScale({Facing(), 1});
}

void InGameFacilityEnd::ShowLoad(float seconds, const BigInt& amount) const {
    // The fill is measured against the longest wait, not this load's own, so a 75 percent load
    // stops at 0.75.
    if (ClampMoneyUI)
        ClampMoneyUI->UpdateValue(Clamp01(seconds / loadWaitTimeMax), CalculateMoneyToString(amount));
}

void InGameFacilityEnd::ShowLoadIcon(bool product) const {
    if (ClampMoneyUI)
        ClampMoneyUI->ChangeIcon(product);
}

void InGameFacilityEnd::ShowWaiting(const BigInt& amount) const {
    if (staticMoneyUI)
        staticMoneyUI->UpdateValue(CalculateMoneyToString(amount));
}

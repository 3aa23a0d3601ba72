/*
 * Runs what facilities have in common: level, value and time of a production, manager seats,
 * automation and the floating panel. Init reads the record, then watches it along with fever, game
 * speed and buffs; a change recomputes the factor concerned and shows the result on the panel.
 * Automation comes from managers or fever through SetAuto, or from taps that fill a gauge through
 * SetManualAuto, and both end in RefreshAuto, where a derived facility reacts. The panel arrives
 * some time after it is requested, so code that updates it checks for it first.
 */
#include "game/stage/facilities/InGameFacilityBase.h"

#include "engine/base/Format.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/managers/ManagerUtility.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/effects/ClickEffect.h"
#include "game/stage/effects/ClickFacilityEffect.h"
#include "game/stage/effects/FacilityUpgradeEffect.h"
#include "game/stage/facilities/InGameManager.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialIdent.h"
#include "game/tutorial/TutorialRegister.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::Tables;
namespace Upgrades = Kestovan::FacilityUpgradeExtention;

namespace {

constexpr int FullGauge = 100;
constexpr int PerMille = 1000;
constexpr Vec2 OverTheWorker{0, 3};
constexpr float TapEffectSeconds = 1;
constexpr float UpgradeEffectSeconds = 1.5f;

BuffSystem& Buffs() {
    return *GameRoot::Instance().BuffSystem;
}

// One listener serves both add and remove, because the listeners here recompute from the buffs in
// force instead of applying the one they are handed.
template <class Listener>
void WatchBuffs(const Owner& owner, const Listener& onAddOrRemove) {
    Buffs().BuffList.OnAdd.Subscribe(owner, onAddOrRemove);
    Buffs().BuffList.OnRemove.Subscribe(owner, onAddOrRemove);
}

} // namespace

InGameFacilityBase::InGameFacilityBase() {
    BIND_FIELDS(facilityUITrans, Managers, ManagerRootTrans, LvAni, tapArea);
}

void InGameFacilityBase::OnCreate() {
    if (!LvAni)
        LvAni = GetComponent<Animator>();
    if (tapArea)
        tapArea->OnCallback.Subscribe(this, [this](Vec2 touchPosition) { OnClickFacility(touchPosition); });
}

// The subscriptions capture this, so they must end with the facility.
void InGameFacilityBase::OnDestroy() {
    disposables.Renew();
    for (Lifetime& watch : managerDispose)
        watch.Renew();
}

// The index and floor come first, because Record, StageRow and the automation rule look things up
// by them. The record is read before the closing calculations, since CalculateValues needs Level.
// Those calculations are virtual, so overrides already run here, before the rest of a derived
// Init.
void InGameFacilityBase::Init(int idx, int floor) {
    FacilityIndex = idx;
    FacilityFloor = floor;
    ManualAutoCntIncV = DefineValue("touch_automation_ratio");
    MaxManaulTime = static_cast<float>(DefineValue("touch_automation_time"));
    TouchIncPercent = DefineValue("touch_facility_speed_ratio");
    if (StageRow())
        MaxSlot = Config::Slot_MAX;

    // feverValue has to change before OnFeverTime, which shows a time divided by it. SetAuto also
    // cancels tap automation at either end of the fever.
    GameRoot::Instance().FeverSystem->FeverTime.Subscribe(disposables, [this](bool on) {
        SetAuto(on || ProjectUtility::IsAutoFacility(FacilityIndex, FacilityFloor));
        feverValue = on ? GameRoot::Instance().FeverSystem->FeverValue : 1;
        OnFeverTime(on);
    });
    if (const auto stage = InGameTycoon::Current())
        stage->GameSpeedMultiValue.Subscribe(disposables, [this](float value) {
            gameSpeedMultiValue = value;
            OnGameSpeedChange();
        });
    if (const auto record = Record())
        WatchRecord(record);
    if (IsOpen)
        ShowFacilityUI();

    SubscribeBuff();
    CalculateValues();
    CalculateSpeed();
}

void InGameFacilityBase::WatchRecord(const Shared<FacilityData>& record) {
    IsOpen = record->IsOpend;
    Level = record->Level;
    record->LevelProperty.OnChange(disposables, [this](int level) {
        Level = level;
        OnChangeLevel();
    });
    for (int seat = 0; seat < SeatCount; ++seat)
        record->ManagerProperty(seat).Subscribe(disposables,
                                                [this, seat](int manager) { UpdateManager(seat, manager); });
    record->SlotCountProperty.Subscribe(disposables, [this](int count) { UpdateSlot(count); });
    for (int seat = 0; seat < Count(Managers); ++seat) {
        Managers[seat]->Init(this, seat);
        Managers[seat]->SetManagerAni(record->GetManagerIdx(seat));
    }
}

Shared<FacilityData> InGameFacilityBase::Record() const {
    return GameRoot::Instance().FacilityData(FacilityIndex);
}

Maybe<const Kestovan::FacilityStageData> InGameFacilityBase::StageRow() const {
    const int stage = CurMode().StageData->StageIdx;
    return Tables::GetTable<Kestovan::FacilityStage>()->GetData(stage, FacilityFloor);
}

// Value and time.

float InGameFacilityBase::GetTotalProductTime() const {
    // A base of 10 s, a game speed factor of 1, a buff factor of 0.5 and a fever value of 2 give
    // 10 * 1 * 0.5 / 2 = 2.5 s.
    return productTimeBase * gameSpeedMultiValue * privateGameSpeedMultiValue / feverValue;
}

void InGameFacilityBase::CalculateValues() {
    // Without an upgrade row for this level, the previous base time and value stay in place.
    if (const auto level = Upgrades::GetUpgradeData(FacilityIndex, Level)) {
        productTimeBase = level->ProductTime;
        ObjectValue = level->ObjectValue * BigInt::FromDouble(Buffs().GetValueByFacilityIdx(FacilityIndex));
    }
    ShowFigures();
}

void InGameFacilityBase::CalculateSpeed() {
    // Turns a gain in speed into a factor of time: a buff value of 0.25 gives 1 / 1.25 = 0.8, and
    // 0 gives 1.
    privateGameSpeedMultiValue = 1 / (Buffs().GetSpeedValueByFacilityIdx(FacilityIndex) + 1);
    ShowTime();
}

void InGameFacilityBase::OnFeverTime(bool) {
    ShowTime();
}

void InGameFacilityBase::OnGameSpeedChange() {
    ShowTime();
}

void InGameFacilityBase::WatchSpeedBuffs() {
    WatchBuffs(disposables, [this](const auto& buff) {
        const bool isSpeed =
            buff->BuffType == BuffSystem::BuffType::Manager || buff->BuffType == BuffSystem::BuffType::ProductSpeed;
        if (isSpeed && buff->TargetIdx == FacilityIndex)
            CalculateSpeed();
    });
}

void InGameFacilityBase::SubscribeBuff() {
    WatchSpeedBuffs();
    // A Boost buff recalculates the value whatever its target; other buffs do so only when they
    // aim at this facility.
    WatchBuffs(disposables, [this](const auto& buff) {
        const bool aimsHere = buff->TargetType == BuffSystem::BuffTarget::Facility && buff->TargetIdx == FacilityIndex;
        if (aimsHere || buff->BuffType == BuffSystem::BuffType::Boost)
            CalculateValues();
    });
}

void InGameFacilityBase::OnChangeLevel() {
    // Copied before CalculateValues overwrites it, so the panel can show the step from the old
    // value to the new.
    const BigInt oldValue = ObjectValue;
    CalculateValues();
    Effects().MultiPlay<FacilityUpgradeEffect>(Position(), [](const Ref<FacilityUpgradeEffect>& effect) {
        effect->SetAutoRemove(true, UpgradeEffectSeconds);
    });

    if (const auto grade =
            Tables::GetTable<Kestovan::FacilityUpgrade>()->GetData(Level, Upgrades::GetStageByGameType())) {
        PlayLevelUp();
        if (facilityUI)
            facilityUI->StartProduction(oldValue, ObjectValue, Format("x{0}", grade->value_grade_bonus / PerMille));
    }
    if (facilityUI)
        facilityUI->OnUpdateLv(Level);
    // In an event, what automation asks of the managers rises with the level.
    if (GameRoot::Instance().CurGameType() == GameType::Event && !ManualAuto)
        RefreshManagerAuto();
}

void InGameFacilityBase::PlayLevelUp() const {
    if (LvAni)
        LvAni->Play("Ingame_Facility_LevelUp");
}

// Managers.

Ref<InGameManager> InGameFacilityBase::GetManager(int seat) const {
    return seat < Count(Managers) ? Managers.at(seat) : nullptr;
}

void InGameFacilityBase::UpdateManager(int seat, int managerIdx) {
    if (const auto figure = GetManager(seat))
        figure->SetManagerAni(managerIdx);

    // Ends the watch on whoever sat here before, and also this manager's own when a change of
    // level calls back in, so watches do not pile up on a seat.
    managerDispose.at(seat).Renew();
    if (const auto manager = CurMode().FindManager(managerIdx))
        manager->ManagerLvProperty.OnChange(managerDispose[seat],
                                            [this, seat, managerIdx](int) { UpdateManager(seat, managerIdx); });
    RefreshManagerAuto();
    CheckSynergy();
}

void InGameFacilityBase::CheckSynergy() {
    const auto record = Record();
    const auto basic = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(FacilityIndex);
    if (!record || !basic)
        return;

    int ownManagers = 0;
    for (int seat = 0; seat < SeatCount; ++seat)
        ownManagers += ProjectUtility::IsSynergyManager(record->GetManagerIdx(seat), FacilityIndex);

    const auto keep = [this](int buffIdx, bool earned) {
        if (!earned)
            Buffs().RemoveBuff(buffIdx, FacilityIndex, BuffSystem::Nobody);
        else if (Tables::GetTable<Kestovan::Buff>()->GetData(buffIdx))
            Buffs().AddBuff(buffIdx, 0, 0, FacilityIndex, BuffSystem::Nobody);
    };
    // The counts are matched exactly, so the two buffs exclude each other: three own managers earn
    // the first and remove the second, two do the reverse, and fewer remove both.
    keep(basic->synergy_buff_idx_3count, ownManagers == 3);
    keep(basic->synergy_buff_idx_2count, ownManagers == 2);
}

// Automation.

void InGameFacilityBase::RefreshManagerAuto() {
    SetAuto(ProjectUtility::IsAutoFacility(FacilityIndex, FacilityFloor));
}

// Empties the tap gauge whatever the value, so a change of managers discards taps already counted.
// RefreshAuto comes last, so an override sees the final flags.
void InGameFacilityBase::SetAuto(bool value) {
    ManagerAuto = value;
    ManualAuto = false;
    ManualAutoCnt = 0;
    deltaTime = 0;
    if (facilityUI)
        facilityUI->SetAuto(value);
    RefreshAuto();
}

void InGameFacilityBase::OnClickFacility(Vec2 touchPosition) {
    // Judged before the tap is counted: the tap that completes the gauge keeps clickEffect true,
    // although Auto() is true afterwards.
    clickEffect = !Auto();
    if (!clickEffect)
        return;

    ManualAutoCnt += ManualAutoCntIncV;
    if (facilityUI)
        facilityUI->SetAutoProgress(static_cast<float>(ManualAutoCnt) / FullGauge);
    // At 10 per tap, the tenth reaches 100. SetManualAuto then sets the gauge to full and the
    // count back to 0.
    if (ManualAutoCnt >= FullGauge)
        SetManualAuto(true);
    PlayTapEffect(touchPosition);
    if (facilityUI) {
        facilityUI->PlayAutoTween();
        facilityUI->PlayTextAni(Tr("str_touch_automation"));
    }
}

void InGameFacilityBase::SetManualAuto(bool value) {
    ManualAuto = value;
    ManualAutoCnt = 0;
    deltaTime = 0;
    if (facilityUI) {
        facilityUI->SetAutoProgress(value ? 1 : 0);
        facilityUI->SetAuto(value);
    }
    RefreshAuto();
}

void InGameFacilityBase::Update() {
    if (!ManualAuto || ManagerAuto)
        return;
    // Tested before the gauge is drawn, so a limit of 0 ends here and is not divided by. Otherwise
    // the gauge drains from 1: after 5 of 20 seconds it shows 1 - 5 / 20 = 0.75.
    if (deltaTime >= MaxManaulTime) {
        SetManualAuto(false);
        return;
    }
    if (facilityUI)
        facilityUI->SetAutoProgress(1 - deltaTime / MaxManaulTime);
    deltaTime += Time::Delta();
}

void InGameFacilityBase::PlayTapEffect(Vec2 touchPosition) {
    Effects().MultiPlay<ClickEffect>(
        touchPosition, [](const Ref<ClickEffect>& effect) { effect->SetAutoRemove(true, TapEffectSeconds); });
}

void InGameFacilityBase::PlaySpeedUpEffect(Vec2 worldPos) {
    ClickFacilityEffect::Say(worldPos + OverTheWorker, Tr("str_touch_speedup"));
}

// The panel.

void InGameFacilityBase::ShowFacilityUI() {
    // A flag of its own is needed, because facilityUI stays empty until the load ends and could
    // not stop a second request.
    if (std::exchange(panelRequested, true))
        return;
    Screens().LoadFloatingUI<InGameFacilityUI>(this,
                                               [this](const Ref<InGameFacilityUI>& panel) { OnPanelLoaded(panel); });
}

void InGameFacilityBase::OnPanelLoaded(const Ref<InGameFacilityUI>& panel) {
    panel->Init(facilityUITrans);
    panel->SetFacilityIdx(FacilityIndex);
    // Set before ShowFigures, which reaches the panel only through this field. Changes during the
    // load had no panel to go to, so figures and automation are brought up to date here.
    facilityUI = panel;
    ShowFigures();
    panel->SetAuto(Auto());

    const auto basic = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(FacilityIndex);
    if (basic && basic->facility_type == Config::FacilityType::Enter)
        panel->GetUpgradeBtn()->AddComponent<TutorialRegister>()->AddData(TutorialIdent::FacilityStartUpgradeBtn);
    if (const auto row = StageRow(); row && row->stage == 1 && FacilityFloor == 2)
        panel->GetBoostObj()->AddComponent<TutorialRegister>()->AddData(TutorialIdent::IngameBoostUI);
}

void InGameFacilityBase::UpdatePos() {
    if (facilityUI)
        facilityUI->Init(facilityUITrans);
}

Ref<Node> InGameFacilityBase::GetUIUpgradeBtnPos() const {
    return facilityUI ? facilityUI->GetUpgradeBtn() : facilityUITrans;
}

void InGameFacilityBase::ShowFigures() const {
    if (facilityUI)
        facilityUI->UpdateValue(ObjectValue);
    ShowTime();
}

void InGameFacilityBase::ShowTime() const {
    if (facilityUI)
        facilityUI->UpdateTime(FormatFixed(GetTotalProductTime(), 2) + "s");
}

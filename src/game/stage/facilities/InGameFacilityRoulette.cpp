/*
 * Runs the coin machine as a clock. A tap or automation starts a run, `Update` counts it up and
 * grants the coins, and `EndRun` either restarts the clock or brings the tap prompt back. Changes
 * of level, managers and game speed arrive through subscriptions made in `Init`. `state` and
 * `Auto()` together decide what the arrow, outline, navigator, bar and lamps show. The arrow, bar
 * and coin display load by callback and are null until then.
 */
#include "game/stage/facilities/InGameFacilityRoulette.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/effects/ExitEffects.h"
#include "game/stage/effects/FacilityUpgradeEffect.h"
#include "game/stage/effects/OutlineObject.h"
#include "game/stage/facilities/InGameManager.h"
#include "game/stage/facilities/InGameRouletteCoin.h"
#include "game/stage/screens/InGameArrow.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/stage/screens/InGameProgress.h"
#include "game/tables/EventTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/RouletteData.h"

REGISTER_COMPONENT(InGameFacilityRoulette)

using Kestovan::Tables;
using Kestovan::Utility::CalculateMoneyToString;
using Kestovan::Utility::SetActiveCheck;

namespace {

/// The machine stands below every floor.
constexpr int RouletteFloor = 999;
constexpr float UpgradeEffectSeconds = 1.5f;

/// During the fair stage's lesson, the machine runs quickly and pays for exactly one spin.
bool InLesson() {
    return Tutorials().IsActive(TutorialSystem::Tutorial_EventStage);
}

Maybe<const Kestovan::DefineData> LessonTime() {
    return Tables::GetTable<Kestovan::Define>()->GetData("event_gacha_tutorial_machine_time");
}

NavigatorSystem& Navigator() {
    return *GameRoot::Instance().NavigatorSystem;
}

void Grant(const BigInt& coins) {
    UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::GachaCoin, coins);
}

} // namespace

InGameFacilityRoulette::InGameFacilityRoulette() {
    BIND_FIELDS(ArrowTrans, CooltimeTrans, CoinUITrans, SlotCollider, textEffect, textEffectTrans, Outline, lamps);
}

void InGameFacilityRoulette::OnCreate() {
    InGameFacilityBase::OnCreate();
    SlotCollider->GetComponent<ClickCallback>()->OnCallback.Subscribe(this, [this](Vec2) { ClickRoulette(); });

    // Automation can change before a display arrives, so the arrow and the bar read `Auto()` in
    // their callbacks and not when the load is asked for.
    Screens().LoadFloatingUI<InGameArrow>(this, [this](const Ref<InGameArrow>& loaded) {
        arrow = loaded;
        arrow->Init(ArrowTrans);
        arrow->SetActive(!Auto());
        Outline->Enable(true);
        Outline->SwitchOn(!Auto());
        if (!Auto())
            AddNavigator();
    });
    Screens().LoadFloatingUI<InGameProgress>(this, [this](const Ref<InGameProgress>& loaded) {
        progress = loaded;
        progress->Init(CooltimeTrans);
        progress->SetAuto(Auto());
        progress->SetActive(Auto());
    });
    Screens().LoadFloatingUI<InGameRouletteCoin>(this, [this](const Ref<InGameRouletteCoin>& loaded) {
        coinUI = loaded;
        coinUI->Init(CoinUITrans);
    });

    textEffect->SetActive(false);
}

void InGameFacilityRoulette::OnDestroy() {
    InGameFacilityBase::OnDestroy();
    // A display that has not loaded is still null and is skipped.
    for (const Ref<Component>& display : std::initializer_list<Ref<Component>>{arrow, progress, coinUI})
        if (display)
            Assets::Release(&display->GetNode());
}

void InGameFacilityRoulette::Init() {
    feverValue = 1;
    FacilityIndex = Config::RouletteIdx;
    FacilityFloor = RouletteFloor;

    if (const auto stage = InGameTycoon::Current())
        stage->GameSpeedMultiValue.Subscribe(disposables, [this](float value) {
            gameSpeedMultiValue = value;
            OnGameSpeedChange();
        });

    // Without a roulette record no level or manager is watched. With one, `Level` must be read
    // before `CalculateValues` runs below, since that picks its row by it.
    if (const auto& roulette = CurMode().EventData->RouletteData) {
        FacilityData& record = *roulette->facilityData;
        Level = record.Level;
        record.LevelProperty.OnChange(disposables, [this](int level) {
            Level = level;
            OnChangeLevel();
        });
        for (int seat = 0; seat < SeatCount; ++seat)
            record.ManagerProperty(seat).OnChange(disposables,
                                                  [this, seat](int manager) { UpdateManager(seat, manager); });
        for (int seat = 0; seat < SeatCount; ++seat)
            UpdateManager(seat, record.ManagerProperty(seat).Get());
        for (int seat = 0; seat < Count(Managers); ++seat) {
            Managers[seat]->Init(this, seat);
            Managers[seat]->SetManagerAni(record.GetManagerIdx(seat));
        }
    }

    ShowFacilityUI();
    SubscribeBuff();
    CalculateValues();
    CalculateSpeed();
}

// A run.

void InGameFacilityRoulette::Update() {
    InGameFacilityBase::Update();
    if (state == State::Idle && !Auto())
        return;

    // The lesson compares the clock with the table's plain seconds, so speed-ups do not shorten
    // this run. It pays the first row's `gacha_cost` because `CalculateValues` does not set
    // `ObjectValue` during a lesson.
    if (InLesson()) {
        if (const auto lessonTime = LessonTime(); lessonTime && deltaTime >= static_cast<float>(lessonTime->value)) {
            // The lesson's run pays exactly the first spin.
            if (const auto first = Tables::GetTable<Kestovan::EventGacha>()->GetData(1)) {
                textEffect->Set(CalculateMoneyToString(first->gacha_cost), "");
                Grant(first->gacha_cost);
            }
            textEffect->SetActive(true);
            EndRun();
            return;
        }
    } else if (deltaTime >= GetTotalProductTime()) {
        textEffect->SetActive(true);
        textEffect->Set(CalculateMoneyToString(ObjectValue), "");
        Grant(ObjectValue);
        EndRun();
        return;
    }

    // The clock moves after the check, so a run pays in the `Update` after the one that fills it.
    // In a run of 10 seconds, a frame of 0.03 takes the clock from 9.98 to 10.01, and the next
    // frame pays.
    if (progress)
        progress->UpdateValue(deltaTime / GetTotalProductTime());
    deltaTime += Time::Delta();
}

void InGameFacilityRoulette::EndRun() {
    // An automated machine stays in `Working` and drops the time past the end: after a run that
    // ended at 10.01 of 10 seconds, the next starts at 0, not at 0.01. A manual one leaves the
    // clock to `ClickRoulette`, which resets it.
    if (Auto()) {
        deltaTime = 0;
        return;
    }
    Outline->SwitchOn(true);
    AddNavigator();
    state = State::Idle;
    SetActiveCheck(arrow, true);
    SetActiveCheck(progress, false);
    ShowLamps();
}

void InGameFacilityRoulette::ClickRoulette() {
    if (state != State::Idle)
        return;
    state = State::Working;
    deltaTime = 0;
    SetActiveCheck(progress, true);
    ShowLamps();
    // When `RefreshAuto` is the caller, it has already taken down the arrow, the outline and the
    // navigator entry.
    if (Auto())
        return;
    Outline->SwitchOn(false);
    SetActiveCheck(arrow, false);
    RemoveNavigator();
}

void InGameFacilityRoulette::ShowLamps() const {
    if (lamps)
        lamps->SetActive(state == State::Working || Auto());
}

void InGameFacilityRoulette::AddNavigator() const {
    // The entry is added and removed under the same index and `WholeFacility`, so a change here
    // must be made in `RemoveNavigator` too.
    Navigator().AddNavi(&SlotCollider->GetNode(), &GetNode(), Config::RouletteIdx, NavigatorSystem::WholeFacility);
}

void InGameFacilityRoulette::RemoveNavigator() const {
    Navigator().RemoveNavi(Config::RouletteIdx, NavigatorSystem::WholeFacility);
}

// Automation and managers.

void InGameFacilityRoulette::RefreshAuto() {
    InGameFacilityBase::RefreshAuto();
    // A run under way is left alone. If automation ends halfway, the run still pays, and `EndRun`
    // then takes its manual branch and brings the prompt back. A resting machine changes at once:
    // automation starts it as a tap would.
    if (state == State::Idle) {
        SetActiveCheck(arrow, !Auto());
        Outline->SwitchOn(!Auto());
        if (Auto())
            RemoveNavigator();
        else
            AddNavigator();
        if (Auto())
            ClickRoulette();
    }
    if (progress)
        progress->SetAuto(Auto());
    ShowLamps();
}

void InGameFacilityRoulette::UpdateManager(int seat, int managerIdx) {
    if (const auto figure = GetManager(seat))
        figure->SetManagerAni(managerIdx);

    // Ends the watch on the seat's former manager, whose level would otherwise go on triggering
    // `SetAuto` here. A negative index leaves nothing to watch.
    managerDispose.at(seat).Renew();
    if (managerIdx >= 0)
        if (const auto manager = CurMode().FindManager(managerIdx))
            manager->ManagerLvProperty.Subscribe(managerDispose[seat],
                                                 [this](int) { SetAuto(ProjectUtility::IsAutoRoulette(-1, false)); });

    SetAuto(ProjectUtility::IsAutoRoulette(-1, false));
    CheckSynergy();
}

void InGameFacilityRoulette::SubscribeBuff() {
    WatchSpeedBuffs();
}

// Figures.

void InGameFacilityRoulette::CalculateValues() {
    const auto rows = Tables::GetTable<Kestovan::EventGacha>()->DataList();
    const Kestovan::EventGachaData* row = nullptr;
    // Takes the first row whose level is not below `Level`, which needs the rows in rising order.
    // With rows for levels 5 and 10, level 5 takes the first and level 6 the second. Above the
    // last row nothing matches, and the old figures stay.
    for (const Kestovan::EventGachaData& candidate : rows)
        if (candidate.level >= Level) {
            row = &candidate;
            break;
        }

    if (InLesson()) {
        if (const auto lessonTime = LessonTime())
            productTimeBase = static_cast<float>(lessonTime->value);
        // The normal figures come back as the lesson ends. Whatever else waits for that end still runs after them.
        Callback<> waiting = std::move(Tutorials().OnActiveTutoEnd);
        // The lesson must no longer count as active when this runs, or `CalculateValues` would set
        // the lesson's time again and wrap the callback once more. Each call during a lesson adds
        // such a layer, and the outermost runs first.
        Tutorials().OnActiveTutoEnd = {this, [this, waiting]() mutable {
                                           CalculateValues();
                                           waiting.RunOnce();
                                       }};
        return;
    }
    if (!row)
        return;
    productTimeBase = static_cast<float>(row->time);
    ObjectValue = row->value;
    // The panel gets the time with the speed-ups, while `productTimeBase` holds it without them.
    if (facilityUI) {
        facilityUI->UpdateValue(ObjectValue);
        facilityUI->UpdateTime(FormatFixed(GetTotalProductTime(), 2) + "s");
    }
}

void InGameFacilityRoulette::OnChangeLevel() {
    CalculateValues();
    Effects().MultiPlay<FacilityUpgradeEffect>(Position(), [](const Ref<FacilityUpgradeEffect>& effect) {
        effect->SetAutoRemove(true, UpgradeEffectSeconds);
    });
    if (facilityUI)
        facilityUI->OnUpdateLv(Level);
    SetAuto(ProjectUtility::IsAutoRoulette(-1, false));
}

// Placement.

void InGameFacilityRoulette::UpdatePos() {
    // The displays take their place from the anchors, so they are set against them again after the
    // base has moved the machine. One that has not loaded gets its anchor in `OnCreate`'s
    // callback.
    InGameFacilityBase::UpdatePos();
    if (progress)
        progress->Init(CooltimeTrans);
    if (coinUI)
        coinUI->Init(CoinUITrans);
    if (arrow)
        arrow->Init(ArrowTrans);
    if (facilityUI)
        facilityUI->UpdateLayout();
}

void InGameFacilityRoulette::SetTextScale(float x) const {
    // One flip cancels the other: on an exit scaled by -1, an `x` of -1 gives -1 × -1 = 1.
    textEffectTrans->SetScale({x, 1});
}

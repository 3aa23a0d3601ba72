/*
 * Leads the player to the next floor: it watches the required facility's level, then the money,
 * and lets the build button work once both suffice. ChangeState turns the result into what is
 * shown. A press runs through CheckHistory to Build, which pays, opens the floor and saves.
 */
#include "game/stage/screens/InGameFacilityAddUI.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/Utility.h"
#include "game/quests/HistoryUnlock.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(InGameFacilityAddUI)

void InGameFacilityAddUI::OnCreate() {
    infoBtn->OnClick.Subscribe(this, [this] { OnClickInfo(); });
    buildBtn->OnClick.Subscribe(this, [this] { OnClickOpenFacility(); });
}

void InGameFacilityAddUI::Init(const Ref<Node>& parent) {
    // Ends the watch left from the floor shown before.
    disposables.Renew();
    InGameFloatingUI::Init(parent);
    // With None as the start, the first state found is applied even if it equals the previous
    // floor's last one.
    curState = State::None;
    const auto floor = NextFloor::Row();
    if (!floor || !NextFloor::Facility())
        return;

    BuildCost = floor->build_cost;
    buildCostText->SetText(Kestovan::Utility::CalculateMoneyToString(BuildCost));
    const Shared<FacilityData> condition = CurMode().StageData->GetFacility(floor->build_condition_idx);
    if (!condition)
        return;

    conditionFacilityIcon->SetSprite(FacilityIcon(floor->build_condition_idx));
    // Level 12 of 25 shows "Lv.12/25" and fills the slider to 0.48. At 25 the watch passes to the
    // money.
    condition->LevelProperty.Subscribe(disposables, [this, required = floor->build_condition_level](int level) {
        lvText->SetText(Format("Lv.{0}/{1}", level, required));
        slider->SetValue(static_cast<float>(level) / static_cast<float>(required));
        if (level < required)
            ChangeState(State::ConditionLevel);
        else
            WatchMoney();
    });
}

void InGameFacilityAddUI::WatchMoney() {
    // Drops the level watch, so a later level change can't compete with the money for the state.
    disposables.Renew();
    CurMode().Money.Subscribe(disposables, [this](const BigInt& money) {
        // Having exactly the cost is enough, and the state falls back if money is spent.
        ChangeState(money >= BuildCost ? State::ConditionComplete : State::ConditionGold);
    });
}

void InGameFacilityAddUI::ChangeState(State next) {
    // Money can change often; a repeated state needs no redraw.
    if (std::exchange(curState, next) == next || next == State::None)
        return;
    progress->SetActive(next == State::ConditionLevel);
    build->SetActive(next != State::ConditionLevel);
    buildBtn->SetInteractable(next == State::ConditionComplete);
}

void InGameFacilityAddUI::OnClickOpenFacility() {
    const auto floor = NextFloor::Row();
    // `building` keeps a second press from starting another build while the story runs.
    if (building || !floor || CurMode().Money.Get() < BuildCost)
        return;
    building = true;
    ProjectUtility::CheckHistory(HistoryUnLockType::Facility, floor->facility_idx, 1, {this, [this] { Build(); }});
}

void InGameFacilityAddUI::Build() {
    // Cleared before the money check, so a build that can't be paid may be tried again.
    building = false;
    // The money may have been spent during the story.
    if (CurMode().Money.Get() < BuildCost)
        return;
    UserDataSystem& userData = UserData();
    // Paying is a reward of the negative cost. Saving comes last, so payment and new floor are
    // stored together.
    userData.SetReward(Config::RewardType::Currency, Config::CurrencyID::Money, -BuildCost);
    CurMode().StageData->OpenFacility();
    userData.Save();
}

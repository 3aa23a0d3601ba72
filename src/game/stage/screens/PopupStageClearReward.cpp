#include "game/stage/screens/PopupStageClearReward.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/managers/ManagerUtility.h"
#include "game/quests/QuestSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageToy.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupStageClearReward)

namespace {

using Kestovan::Tables;
using Form = PopupStageClearReward::MarKingTextStatus;

/// How long the chest takes to come, and to open.
constexpr float ChestSeconds = 1;

std::string Written(const BigInt& value, Form form) {
    if (form == Form::Money)
        return Kestovan::Utility::CalculateMoneyToString(value);
    return form == Form::Time ? Kestovan::Utility::GetTimeStringFormattingShort(value.ToInt()) : value.ToString();
}

/// Only a set's buff on the value counts towards the output.
float SynergyFactor(int buffIdx) {
    const auto buff = Tables::GetTable<Kestovan::Buff>()->GetData(buffIdx);
    const bool raisesValue = buff && buff->buff_type == static_cast<int>(BuffSystem::BuffType::FacilityObjectValue);
    return raisesValue ? static_cast<float>(buff->buff_value) / 1000 : 1;
}

} // namespace

void PopupStageClearReward::OnCreate() {
    UIBase::OnCreate();
    for (const Ref<Button>& button : {NextToBtn, TapToContinueBtn, TapToContinueBtn2})
        button->OnClick.Subscribe(this, [this] { NextStageClear(); });
}

void PopupStageClearReward::SetData() {
    counting.Renew();
    EffectObj->SetActive(false);
    TapToContinueBtn2->SetActive(true);
    StageFlowCount = 1;
    SumUp();

    const int stage = CurMode().StageData->StageIdx;
    const GameRoot& root = GameRoot::Instance();
    AdFrontText->SetActive(!root.ShopSystem->VIP && stage + 1 > root.QuestSystem->interstitial_appear_stage);
    StageClearImg->SetSprite(StageToy(stage));
    ClearStageText->SetText(Tr("str_stage_clear_production1", stage));
    ClearStageText2->SetText(ClearStageText->GetText());
    StageClearTimeText->SetText(Written(CurStageClearTime, Form::Time));
    SumFacilityLvText->SetText(Written(FacilityLvSum, Form::None));
    SumUserManagerLevelText->SetText(Written(ManagerLvSum, Form::None));
    SumProductMoneyText->SetText(Format("x{0}", FacilityBenefitSum));
    ProfitSumText->SetText(Written(ProdcutMoneySum, Form::Money));
    NextStageBtnText->SetText(Tr("str_stage_clear_production1", stage + 1));
    ShowBonus(stage);
}

void PopupStageClearReward::SumUp() {
    CurStageClearTime = ProjectUtility::GetDiffTimeByStageStartTime();
    FacilityLvSum = ManagerLvSum = 0;
    FacilityBenefitSum = 0;
    ProdcutMoneySum = 0;

    const auto stage = InGameTycoon::Current()->curInGameStage;
    for (const auto& [idx, record] : CurMode().StageData->FacilityState) {
        if (!record->IsOpend)
            continue;
        FacilityLvSum += record->Level;
        if (const auto facility = stage->GetFacilityByIdx(idx)) {
            ProdcutMoneySum += facility->ObjectValue;
            FacilityBenefitSum += FacilityBenefit(idx);
        }
    }
    for (const Shared<ManagerData>& manager : CurMode().ManagerData)
        ManagerLvSum += manager->ManagerLv;
}

void PopupStageClearReward::ShowBonus(int stage) const {
    const auto stages = Tables::GetTable<Kestovan::StageSet>();
    if (stages->GetData(stage) && stages->GetData(stage + 1)) {
        const float bonus = static_cast<float>(UserData().GetCurrentLumpetPowerData()->value_increment) / 100;
        BenefitValueText->SetText("x" + FormatTrimmed(bonus, 2));
        BenefitDescValueText->SetText(Tr("str_next_stage_desc2", bonus));
    }
    if (const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(MainData().CityIdx))
        RewardValueText->SetText(Format("x{0}", city->clear_reward_value));
}

float PopupStageClearReward::FacilityBenefit(int facilityindex) {
    const auto row = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityindex);
    if (!row)
        return 0;
    if (row->facility_type != Config::FacilityType::Manufacture)
        return 1;

    const auto record = GameRoot::Instance().FacilityData(facilityindex);
    float ability = 1;
    int ownManagers = 0;
    for (const int manager : {record->Manager1, record->Manager2, record->Manager3}) {
        if (manager < 0)
            continue;
        ability += ProjectUtility::GetManagerBuffValue(manager, false, facilityindex);
        if (ProjectUtility::IsSynergyManager(manager, facilityindex))
            ++ownManagers;
    }
    if (ownManagers < 2)
        return ability;
    return ability * SynergyFactor(ownManagers == 2 ? row->synergy_buff_idx_2count : row->synergy_buff_idx_3count);
}

void PopupStageClearReward::NextStageClear() {
    switch (StageFlowCount++) {
    case 1:
        pages->Play("Switch");
        After(SwitchCloseAnimTime, [this] { InvokeDeclineAnimTime(); });
        After(ChestSeconds, [this] { starChest->Play("starchest_visible"); });
        break;
    case 2:
        // A count-down that is still running would shut the chest again as it ends.
        counting.Renew();
        EffectObj->SetActive(false);
        starChest->Play("starchest_open");
        TapToContinueBtn2->SetActive(false);
        After(ChestSeconds, [this] { InvokeRewardAnim(); });
        break;
    case 3: Hide(); break;
    default: break;
    }
}

void PopupStageClearReward::InvokeDeclineAnimTime() {
    DeclineAnim(DeclineAnimStatus::ClearTime);
    starChest->Play("starchest_exchange");
}

void PopupStageClearReward::InvokeRewardAnim() const {
    pages->Play("Reward");
}

void PopupStageClearReward::DeclineAnim(DeclineAnimStatus status) {
    const auto countDown = [this, status](const BigInt& value, const Ref<Text>& field, Form form) {
        const auto startNext = [this, next = static_cast<DeclineAnimStatus>(static_cast<int>(status) + 1)] {
            After(ActionGapTime, {counting, [this, next] { DeclineAnim(next); }});
        };
        const auto fillChest = [this] {
            pages->Play("Insert");
            EffectObj->SetActive(false);
            starChest->Play("starchest_full");
        };
        const bool isLast = status == DeclineAnimStatus::ProductMoneySum;
        StartRoutine(counting, TextDeclineValue(DeclineTime, value, field, form, isLast ? Callback<>() : startNext,
                                                isLast ? fillChest : Callback<>()));
    };

    switch (status) {
    case DeclineAnimStatus::ClearTime: return countDown(CurStageClearTime, StageClearTimeText, Form::Time);
    case DeclineAnimStatus::SumFacility:
        EffectObj->SetActive(true);
        return countDown(FacilityLvSum, SumFacilityLvText, Form::None);
    case DeclineAnimStatus::SumManagerLv: return countDown(ManagerLvSum, SumUserManagerLevelText, Form::None);
    case DeclineAnimStatus::FacilityBenefit:
        return countDown(BigInt::FromDouble(FacilityBenefitSum), SumProductMoneyText, Form::None);
    case DeclineAnimStatus::ProductMoneySum: return countDown(ProdcutMoneySum, ProfitSumText, Form::Money);
    }
}

Routine PopupStageClearReward::TextDeclineValue(float time, BigInt value, Ref<Text> field, MarKingTextStatus status,
                                                Callback<> action, Callback<> closeaction) {
    action();
    for (float remaining = time; remaining >= 0 && value > 0;) {
        remaining -= Time::Delta();
        const BigInt left = value * static_cast<int>(remaining / time * 100) / 100;
        if (left <= 0) {
            field->SetText("0");
            break;
        }
        field->SetText(Written(left, status));
        co_await Wait::NextFrame();
    }
    closeaction();
}

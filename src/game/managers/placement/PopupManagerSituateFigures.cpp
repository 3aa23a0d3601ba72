// What the placement popup says about the team that is being put together.

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/Materials.h"
#include "game/core/Utility.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/placement/ManagerBatchComponent.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/records/FacilityData.h"

REGISTER_COMPONENT(InfoValueObject)

namespace {

constexpr float ReachedSetFontSize = 18;
constexpr float OtherSetFontSize = 16;

Maybe<const Kestovan::FacilityBasicData> FacilityRow(int facilityIdx) {
    return Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
}

// The set bonus as far as it adds speed: a buff of another type gives 0 here, though
// `ShowSetBonuses` still lists its value.
float SetSpeed(int facilityIdx, int atHome) {
    const auto buff = Placement::SetBuff(facilityIdx, atHome);
    return buff && buff->buff_type == static_cast<int>(BuffSystem::BuffType::ProductSpeed) ? Placement::BonusOf(buff)
                                                                                           : 0;
}

} // namespace

void InfoValueObject::Show(float gain, const std::string& amount) const {
    upRoot->SetActive(gain > 0);
    downRoot->SetActive(gain < 0);
    // Both texts get the amount, and the sign of the gain decides which of them is seen. At 0 both
    // arrows are hidden.
    upText->SetText(amount);
    downText->SetText(amount);
}

void PopupManagerSituate::ShowNames() const {
    const bool isRoulette = TargetFacilityIdx() == Config::RouletteIdx;
    textBuffName->SetText(Tr(isRoulette ? "str_facility_work_speed" : "str_facility_info_speed"));
    textTitleInfoName->SetText(Tr(isRoulette ? "str_name_facility_gacha" : "str_facility_info"));
    // The coin machine has no row of its own, and the last facility's name must not stay in its place.
    const auto row = FacilityRow(TargetFacilityIdx());
    // Without a row this is false, and the ordinary value label is used.
    const bool isStart = row && row->facility_type == Config::FacilityType::Enter;
    textFacilityName->SetText(FacilityName(TargetFacilityIdx()));
    textObjectValueName->SetText(Tr(isStart ? "str_total_lumpet_cnt" : "str_facility_info_value"));
    imgFacilityProperty->SetSprite(FacilityIcon(TargetFacilityIdx()));
}

// Takes the figures that `UpdateBenefit` later compares the copy with. They come from the facility
// and the buff system, not from the copy, and stay fixed while the player tries out teams.
// `facilityBase` must be set.
void PopupManagerSituate::ShowPresentFigures() {
    productBuffValue->Show(0);
    productTimeValue->Show(0);
    originProductTime = facilityBase->GetTotalProductTime();
    originBuffValue = GameRoot::Instance().BuffSystem->GetSpeedValueByFacilityIdx(TargetFacilityIdx());
    textProductTime->SetText(Placement::SecondsText(originProductTime));
    textObjectValue->SetText(Kestovan::Utility::CalculateMoneyToString(facilityBase->ObjectValue));
    textBuffValue->SetText(FormatPercent(originBuffValue));
}

void PopupManagerSituate::UpdateAuto() const {
    const int facilityIdx = TargetFacilityIdx();
    const Shared<FacilityData> record = Placement::RecordOf(facilityIdx);
    const int total = ProjectUtility::GetAutoAbility(facilityIdx, equipManagerIdx);
    // Without a record the requirement is 0, which counts as met and fills the slider.
    const int requirement =
        record ? ProjectUtility::GetAutoRequirement(facilityIdx, facilityBase->FacilityFloor, record->Level) : 0;
    const bool met = total >= requirement;

    // A total of 30 against 40 gives 0.75 and a grey, paused object. The test for 0 avoids a
    // division by zero.
    autoConditionSlider->SetValue(requirement > 0 ? static_cast<float>(total) / static_cast<float>(requirement) : 1);
    textAutoValue->SetText(Format("{0}/{1}", total, requirement));
    AutoObject->look = met ? Look::Normal : Look::Grey;
    const Ref<TweenAnimation> turning = AutoObject->GetComponent<TweenAnimation>();
    if (turning && met)
        turning->Restart();
    else if (turning)
        turning->Pause();
}

void PopupManagerSituate::UpdateBenefit() {
    const int facilityIdx = TargetFacilityIdx();
    float setBonus = 0;
    batchBenefit = 0;
    if (FacilityRow(facilityIdx)) {
        const int atHome = Placement::CountAtHome(equipManagerIdx, facilityIdx);
        ShowSetBonuses(atHome);
        setBonus = SetSpeed(facilityIdx, atHome);
        batchBenefit = Placement::ManagersSpeed(equipManagerIdx, facilityIdx) + setBonus;
    }

    const float gain = batchBenefit - originBuffValue;
    productBuffValue->Show(gain, FormatPercent(std::abs(gain)));
    textBuffValue->SetText(FormatPercent(batchBenefit));
    textSynergyValue->SetText(FormatPercent(setBonus));

    const auto seconds =
        facilityBase ? Placement::ProductTime(facilityIdx, facilityBase->Level, batchBenefit) : std::nullopt;
    // The time and its arrow keep what they showed before.
    if (!seconds)
        return;
    const float saved = originProductTime - *seconds;
    textProductTime->SetText(Placement::SecondsText(*seconds));
    // Time saved counts as a gain: going from 8 seconds to 5 shows 3 with the arrow up. The two
    // times are worked out in different ways, so they may differ even at the same speed; the test
    // on `gain` hides the arrow then.
    productTimeValue->Show(gain == 0 ? 0 : saved, Placement::SecondsText(std::abs(saved)));
}

// Lines up to `atHome` are marked as reached: with two at home the first two are green and the
// third is grey. Size 1 has no buff, so its bonus is 0. The set's name on all three lines comes
// from the buff for two. `at` throws unless there are three text lines and two material keys.
void PopupManagerSituate::ShowSetBonuses(int atHome) const {
    constexpr std::array Keys{"str_facility_effect_set1", "str_facility_effect_set2", "str_facility_effect_set3"};
    const auto pair = Placement::SetBuff(TargetFacilityIdx(), 2);
    const std::string setName = pair ? Tr(pair->buff_name) : "";

    for (int size = 1; size <= Count(Keys); ++size) {
        Text& line = *synergyBuffTexts.at(size - 1);
        const bool reached = size <= atHome;
        const float bonus = Placement::BonusOf(Placement::SetBuff(TargetFacilityIdx(), size));
        // The bonus is a fraction, so 0.125 is shown as 12.5.
        line.SetText(Tr(Keys[size - 1], setName, FormatTrimmed(bonus * 100, 2) + "%"));
        line.color = Config::GetTextColor(reached ? "Default_Green" : "Default_Gray");
        line.outline = Materials::Instance()->GetMaterial(synergyFontMaterial.at(reached ? 1 : 0))->outline;
        line.SetFontSize(reached ? ReachedSetFontSize : OtherSetFontSize);
    }
}

void PopupManagerSituate::UpdateNotification() const {
    const int facilityIdx = TargetFacilityIdx();
    // The list no longer holds the managers in the copy, so this asks whether somebody neither
    // seated here nor working elsewhere is left. `UpdateEquipList` must have run for the present
    // copy.
    const bool someoneIsFree = std::ranges::any_of(listBasicData, [=](const Kestovan::ManagerBasicData* manager) {
        return !ProjectUtility::IsEquipManager(manager->manager_idx, facilityIdx);
    });
    for (const Ref<ManagerBatchComponent>& seat : managerSlots) {
        const int manager = equipManagerIdx.at(seat->Idx);
        // A locked seat gives no notice, a taken one tells of a possible level-up, and an empty
        // one of a free manager. An empty seat of a facility without a row keeps the notice it
        // had.
        if (seat->IsLock())
            seat->SetNotiEnable(false);
        else if (manager != Placement::Nobody)
            seat->SetNotiEnable(ProjectUtility::IsPossibleLevelupManager(manager));
        else if (FacilityRow(facilityIdx))
            seat->SetNotiEnable(someoneIsFree);
    }
}

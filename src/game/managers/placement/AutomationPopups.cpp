/*
 * Shows whether a facility's managers reach the ability that automation asks for at a given level.
 * Both popups pick a team and a level and leave the comparison to ConditionObject. One then runs
 * the caller's action on confirmation, the other leads to the placement popup.
 */
#include "game/managers/placement/AutomationPopups.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/userdata/records/FacilityData.h"

REGISTER_COMPONENT(ConditionObject)
REGISTER_COMPONENT(PopupManagerAutomation)
REGISTER_COMPONENT(PopupManagerAutoAlarm)

void ConditionObject::Show(int facilityIdx, const ManagerTeam& team, int level) const {
    const Ref<InGameFacilityBase> facility = FacilityOnStage(facilityIdx);
    // A facility that is not on the stage has no floor to ask about, so -1 is passed in its place.
    const int requirement =
        ProjectUtility::GetAutoRequirement(facilityIdx, facility ? facility->FacilityFloor : -1, level);
    // Reaching the requirement exactly is enough: an ability of 30 against 30 shows the complete
    // node.
    const bool met = ProjectUtility::GetAutoAbility(facilityIdx, team) >= requirement;

    const std::string text = Tr("str_auto_popup_condition", requirement);
    textLvComp->SetText(text);
    textLv->SetText(text);
    complete->SetActive(met);
    normal->SetActive(!met);
}

void PopupManagerAutomation::OnCreate() {
    UIBase::OnCreate();
    OkBtn->OnClick.Subscribe(this, [this] { OnClickOk(); });
}

void PopupManagerAutomation::Show(int facilityIdx, int targetLevel, Callback<> ok) {
    const Shared<FacilityData> record = Placement::RecordOf(facilityIdx);
    // With a stored level of 7, a targetLevel of 0 is judged at 7 and a targetLevel of 8 at 8.
    // Without a record the given level is used unchanged, with an empty team.
    const int level = record && targetLevel < 1 ? record->Level : targetLevel;
    condition->Show(facilityIdx, record ? Placement::TeamOf(*record) : Placement::EmptyTeam, level);
    OnOk = std::move(ok);
}

void PopupManagerAutomation::OnClickOk() {
    OnOk.RunOnce();
    Hide();
}

void PopupManagerAutoAlarm::OnCreate() {
    UIBase::OnCreate();
    GoBtn->OnClick.Subscribe(this, [this] { GoToManagerSituate(); });
}

void PopupManagerAutoAlarm::SetData(int facility, const std::optional<ManagerTeam>& curEquipManagerIdx) {
    facilityIdx = facility;
    // What counts is whether a team was passed, not whether it has members: an empty team still
    // hides the way on.
    GoBtnRoot->SetActive(!curEquipManagerIdx);
    if (const Shared<FacilityData> record = Placement::RecordOf(facilityIdx))
        condition->Show(facilityIdx, curEquipManagerIdx.value_or(Placement::TeamOf(*record)), record->Level);
    else if (curEquipManagerIdx)
        condition->Show(facilityIdx, *curEquipManagerIdx, 0);
}

void PopupManagerAutoAlarm::GoToManagerSituate() {
    Hide();
    PopupManagerSituate::Open(FacilityOnStage(facilityIdx));
}

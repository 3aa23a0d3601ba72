/*
 * Previews the next floor. Showing the popup subscribes to the mode's money, and each change runs
 * Refresh, which fills in the texts, the condition's gauge and the build button. The picture is
 * taken once per showing, by moving the facility in front of a temporary camera. The goto button
 * uses the facility index that Refresh stored, and hiding ends the subscription and drops the
 * picture.
 */
#include "game/stage/screens/PopupBottomFacility.h"

#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/screens/FullScreenUI.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupBottomFacility)

void PopupBottomFacility::OnCreate() {
    FullScreenUI::OnCreate();
    buildBtn->OnClick.Subscribe(this, [this] { Hide(); });
    gotoBtn->OnClick.Subscribe(this, [this] { OnClickGoto(); });
}

void PopupBottomFacility::OnShowBefore() {
    FullScreenUI::OnShowBefore();
    if (!GameRoot::LoadComplete())
        return;
    // Stays off until Refresh finds both the level and the money sufficient, which also covers its
    // early returns.
    buildBtn->SetInteractable(false);
    const auto floor = NextFloor::Row();
    // With no next floor there is nothing to watch, so the popup shows as locked and does not
    // subscribe.
    if (!floor) {
        lockObj->SetActive(true);
        buildBtn->SetActive(false);
        return;
    }
    disposables.Renew();
    CurMode().Money.Subscribe(disposables, [this](const BigInt& money) { Refresh(money); });
    if (const Ref<InGameFacility> facility = NextFloor::Facility()) {
        conditionIcon->SetSprite(FacilityIcon(floor->build_condition_idx));
        TakePicture(*facility);
    }
}

void PopupBottomFacility::Refresh(const BigInt& money) {
    const auto floor = NextFloor::Row();
    if (!floor)
        return;
    const auto kinds = Kestovan::Tables::GetTable<Kestovan::FacilityBasic>();
    titleText->SetText(Tr(kinds->GetData(floor->facility_idx)->name));
    descText->SetText(Tr(kinds->GetData(floor->facility_idx)->desc));
    const Shared<FacilityData> condition = CurMode().StageData->GetFacility(floor->build_condition_idx);
    // Without data for the required facility only the title and description are renewed; the rest
    // keeps its last state.
    if (!condition)
        return;

    requireFacilityIdx = floor->build_condition_idx;
    const int required = floor->build_condition_level;
    const bool met = condition->Level >= required;
    conditionText->SetText(Tr("str_build_condition_desc", Tr(kinds->GetData(requireFacilityIdx)->name), required));
    conditionText->color = Config::GetTextColor(met ? "Default_Black" : "Default_Red");
    conditionLvText->SetText(Format("{0}/{1}", condition->Level, required));
    // At level 3 of 5 the label reads 3/5, the gauge gets 0.6 and the lock shows; at 5 of 5 the
    // build button takes the lock's place.
    conditionGauge->SetValue(static_cast<float>(condition->Level) / static_cast<float>(required));
    buildBtn->SetActive(met);
    lockObj->SetActive(!met);
    if (!met)
        return;
    BuildCost = floor->build_cost;
    costText->SetText(Kestovan::Utility::CalculateMoneyToString(BuildCost));
    // Money equal to the cost is enough.
    buildBtn->SetInteractable(money >= BuildCost);
}

// Borrows the real facility instead of a copy. Its position is saved and put back, and it ends
// inactive whatever it was before.
void PopupBottomFacility::TakePicture(InGameFacility& facility) const {
    // The floor's place is taken by the exit, so it poses far off the stage, for a camera that never runs.
    constexpr Vec2 Studio{1000, 0};
    const Vec2 home = facility.Position();
    const Ref<Node> tripod = Engine::Current().Root().AddChild("SnapshotCamera", false);
    const Ref<Camera> camera = tripod->AddComponent<Camera>();
    camera->size = captureCameraSize;
    camera->background = captureBackground;
    // The aim grows with the facility's scale to keep the same part in view: an aim of 2 upward at
    // scale 1.5 puts the camera 3 above the studio's point.
    tripod->SetPosition(Studio + captureAim * facility.GetNode().Scale());

    facility.SetPosition(Studio);
    facility.SetActive(true);
    facility.SnapShotPreparations(true);
    // The shot needs the facility placed, active and prepared, so the three calls above come first
    // and are undone only afterwards.
    snapshotImg->SetSprite(camera->Snapshot(false));
    snapshotImg->SetEnabled(true);
    facility.SnapShotPreparations(false);
    facility.SetActive(false);
    facility.SetPosition(home);
    tripod->Destroy();
}

void PopupBottomFacility::OnClickGoto() {
    // The index is that of the last Refresh that found the condition's data. If the stage has no
    // such facility, the tap only hides the popup.
    if (const Ref<InGameFacilityBase> facility = FacilityOnStage(requireFacilityIdx)) {
        LeadPlayerTo(facility->GetUIUpgradeBtnPos()->Position());
        focusOutNoWhenHide = true;
    }
    Hide();
}

void PopupBottomFacility::Hide() {
    FullScreenUI::Hide();
    // Money that changes while the popup is hidden must no longer refresh it.
    disposables.Renew();
    snapshotImg->SetSprite({});
    snapshotImg->SetEnabled(false);
    Badges().ChangeOnceNotification(NotificationCategory::FacilityAddOnce, false);
}

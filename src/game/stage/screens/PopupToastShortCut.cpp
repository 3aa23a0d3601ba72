#include "game/stage/screens/PopupToastShortCut.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/facilities/InGameFacilityEmpty.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupToastShortCut)

void PopupToastShortCut::OnCreate() {
    UIBase::OnCreate();
    GotoBtn->OnClick.Subscribe(this, [this] { OnClickGoto(); });
}

void PopupToastShortCut::Show() {
    UIBase::Show();
    timeDelta = 0;
}

void PopupToastShortCut::Show(int idx, int slotIdx, Callback<> onClosed) {
    facilityIdx = idx;
    facilitySlotIdx = slotIdx;
    ShowCloseCallback = std::move(onClosed);

    const bool isFacility = slotIdx == -1;
    textDesc->SetText(Tr(isFacility ? "str_noti_new_facility" : "str_noti_new_facility_slot"));
    newObj->SetActive(isFacility);
    addSlotObj->SetActive(!isFacility);
    if (const Sprite picture = FacilityIcon(idx))
        facilityImg->SetSprite(picture);
}

void PopupToastShortCut::Update() {
    if (timeDelta <= maxTimeDelta)
        timeDelta += Time::Delta();
    else if (!IsHiding())
        Hide();
}

void PopupToastShortCut::OnHideAfter() {
    UIBase::OnHideAfter();
    ShowCloseCallback.RunOnce();
}

void PopupToastShortCut::OnClickGoto() {
    Hide();
    if (const Ref<InGameFacilityBase> facility = FacilityOnStage(facilityIdx))
        LeadPlayerTo(facilitySlotIdx == -1 ? RunningStage()->GetFacilityEmpty()->GetAddUIWorldPos()
                                           : facility->Position());
}

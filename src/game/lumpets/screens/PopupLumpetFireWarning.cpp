/*
 * Shows what dismissing one Lumpet costs and gives back, and carries it out on a press of the
 * button. Set picks the Lumpet and fills in the texts, so it has to run before the button is of
 * use.
 */
#include "game/lumpets/screens/PopupLumpetFireWarning.h"

#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/userdata/records/LumpetData.h"

REGISTER_COMPONENT(PopupLumpetFireWarning)

void PopupLumpetFireWarning::OnCreate() {
    UIBase::OnCreate();
    fireBtn->OnClick.Subscribe(this, [this] {
        // The popup closes only if the dismissal went through; otherwise it stays open.
        if (ProjectUtility::LumpetFire(lumpetIdx))
            Hide();
    });
}

void PopupLumpetFireWarning::Set(int idx) {
    lumpetIdx = idx;
    const auto basic = LumpetDisplay::Basic(idx);
    const auto owned = LumpetDisplay::Owned(idx);
    // The refund needs both the grade from the table and the level from the roster, so without
    // either the texts stay as they were.
    if (!basic || !owned)
        return;
    const auto refund = ProjectUtility::GetLumpetRefund(basic->lumpet_grade, owned->LumpetLv);
    refundImg->SetSprite(ProjectUtility::GetRewardIconImg(refund.type, refund.idx));
    refundValueText->SetText(Kestovan::Utility::CalculateMoneyToString(refund.value));
    messageText->SetText(Tr("str_lumpet_fire_popup", Tr(basic->name)));
    LumpetDisplay::ShowPrice(fireCostImg, fireCostText, ProjectUtility::GetLumpetFireFee());
}

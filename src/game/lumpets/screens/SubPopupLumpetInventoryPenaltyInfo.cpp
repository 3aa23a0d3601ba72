/*
 * Writes the percentage of each penalty tier into its line whenever the screen is about to show.
 */
#include "game/lumpets/screens/SubPopupLumpetInventoryPenaltyInfo.h"

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(SubPopupLumpetInventoryPenaltyInfo)

void SubPopupLumpetInventoryPenaltyInfo::OnShowBefore() {
    UIBase::OnShowBefore();
    int tier = 0;
    // The order of the list sets the tier: good is 1, bad 2 and worst 3.
    for (const Ref<Text>& line : {good, bad, worst})
        line->SetText(Tr("str_lumpet_penalty_notice10", Kestovan::LumpetBasicExtention::TierPercent(++tier)));
}

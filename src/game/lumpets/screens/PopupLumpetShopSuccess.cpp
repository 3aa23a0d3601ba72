/*
 * Fills the welcome with the portrait and name of the Lumpet, its own bonus and the overall bonus.
 * An id without a table row changes nothing.
 */
#include "game/lumpets/screens/PopupLumpetShopSuccess.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LocalizeExtention.h"

REGISTER_COMPONENT(PopupLumpetShopSuccess)

void PopupLumpetShopSuccess::Init(int id) const {
    const auto basic = LumpetDisplay::Basic(id);
    if (!basic)
        return;
    portrait->SetSprite(Config::GetLumpetIconImg(basic->icon));
    titleText->SetText(Tr("str_shop_lumpet_hire_complete_popup", Tr(basic->name)));
    // The call needs a variable for the skill level, which this screen doesn't show.
    int skillLv = 0;
    plusAddtiveText->SetText(
        LumpetDisplay::Percent(ProjectUtility::GetLumpetStatValue(id, LumpetStat::ValueAddtive, skillLv)));
    // This figure takes no id: it is the overall bonus, beside the single Lumpet's share above.
    addtiveText->SetText(FormatPercent(Kestovan::LumpetBasicExtention::GetLumpetValueAdditive() / 1000));
}

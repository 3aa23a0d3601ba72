/*
 * Fills the toast from two table rows: the unit's own gives the icon and, through `tower_skill`,
 * the row of the skill's text.
 */
#include "game/tower/battle/PopupToastTowerLumpetSkill.h"

#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"

REGISTER_COMPONENT(PopupToastTowerLumpetSkill)

using namespace Kestovan;

void PopupToastTowerLumpetSkill::Init(int idx) {
    lumpetIdx = idx;
    const auto row = Tables::GetTable<LumpetBasic>()->GetData(idx);
    // An unknown index leaves the icon and text as they were.
    if (!row)
        return;
    lumpetIcon->SetSprite(Config::GetLumpetIconImg(row->icon));
    if (const auto skill = Tables::GetTable<TowerSkill>()->GetData(row->tower_skill))
        skillText->SetText(Tr(skill->in_game_text));
}

/*
 * Fills the popup from the monument's table row, and takes the flag from the city the monument
 * belongs to, leaving the flag image as it was if no such city is found. An index of zero or less
 * changes nothing.
 */
#include "game/island/screens/PopupMonumentGet.h"

#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/island/IslandUtility.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(PopupMonumentGet)

void PopupMonumentGet::Init(int idx) const {
    if (idx <= 0)
        return;
    const auto row = Kestovan::Tables::GetTable<Kestovan::MonumentList>()->GetData(idx);
    monumentImg->SetSprite(Config::GetStageBgImg(row->resource_img));
    if (const auto city = ProjectUtility::GetCityOfMonument(idx))
        flagImg->SetSprite(Config::GetDynamicImg(city->resource_icon));
    nameText->SetText(Tr(row->name));
    descText->SetText(Tr(row->desc));
}

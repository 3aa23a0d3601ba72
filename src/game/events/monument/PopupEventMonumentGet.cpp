/*
 * Fills the popup's picture, name, description and count from the `MonumentList` row of the given
 * idx, and leaves them as they stand when the idx is below 1 or has no row.
 */
#include "game/events/monument/PopupEventMonumentGet.h"

#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(PopupEventMonumentGet)

void PopupEventMonumentGet::Init(int _idx, int cnt) {
    idx = _idx;
    if (idx < 1)
        return;
    const auto row = Kestovan::Tables::GetTable<Kestovan::MonumentList>()->GetData(idx);
    if (!row)
        return;
    monumentImg->SetSprite(Config::GetStageBgImg(row->resource_img));
    // Comes after `SetSprite`, as the size follows the new sprite.
    monumentImg->SetNativeSize();
    nameText->SetText(Tr(row->name));
    descText->SetText(Tr(row->desc));
    countText->SetText(Tr("str_shop_package_efficiency_amount", cnt));
}

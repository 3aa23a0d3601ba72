/*
 * Fills one row of the exchange with a facility's name and icon and its managers of three grades,
 * looked up by facility index.
 */
#include "game/managers/exchange/ManagerExchangeRow.h"

#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(ManagerExchangeRow)

void ManagerExchangeRow::Set(int facilityIdx) const {
    const auto facility = Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    if (!facility)
        return;
    FacilityName->SetText(Tr(facility->name));
    FacilityIcon->SetSprite(Config::GetDynamicImg(facility->resource_facility_icon));

    // A grade without a manager leaves that name and icon untouched, and the other grades are
    // still filled.
    const auto show = [facilityIdx](int grade, Text& name, Image& icon) {
        if (const auto manager = ManagerCards::OfFacility(facilityIdx, grade)) {
            name.SetText(Tr(manager->name));
            icon.SetSprite(Config::GetManagerImg(manager->manager_icon));
        }
    };
    // The fields' names differ from the grades': Rare goes to the Epic pair and Unique to the
    // Legend pair.
    show(Config::ManagerGrade::Noraml, *NormalName, *NormalIcon);
    show(Config::ManagerGrade::Rare, *EpicName, *EpicIcon);
    show(Config::ManagerGrade::Unique, *LegendName, *LegendIcon);
}

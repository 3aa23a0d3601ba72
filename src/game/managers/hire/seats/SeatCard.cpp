/*
 * Fills a hire seat's card from two sources: the manager's table row gives the name and facility
 * marks, the player's owned record gives the level and card count.
 */
#include "game/managers/hire/seats/SeatCard.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/records/ManagerData.h"

void SeatCard::ShowManager(int idx) {
    manageridx = idx;
    card->SetData(idx);
    const auto row = ManagerCards::Row(idx);
    if (!row)
        return;
    ManagerNametext->SetText(Tr(row->name));
    ManagerCards::ShowFacility(row->facility_idx, ImgFacilityProperty, ImgProperty);

    const Shared<ManagerData> record = ManagerCards::Owned(idx);
    // A manager without a record reads as level 1 with 0 of 1 cards: the labels show "1", "0/" and
    // "1".
    const int count = record ? record->ManagerCount : 0;
    const int need = record ? ManagerCards::CardsNeeded(*record) : 1;
    textLevel->SetText(std::to_string(record ? record->ManagerLv : 1));
    textProgressCurLv->SetText(Format("{0}/", count));
    textProgressMaxLv->SetText(std::to_string(need));
    sliderCnt->SetValue(ManagerCards::Progress(count, need));
}

// The Lumpet shop, and the Lumpet screens that no button leads to.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/screens/ItemCardLumpet.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/lumpets/screens/PopupLumpetInventoryInfo.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetShopData.h"

namespace Drive {

namespace {

LumpetShopData& Shop() {
    return *MainData().LumpetShopData;
}

// Needs the shop popup to be open, although it changes the shop's record and not the popup. The
// step afterwards gives the screen a frame to show the new offer.
void OfferLumpet(Session& session, int position, int idx) {
    const auto popup = Screens().GetUI<PopupLumpetInventory>();
    // With 3 slots, positions 0 to 2 pass. A closed shop gives the same message as a wrong
    // position.
    if (!popup || position < 0 || position >= Count(Shop().slot))
        Fail("the Lumpet shop shows no offer {}", position);
    Shop().slot.Replace(position, idx);
    session.Step();
}

void ShowCell(Session& session, int idx) {
    Screens().OpenUI<PopupLumpetInventoryInfo>(&Screens(), [idx](const auto& popup) { popup->Init(idx, 1, {}); });
    session.Step();
}

void ShowCard(Session& session, int idx) {
    // Made at once rather than through OpenUI, because the card is a part of other screens and not
    // a screen itself; it hangs directly under the UI root.
    const auto card =
        Assets::InstantiateNow("UI/Lumpets/ItemCardLumpet", Screens().UIRootT())->GetComponent<ItemCardLumpet>();
    // Without a screen around it to set the order, the card takes the first sorting number of the
    // top range, to be drawn over the ordinary screens.
    card->GetNode().order = Kestovan::UISystem::START_TOP_SORTING_NUMBER;
    // The data goes in before the equip mark is switched off, so that the mark is set on a filled
    // card.
    card->SetData(idx);
    card->ChangeEquip(false);
    session.Step();
}

} // namespace

DRIVE_COMMAND("offer-lumpet POSITION IDX", "puts that Lumpet into the open Lumpet shop", OfferLumpet);
DRIVE_COMMAND("lumpet-cell IDX", "shows an owned Lumpet's cell by itself", ShowCell);
DRIVE_COMMAND("lumpet-card IDX", "shows a Lumpet's card", ShowCard);

// A position past the last slot answers NoOffer instead of failing, and the popup need not be
// open, as the record is read.
DRIVE_VALUE("lumpet-offer POSITION", "the Lumpet on offer there, or -1",
            [](int position) { return position < Count(Shop().slot) ? Shop().slot[position] : LumpetDraw::NoOffer; });
DRIVE_VALUE("lumpet-shop-level", "the Lumpet shop's level", [] { return Shop().level; });

} // namespace Drive

/*
 * Registers script lines that open the event's pass, reward and Lumpet shop popups, together with
 * values that read the results back. Lines that need an argument check it first and stop through
 * Fail, then either open a popup through Screens() or go to the event's records. Nothing is kept
 * here between calls: the state lives in EventPass::Record(), the shop system and the event's own
 * data set. The value for a shop cell depends on the shop popup, so event-lumpet-shop has to run
 * before it.
 */
#include "drive/Command.h"
#include "drive/Failure.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/EventPass.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/events/popups/PopupEventLumpetShop.h"
#include "game/events/popups/PopupEventPremiumPass.h"
#include "game/events/popups/PopupEventProgress.h"
#include "game/events/popups/PopupRewardEvent.h"
#include "game/shop/ShopSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/UserDataMode.h"

#include <optional>
#include <string>

namespace Drive {

DRIVE_COMMAND("pass [PAGE]", "opens the event's entry popup on its pass page, or with `enter` on its enter page",
              [](const std::optional<std::string>& page) {
                  // A missing page passes this check and means the pass page; a page that is given
                  // must be one of the two names exactly.
                  if (page && *page != "enter" && *page != "pass")
                      Fail("the entry popup has no page \"{}\"", *page);
                  // Comparing an empty optional with a string gives false, so no argument ends up
                  // at Pass just as "pass" does.
                  const auto type =
                      page == "enter" ? PopupEventEnter::PopupType::Enter : PopupEventEnter::PopupType::Pass;
                  // The type is captured by value, so the callback does not depend on this
                  // lambda's locals still being there when it runs.
                  Screens().OpenUI<PopupEventEnter>(
                      Owner::Forever(), [type](const Ref<PopupEventEnter>& popup) { popup->SetType(type); });
              });
DRIVE_COMMAND("pass-artwork", "opens the pass in the opened event's own artwork",
              [] { Screens().OpenUI<PopupEventProgress>(GameRoot::Instance().EventSystem->CurOpendStage); });
DRIVE_COMMAND("pass-offer", "opens the premium pass's offer", [] { Screens().OpenUI<PopupEventPremiumPass>(); });
DRIVE_COMMAND("pass-reward TYPE IDX VALUE", "opens the popup of a claimed pass reward, which pays nothing",
              [](int type, int idx, int value) {
                  Screens().OpenUI<PopupRewardEvent>(
                      Owner::Forever(), [=](const Ref<PopupRewardEvent>& popup) { popup->Set(type, idx, value); });
              });
DRIVE_COMMAND("event-lumpet-shop", "opens the event's free Lumpet shop",
              [] { Screens().OpenUI<PopupEventLumpetShop>(); });
DRIVE_COMMAND("event-select-lumpet", "opens the page of the fair's stars, which the game itself never opens",
              [] { Screens().OpenUI<PopupEventSelectLumpet>(); });
DRIVE_COMMAND("event-reach LEVEL", "has the event's missions reached up to that level, whichever set is in play",
              [](int level) {
                  // Level 0 is accepted.
                  if (level < 0)
                      Fail("there is no mission level {}", level);
                  EventPass::Record().QuestLevel.Set(level);
              });

// This EventPass is a member of the shop system, not the EventPass class whose Record() serves the
// lines below.
DRIVE_VALUE("pass-owned", "the premium pass is owned", [] { return GameRoot::Instance().ShopSystem->EventPass; });
DRIVE_VALUE("pass-claimed", "the free levels of the pass claimed",
            [] { return EventPass::Record().ReceiveLevelProperty.Get(); });
DRIVE_VALUE("pass-premium-claimed", "the premium levels claimed",
            [] { return EventPass::Record().PremiumReceiveLevelProperty.Get(); });
DRIVE_VALUE("event-manager-level MANAGER", "its level in the event's set; 0 when it is not owned there", [](int idx) {
    // Goes to CurEventData rather than CurMode(), so the answer does not depend on which set is in
    // play.
    const Shared<ManagerData> manager = UserData().CurEventData->FindManager(idx);
    return manager ? manager->ManagerLv : 0;
});
DRIVE_VALUE("event-lumpet-offer POSITION", "the Lumpet in that cell of the free shop, from 0; -1 for none",
            [](int place) {
                const Ref<PopupEventLumpetShop> shop = Screens().GetUI<PopupEventLumpetShop>();
                // The position is checked before the popup is looked at, so a wrong cell fails
                // even while the shop is closed. Cells 0, 1 and 2 pass; 3 does not.
                if (place < 0 || place > 2)
                    Fail("the free shop has no cell {}", place);
                // With the shop closed there is no offer to read, and the answer is the same -1 as
                // for none.
                return shop ? shop->Offer().at(place) : -1;
            });
DRIVE_VALUE("event-lumpet IDX", "it is owned in the event's set",
            [](int idx) { return static_cast<bool>(UserData().CurEventData->FindLumpet(idx)); });

} // namespace Drive

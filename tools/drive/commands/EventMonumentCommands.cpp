// The event monuments: their cards, as the event pass gives them, and their card popup.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/events/monument/PopupEventMonument.h"
#include "game/events/monument/PopupEventMonumentGet.h"
#include "game/island/MonumentManager.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

#include <optional>
#include <string>

namespace Drive {

namespace {

// The cast gives nothing for a monument of another kind, which fails here with the id. Callers can
// therefore use the result without a check.
Ref<EventMonumentModel> EventMonument(int id) {
    const auto model = Monuments().GetMonumentModel(id).As<EventMonumentModel>();
    if (!model)
        Fail("there is no event monument {}", id);
    return model;
}

void GiveCards(int id, int count, const std::optional<std::string>& announce) {
    // Called only for its check, so that a wrong id fails before any cards are credited.
    EventMonument(id);
    UserData().SetReward(Config::RewardType::Monument, id, count);
    // Only the presence of the third word matters, not what it says. The cards are credited either
    // way, before the notice opens.
    if (announce)
        Screens().OpenUI<PopupEventMonumentGet>(
            &Screens(), [id, count](const Ref<PopupEventMonumentGet>& popup) { popup->Init(id, count); });
}

} // namespace

DRIVE_COMMAND("event-monument-cards MONUMENT COUNT [announce]",
              "gives its cards as the event pass does, perhaps with their notice", GiveCards);
DRIVE_COMMAND("show-event-monument MONUMENT", "opens its card, as a tap on it does on the island", [](int id) {
    // The callback holds the model by its Ref and reads isOn when it runs, not when the command is
    // given.
    const Ref<EventMonumentModel> model = EventMonument(id);
    Screens().OpenUI<PopupEventMonument>(
        &Screens(), [id, model](const Ref<PopupEventMonument>& popup) { popup->Init(id, model->isOn); });
});
// An id that is no event monument fails here and does not read as 0.
DRIVE_VALUE("event-monument-cards MONUMENT", "the cards held, 0 with none",
            [](int id) { return EventMonument(id)->GetCardCount(); });

} // namespace Drive

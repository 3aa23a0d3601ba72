// Lines and values about the event stage's roulette: its coin machine and its wheel.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "engine/base/BigInt.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/events/roulette/PopupEventRouletteReward.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/RouletteData.h"

namespace Drive {

namespace {

// Fails unless the current mode has a roulette record and an event stage is the running game type.
// The dereference at the end relies on Fail not returning.
const RouletteData& Roulette() {
    const auto& roulette = CurMode().EventData->RouletteData;
    if (!roulette || GameRoot::Instance().CurGameType() != GameType::Event)
        Fail("the roulette is only on an event stage");
    return *roulette;
}

} // namespace

DRIVE_COMMAND("roulette", "opens the wheel, as the exit's button does", [] {
    // Called for its check alone; the record it returns is dropped. Without it the wheel would
    // open off an event stage too.
    Roulette();
    Screens().OpenUI<PopupEventRoulette>();
});
DRIVE_COMMAND("roulette-prize", "opens the notice of a prize from the wheel, which the game itself never opens",
              [] { Screens().OpenUI<PopupEventRouletteReward>(); });

// Reads the event's set directly instead of through Roulette(), so it answers on a main stage as
// well, where Roulette() would fail.
DRIVE_VALUE("roulette-coins", "the roulette coins of the event's set, whichever set is in play; 0 with no machine", [] {
    const auto& roulette = UserData().CurEventData->EventData->RouletteData;
    // The fallback is spelled as a BigInt so that both branches have the type of the coin count.
    return roulette ? roulette->RouletteCoin.Get() : BigInt(0);
});
DRIVE_VALUE("roulette-mileage", "its points towards a gold spin", [] {
    const auto& roulette = UserData().CurEventData->EventData->RouletteData;
    return roulette ? roulette->Mileage.Get() : 0;
});
// This value and the level below go through Roulette(), so away from an event stage they fail
// rather than answer 0.
DRIVE_VALUE("roulette-spins", "the coin spins since the machine's last upgrade",
            [] { return Roulette().RunCountProperty.Get(); });
DRIVE_VALUE("roulette-level", "the coin machine's level", [] { return Roulette().facilityData->Level; });

} // namespace Drive

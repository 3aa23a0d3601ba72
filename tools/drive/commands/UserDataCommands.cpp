// The player's balances and options.

#include "drive/Command.h"
#include "drive/Session.h"
#include "engine/base/BigInt.h"
#include "engine/base/EnumNames.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/UserDataSystem.h"

namespace Drive {

namespace {

// Sets the player's options and balances, and reads them back from the user data. SetLanguage
// works on the machine as well as the save: it sets the device language first, then for a running
// game stores the choice and launches again. The other lines act directly on the game's records.
void SetLanguage(Session& session, Config::Language language) {
    session.Machine().device.language = NameOf(language);
    // With no game running there is no user data to change, so only the device's language is set.
    if (!session.IsRunning())
        return;
    UserData().Language = language;
    // The save must come before the launch, so that the new language is already in the file when
    // the game starts again.
    UserData().Save(true);
    session.Launch();
}

} // namespace

DRIVE_COMMAND("grant TYPE INDEX AMOUNT", "gives a reward: 1 1 is money, 1 2 material, 1 3 gems",
              [](int type, int index, const BigInt& amount) { UserData().SetReward(type, index, amount); });

DRIVE_COMMAND("save", "writes the save file now", [] { UserData().Save(true); });

DRIVE_MACHINE_COMMAND("lang en|ko|zh|tw", "sets the language, relaunching a running game", SetLanguage);

DRIVE_VALUE("money", "of the record set in play", [] { return CurMode().Money.Get(); });
DRIVE_VALUE("stored-money", "what waits at the exit", [] { return CurMode().StoreMoney.Get(); });
DRIVE_VALUE("material", "of the record set in play", [] { return CurMode().Material.Get(); });
DRIVE_VALUE("rice", "of the record set in play", [] { return CurMode().Rice.Get(); });
// Read from the main record, unlike the four values above, which follow whichever record is
// current.
DRIVE_VALUE("coins", "the island's Korvat coins", [] { return MainData().KorvatCoin.Get(); });
DRIVE_VALUE("gems", "the player's gems", [] { return UserData().Cash.Get(); });
DRIVE_VALUE("language", "the player's language", [] { return UserData().Language; });
DRIVE_VALUE("tr KEY", "that text in the player's language",
            [](const std::string& key) { return Kestovan::LocalizeExtention::GetString(key); });

} // namespace Drive

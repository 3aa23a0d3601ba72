/*
 * Script commands that put messages, toasts, a screen dimmer, the loading curtain and a reward
 * effect on the screen, and values that let a script read back what came of them. The commands
 * call the game's own UI entry points directly instead of tapping their way there. Texts are given
 * as localisation keys and go through Tr, so a script doesn't depend on the wording.
 */
#include "drive/Command.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupGlobalDim.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"

namespace Drive {

DRIVE_COMMAND("message TITLE_KEY TEXT_KEY [GEMS]", "opens a notice, or a question with a reward line",
              [](std::string title, std::string text, std::optional<int> gems) {
                  // Leaving out GEMS gives the plain notice; any number, 0 included, gives the
                  // two-button question.
                  if (!gems)
                      return PopupMessage::Tell(Tr(title), Tr(text));
                  // The callback holds its own copies of the keys and the amount, so it doesn't
                  // rely on this command's arguments still being alive when it runs.
                  Screens().OpenUI<PopupMessage>(&Screens(), [=](const Ref<PopupMessage>& popup) {
                      popup->Show(Tr(title), Tr(text), Config::RewardType::Currency, Config::CurrencyID::Cash, *gems,
                                  PopupMessage::Type::TWO_BTN);
                  });
              });
DRIVE_COMMAND("toast KEY", "shows that text as a toast", [](std::string key) { PopupToastmessage::Tell(Tr(key)); });
DRIVE_COMMAND("toast-visitor", "shows the rich visitor's toast", [] { Screens().OpenUI<PopupToastMessageRich>(); });
DRIVE_COMMAND("dim", "darkens the screen until it is tapped", [] {
    // The popup is handed its own Hide as the action, so the script needs no second command to
    // close it.
    Screens().OpenUI<PopupGlobalDim>(&Screens(),
                                     [](const Ref<PopupGlobalDim>& dim) { dim->Init([dim] { dim->Hide(); }); });
});
DRIVE_COMMAND("curtain", "draws the loading curtain and lets it fade", [] {
    // No frame is stepped between the two calls.
    GameRoot::Instance().Loading->Show(true);
    GameRoot::Instance().Loading->Hide(false);
});
// The amount is a BigInt, so it isn't bound by the range of an int as TYPE and INDEX are.
DRIVE_COMMAND("fly TYPE INDEX AMOUNT", "grants a reward on the wing",
              [](int type, int index, BigInt amount) { ProjectUtility::PlayGoodsEffect(type, index, amount); });

DRIVE_VALUE("popups", "how many are open", [] { return Screens().GetOpenPopupCount(); });
DRIVE_VALUE("music", "the key of what is playing", [] { return SoundPlayer::Instance()->CurrentBGM(); });
DRIVE_VALUE("now", "the game's clock: 2027-01-04 12:00:00", [] { return TimeSystem::GetCurTime().ToString(); });

} // namespace Drive

// Opens the popups that every feature shares, with texts of the script's choosing.

#include "drive/Command.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"

namespace Drive {

DRIVE_COMMAND("message TITLE_KEY TEXT_KEY", "opens a notice",
              [](const std::string& title, const std::string& text) { PopupMessage::Tell(Tr(title), Tr(text)); });

DRIVE_COMMAND("toast TEXT_KEY", "opens a toast", [](const std::string& text) { PopupToastmessage::Tell(Tr(text)); });

} // namespace Drive

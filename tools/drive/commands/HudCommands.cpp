// The settings, the reward popup, the red dots and the camera.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/BigInt.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "game/core/GameRoot.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupOption.h"
#include "game/ui/screens/PopupReward.h"
#include "game/userdata/UserDataSystem.h"

namespace Drive {

namespace {

// Turns the text of a script line into the enum value. A name that the enum does not have stops
// the line, so no dot is switched by mistake.
NotificationCategory CategoryNamed(const std::string& name) {
    const auto category = ParseEnum<NotificationCategory>(name);
    if (!category)
        Fail("there is no red dot {}", name);
    return *category;
}

// The callback takes its own copies of the type, index and amount, since amount arrives as a
// reference that need not outlive this call.
void OpenReward(int type, int idx, const BigInt& amount) {
    Screens().OpenUI<PopupReward>(&Screens(), [=](const Ref<PopupReward>& popup) {
        popup->Set(type, idx, amount);
        // This is what makes it the quest's form of the popup; the reward itself is set just
        // before.
        popup->SetQuestType(true);
    });
}

} // namespace

DRIVE_COMMAND("options", "opens the settings", [] { Screens().OpenUI<PopupOption>(); });
DRIVE_COMMAND("reward TYPE INDEX AMOUNT", "opens the reward popup, as a quest does", OpenReward);
// The name is resolved before Badges() is asked to change anything.
DRIVE_COMMAND("light-dot CATEGORY", "switches that red dot on",
              [](const std::string& name) { Badges().ChangeOnceNotification(CategoryNamed(name), true); });
DRIVE_COMMAND("cheats", "opens the cheat window; it needs keep-cheats",
              [] { GameRoot::Instance().SetCheatWindow(true); });

// The count comes from the user data and not from the popup, so it can be read with the popup
// closed.
DRIVE_VALUE("gauge-marks", "on the reward popup's gauge", [] { return UserData().RewardCount; });
DRIVE_VALUE("music-on", "the music is heard", [] { return SoundPlayer::Instance()->IsBgmOn(); });
DRIVE_VALUE("effects-on", "the effects are heard", [] { return SoundPlayer::Instance()->IsEffectOn(); });
// Taken from the device in the session's machine, which is where the game's request ends up, and
// not measured from frames played.
DRIVE_VALUE("frame-rate", "the target", [](Session& session) { return session.Machine().device.frameRate; });
// Scaled and rounded so that scripts compare whole numbers: an upper edge at 5.25 units reads 525.
DRIVE_VALUE("view-top", "the height of the view's upper edge, in hundredths of a unit",
            [] { return RoundToInt(Camera::Main()->View().max.y * 100); });

} // namespace Drive

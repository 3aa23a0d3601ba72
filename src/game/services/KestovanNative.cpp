/*
 * Passes each call straight on to the device or to its notification service and keeps no state of
 * its own. The numbers given to `AndroidLocalNotification` are the ones that `ClearNotification`
 * takes to cancel.
 */
#include "game/services/KestovanNative.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/machine/Device.h"
#include "engine/machine/services/Notifications.h"
#include "engine/machine/services/OutsideServices.h"

#include <cmath>

namespace KestovanNative {

std::string getLocaleCode() {
    std::string code = Engine::Current().GetDevice().Language();
    Log::Info("cur Locale is {}", code);
    return code;
}

void AndroidNotificationChannelCreate() {
    Services().notifications.CreateChannel();
}

void AndroidLocalNotification(int pushID, double remainTime, const std::string& title, const std::string& context) {
    // Cut toward zero before the conversion, so 90.9 seconds becomes 90, and anything under one
    // second becomes 0.
    const int delay = TimeSpan::FromSeconds(std::trunc(remainTime)).WholeSeconds();
    Services().notifications.Schedule(pushID, title, context, delay);
}

void ClearNotification(const std::vector<int>& pushIDs) {
    Services().notifications.Cancel(pushIDs);
}

void Exit() {
    Engine::Current().GetDevice().Exit();
}

} // namespace KestovanNative

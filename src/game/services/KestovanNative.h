#pragma once

#include <string>
#include <vector>

/// The bridge to what only the device can do.
namespace KestovanNative {

std::string getLocaleCode();
void AndroidNotificationChannelCreate();
/// The delay's fraction is cut.
void AndroidLocalNotification(int pushID, double remainTime, const std::string& title, const std::string& context);
void ClearNotification(const std::vector<int>& pushIDs);
void Exit();

} // namespace KestovanNative

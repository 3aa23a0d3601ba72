#pragma once

#include <string>
#include <vector>

/// The reminders that call a player back.
namespace LocalNotification {

void Init();
void CallNotification(int pushID, double remainTime, const std::string& title, const std::string& context);
void ClearNotification(const std::vector<int>& pushIDs);

/// Schedules each row of the `LocalPush` table that has something to wait for.
void ScheduleAll();
void ClearAll();

} // namespace LocalNotification

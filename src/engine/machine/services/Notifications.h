#pragma once

#include "engine/reactive/Signal.h"

#include <string>
#include <vector>

/// Reminders that the device shows while the game is away, and messages pushed to it.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void CreateChannel() = 0;
    /// Replaces a reminder of the same id.
    virtual void Schedule(int id, const std::string& title, const std::string& text, int delaySeconds) = 0;
    virtual void Cancel(const std::vector<int>& ids) = 0;

    Signal<const std::string&> OnPushToken;
    Signal<const std::string&> OnPushMessage;
};

/*
 * Derives the boost from the end time in the current record set. A tick turns that time into
 * seconds left and an on/off flag; `AddEndTime` moves it forward and runs the same tick, so
 * watchers see the change before the save.
 */
#include "game/skills/BoostSystem.h"

#include "engine/base/DateTime.h"
#include "game/core/TimeSystem.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

void BoostSystem::Init() {
    CheckEventPremiumPass();
    UpdateOneSeconds();
}

void BoostSystem::UpdateOneSeconds() {
    const int remaining = (CurMode().BoostEndTime - TimeSystem::GetCurTime()).WholeSeconds();
    RemainBoostTime.Set(remaining);
    // In its last second a boost neither stops nor starts.
    if (remaining != 0)
        IsBoost.Set(remaining > 0);
}

void BoostSystem::AddEndTime() {
    CheckEventPremiumPass();
    UserDataSystem& player = UserData();
    DateTime& end = player.CurMode->BoostEndTime;
    const DateTime now = TimeSystem::GetCurTime();
    const int remaining = (end - now).WholeSeconds();

    // With a step of 600 and a cap of 3600, 3100 seconds left become 3600, not 3700. A boost
    // already over starts from now, or the time since its end would be lost.
    if (remaining < 0)
        end = now.AddSeconds(booster_click_increment_time);
    else if (remaining > booster_max_limit_time - booster_click_increment_time)
        end = now.AddSeconds(booster_max_limit_time);
    else
        end = end.AddSeconds(booster_click_increment_time);

    UpdateOneSeconds();
    player.Save();
}

void BoostSystem::CheckEventPremiumPass() {
    booster_max_limit_time = DefineValue("booster_max_limit_time");
    booster_click_increment_time = DefineValue("booster_click_increment_time");
}

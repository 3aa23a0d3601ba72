/*
 * Drives the banner with two routines over one list that Init reads: one changes the picture, the
 * other keeps the gem up to date.
 */
#include "game/stage/facilities/OneLinkBanner.h"

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/services/OneLinkData.h"

REGISTER_COMPONENT(OneLinkBanner)

namespace {

constexpr float SecondsPerPicture = 3;
constexpr float SecondsPerCheck = 1;

} // namespace

void OneLinkBanner::Init() {
    // Read before the routines start, because both work on this list.
    _oneLinkData = OneLinkData::Read();
    SetActive(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::Inhouse_banner));
    StartRoutine(CheckOneLinkMana());
    StartRoutine(ChangeOnelinkImage());
}

Routine OneLinkBanner::ChangeOnelinkImage() const {
    // An empty list ends the routine; looping on it would never reach a wait.
    while (!_oneLinkData.empty())
        for (const OneLinkData& row : _oneLinkData) {
            // The wait comes first, so the initial picture also gets its time. Four rows take 12
            // seconds a round.
            co_await Wait::RealSeconds(SecondsPerPicture);
            picture->SetSprite(Config::GetOneLinkImg(row.banner_resource_small));
        }
}

Routine OneLinkBanner::CheckOneLinkMana() const {
    while (true) {
        // Asked again after each wait, so the gem goes soon after the last reward is taken.
        oneLinkMana->SetActive(!OneLinkData::AllRewarded(_oneLinkData));
        co_await Wait::Seconds(SecondsPerCheck);
    }
}

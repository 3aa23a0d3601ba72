#include "game/stage/facilities/OneLinkBanner.h"

#include "game/core/ProjectUtility.h"

REGISTER_COMPONENT(OneLinkBanner)

void OneLinkBanner::Init() {
    SetActive(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::Inhouse_banner));
    // TODO(services): read the banner rows, and start ChangeOnelinkImage and CheckOneLinkMana
}

// The stage's camera, its crane, and the screens around its floors.

#include "drive/Command.h"
#include "engine/draw/Camera.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/screens/BuildingPopups.h"
#include "game/stage/screens/PopupBottomFacility.h"
#include "game/tables/FacilityTables.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

namespace Drive {

namespace Upgrades = Kestovan::FacilityUpgradeExtention;

namespace {

PanAndZoom& StageCamera() {
    return *InGameTycoon::Current()->IngameCamera();
}

InGameFacilityBase& Facility(int idx) {
    const Ref<InGameFacilityBase> facility = FacilityOnStage(idx);
    if (!facility)
        Fail("this stage has no facility {}", idx);
    return *facility;
}

int NextGrade(int facility) {
    int last = 0;
    int next = 0;
    Upgrades::GetLimitLevel(Facility(facility).Level, last, next);
    return next;
}

void LookAt(Session& session, int facility) {
    StageCamera().FocusPosition(Facility(facility).Position(), StageCamera().zoomOutSize);
    while (StageCamera().IsFocusing())
        session.Step();
}

/// Such a popup appears when the camera's move ends.
template <class Popup>
void OpenAfterCameraMove() {
    Screens().OpenUI<Popup>(&Screens(), [](const Ref<Popup>& popup) {
        StageCamera().FocusPosition(StageCamera().Position(), StageCamera().zoomOutSize);
        StageCamera().OnFoucusEnd = {popup, [popup] { popup->OnCameraMoveEnd(); }};
    });
}

} // namespace

DRIVE_COMMAND("look-at FACILITY", "moves the camera there", LookAt);
DRIVE_COMMAND("announce FACILITY SLOT", "shows the toast of a new slot, or for -1 of a new facility",
              ProjectUtility::CloseActionNotiSequence);
DRIVE_COMMAND("preview-floor", "opens the preview of the next floor", OpenAfterCameraMove<PopupBottomFacility>);
DRIVE_COMMAND("preview-slot", "opens the empty frame of a slot's page", OpenAfterCameraMove<PopupBottomSlot>);
DRIVE_COMMAND("preview-building", "opens the empty frame of a building's page",
              [] { Screens().OpenUI<PopupBuilding>(); });

DRIVE_VALUE("facility-level FACILITY", "its level", [](int idx) { return Facility(idx).Level; });
DRIVE_VALUE("facility-value FACILITY", "the value of one production; for the exit, a full load",
            [](int idx) { return Facility(idx).ObjectValue; });
DRIVE_VALUE("upgrade-price FACILITY", "the price of its next level, without discounts",
            [](int idx) { return Upgrades::GetUpgradeData(idx, Facility(idx).Level)->UpgradePrice; });
DRIVE_VALUE("next-grade FACILITY", "the next level at which its value leaps", NextGrade);
DRIVE_VALUE("max-level FACILITY", "its highest level", Upgrades::GetMaxLevel);
DRIVE_VALUE("second-slot-needs FACILITY", "the sum of manager levels that opens it",
            [](int idx) { return Facility(idx).StageRow()->slot_condition_level1; });
DRIVE_VALUE("next-floor-needs", "the level that it asks of another facility",
            [] { return NextFloor::Row()->build_condition_level; });
DRIVE_VALUE("next-floor-cost", "its price", [] { return NextFloor::Row()->build_cost; });
DRIVE_VALUE("mirrored FACILITY", "it faces the other way",
            [](int idx) { return Facility(idx).GetNode().Scale().x < 0; });
DRIVE_VALUE("floors-built", "the open work floors", [] { return CurMode().StageData->NextOpenFloor - 1; });
DRIVE_VALUE("crane-waits", "the crane waits for a tap",
            [] { return RunningStage()->FacilityEnd()->CurState() == InGameFacilityEnd::State::Idle; });

} // namespace Drive

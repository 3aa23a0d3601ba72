// Managers on their facilities, and the popups about them that only an event or a rare order of taps brings up.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "engine/base/Ref.h"
#include "game/managers/placement/AutomationPopups.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/managers/placement/PopupManagerChange.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/FacilityData.h"

namespace Drive {

// FacilityOnStage looks the facility up on the stage that is running, so the line needs a stage to
// be standing first.
DRIVE_COMMAND("placement FACILITY", "opens the choice of its managers",
              [](int facility) { PopupManagerSituate::Open(FacilityOnStage(facility)); });
// The number is captured by value, so the setup callback handed to OpenUI keeps its own copy,
// whenever it is run.
DRIVE_COMMAND("ask-to-move MANAGER", "asks whether to take it from its facility", [](int manager) {
    Screens().OpenUI<PopupManagerChange>(&Screens(), [=](const auto& popup) { popup->SetData(manager); });
});
DRIVE_COMMAND("warn-of-upgrade FACILITY", "says that an upgrade would end its automation", [](int facility) {
    Screens().OpenUI<PopupManagerAutomation>(&Screens(), [=](const auto& popup) { popup->Show(facility, 0, {}); });
});

// Scripts count the seats from 1 and GetManagerIdx counts from 0, hence the minus one: `seated 7
// 2` asks the record of facility 7 for index 1.
DRIVE_VALUE("seated FACILITY SEAT", "the manager on seat 1, 2 or 3; -1 for none", [](int facility, int seat) {
    const Shared<FacilityData> record = Placement::RecordOf(facility);
    // A missing facility fails the line and does not give -1, because -1 already stands for an
    // empty seat.
    if (!record)
        Fail("this stage has no facility {}", facility);
    return record->GetManagerIdx(seat - 1);
});

} // namespace Drive

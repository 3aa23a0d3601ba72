// The stage's camera, its crane, and the screens around its floors.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/screens/BuildingPopups.h"
#include "game/stage/screens/InGameAddSlot.h"
#include "game/stage/screens/InGameFacilityTimeUI.h"
#include "game/stage/screens/InGameProduction.h"
#include "game/stage/screens/PopupBottomFacility.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

namespace Drive {

namespace Upgrades = Kestovan::FacilityUpgradeExtention;

namespace {

// Needs a running stage, since the camera is reached through the current tycoon. Call it afresh,
// as the code here does, and don't keep the reference across a change of stage.
PanAndZoom& StageCamera() {
    return *InGameTycoon::Current()->IngameCamera();
}

// Turns a facility number from a script into a reference. A number that the stage doesn't have
// ends in a failure naming it, so the callers below use the result without a check of their own.
InGameFacilityBase& Facility(int idx) {
    const Ref<InGameFacilityBase> facility = FacilityOnStage(idx);
    if (!facility)
        Fail("this stage has no facility {}", idx);
    return *facility;
}

// GetLimitLevel hands back two levels around the current one through its last two arguments; only
// the upper one is of use here.
int NextGrade(int facility) {
    int last = 0;
    int next = 0;
    Upgrades::GetLimitLevel(Facility(facility).Level, last, next);
    return next;
}

// Returns only once the camera has arrived. The move needs frames to advance, so the loop steps
// the session itself; the next command in a script then finds the camera at rest.
void LookAt(Session& session, int facility) {
    StageCamera().FocusPosition(Facility(facility).Position(), StageCamera().zoomOutSize);
    while (StageCamera().IsFocusing())
        session.Step();
}

/// Such a popup appears when the camera's move ends.
template <class Popup>
void OpenAfterCameraMove() {
    // The camera is sent to the position it already has, at zoomOutSize, because only the end of a
    // move calls OnCameraMoveEnd. The command doesn't wait for that: a script has to let frames
    // pass before it looks for the popup.
    Screens().OpenUI<Popup>(&Screens(), [](const Ref<Popup>& popup) {
        StageCamera().FocusPosition(StageCamera().Position(), StageCamera().zoomOutSize);
        StageCamera().OnFoucusEnd = {popup, [popup] { popup->OnCameraMoveEnd(); }};
    });
}

/// Loads a panel that nothing on the stage loads by itself, and stands it where the facility's manager effects aim.
template <class Panel>
void FloatOver(int facility, std::function<void(Panel&)> fill) {
    // Looked up before the load begins, so a wrong facility number fails in the command itself and
    // not inside the callback.
    const Ref<Node> anchor = Facility(facility).ManagerRootTrans;
    Screens().LoadFloatingUI<Panel>(&Screens(), [anchor, fill](const Ref<Panel>& panel) {
        // The anchor is set first and the content second, so fill works on a panel that already
        // has its place.
        panel->Init(anchor);
        fill(*panel);
    });
}

// Any second word greys the button, not just "grey": only its absence leaves the button enabled.
void FloatPlus(int facility, const std::optional<std::string>& grey) {
    FloatOver<InGameAddSlot>(facility, [facility, grey](InGameAddSlot& button) {
        button.Init(facility);
        button.SetBtnEnable(!grey);
    });
}

void FloatTime(int facility) {
    // Read once, when the command runs. The label keeps this figure if the facility is upgraded
    // later, until the command is given again.
    const float seconds = Facility(facility).GetTotalProductTime();
    FloatOver<InGameFacilityTimeUI>(facility, [seconds](InGameFacilityTimeUI& label) { label.SetTime(seconds); });
}

void FloatFigures(int facility) {
    const InGameFacilityBase& base = Facility(facility);
    // Each entry is a caption, an icon and a finished text, with the value first and the work time
    // second. The texts are made here and copied into the callback, which therefore doesn't touch
    // the facility again.
    std::deque<InGameProduction::Sequence> figures{
        {Tr("str_facility_info_value"), Config::GetCurrencyImg(Config::CurrencyID::Money),
         Kestovan::Utility::CalculateMoneyToString(base.ObjectValue)},
        {Tr("str_placement_time"), FacilityIcon(facility), Placement::SecondsText(base.GetTotalProductTime())},
    };
    FloatOver<InGameProduction>(facility, [figures](InGameProduction& panel) { panel.Show(figures, {}); });
}

} // namespace

DRIVE_COMMAND("look-at FACILITY", "moves the camera there", LookAt);
DRIVE_COMMAND("float-plus FACILITY [grey]", "stands the plus button, which nothing loads, over it", FloatPlus);
DRIVE_COMMAND("float-time FACILITY", "stands the label of its work time, which nothing loads, over it", FloatTime);
DRIVE_COMMAND("float-figures FACILITY", "plays its value and work time over it, in the panel that nothing loads",
              FloatFigures);
// Bound straight to the game's function, so FACILITY and SLOT reach it without the check that
// Facility makes.
DRIVE_COMMAND("announce FACILITY SLOT", "shows the toast of a new slot, or for -1 of a new facility",
              ProjectUtility::CloseActionNotiSequence);
DRIVE_COMMAND("preview-floor", "opens the preview of the next floor", OpenAfterCameraMove<PopupBottomFacility>);
DRIVE_COMMAND("preview-slot", "opens the empty frame of a slot's page", OpenAfterCameraMove<PopupBottomSlot>);
// Unlike the two previews above, this one opens without a camera move.
DRIVE_COMMAND("preview-building", "opens the empty frame of a building's page",
              [] { Screens().OpenUI<PopupBuilding>(); });

DRIVE_VALUE("facility-level FACILITY", "its level", [](int idx) { return Facility(idx).Level; });
DRIVE_VALUE("facility-value FACILITY", "the value of one production; for the exit, a full load",
            [](int idx) { return Facility(idx).ObjectValue; });
// The price stands in the row of the current level, not of the one being bought: at level 10 this
// reads row 10 for the step to 11.
DRIVE_VALUE("upgrade-price FACILITY", "the price of its next level, without discounts",
            [](int idx) { return Upgrades::GetUpgradeData(idx, Facility(idx).Level)->UpgradePrice; });
DRIVE_VALUE("next-grade FACILITY", "the next level at which its value leaps", NextGrade);
// Takes the number directly, without going through Facility.
DRIVE_VALUE("max-level FACILITY", "its highest level", Upgrades::GetMaxLevel);
DRIVE_VALUE("second-slot-needs FACILITY", "the sum of manager levels that opens it",
            [](int idx) { return Facility(idx).StageRow()->slot_condition_level1; });
DRIVE_VALUE("next-floor-needs", "the level that it asks of another facility",
            [] { return NextFloor::Row()->build_condition_level; });
DRIVE_VALUE("next-floor-cost", "its price", [] { return NextFloor::Row()->build_cost; });
// Mirroring is a negative horizontal scale, so a scale of -1 gives true and 1 gives false.
DRIVE_VALUE("mirrored FACILITY", "it faces the other way",
            [](int idx) { return Facility(idx).GetNode().Scale().x < 0; });
// NextOpenFloor is the floor still to be opened, hence the one less: when it is 4, three floors
// are built.
DRIVE_VALUE("floors-built", "the open work floors", [] { return CurMode().StageData->NextOpenFloor - 1; });
DRIVE_VALUE("crane-waits", "the crane waits for a tap",
            [] { return RunningStage()->FacilityEnd()->CurState() == InGameFacilityEnd::State::Idle; });

} // namespace Drive

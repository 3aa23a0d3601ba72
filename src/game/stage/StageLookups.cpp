/*
 * Answers questions about the stage being played and the kinds of facility, and leads the player
 * to a point of it. The lookups of live objects go through RunningStage and hand on its empty
 * result, so callers must check what they get. Icons and names come from the tables instead and
 * work without a stage, except that the roulette index is answered before any table is asked.
 */
#include "game/stage/StageLookups.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/screens/InGameFocusArrow.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

using Kestovan::Tables;

Ref<InGameStage> RunningStage() {
    const Ref<InGameTycoon> mode = InGameTycoon::Current();
    return mode ? mode->curInGameStage : nullptr;
}

Ref<InGameFacilityBase> FacilityOnStage(int facilityIdx) {
    const Ref<InGameStage> stage = RunningStage();
    return stage ? stage->GetFacilityByIdx(facilityIdx) : nullptr;
}

// Needs a stage record, though not a loaded stage.
Maybe<const Kestovan::FacilityStageData> NextFloor::Row() {
    const StageData& stage = *CurMode().StageData;
    if (stage.IsMaxFloor())
        return nullptr;
    return Tables::GetTable<Kestovan::FacilityStage>()->GetData(stage.StageIdx, stage.NextOpenFloor);
}

Ref<InGameFacility> NextFloor::Facility() {
    const auto row = Row();
    const Ref<InGameStage> stage = RunningStage();
    // Floors count from 1 in the table and from 0 in GetFacility, so floor 1 is facility 0.
    return row && stage ? stage->GetFacility(row->facility_floor - 1) : nullptr;
}

// Has to accept the same indices as FacilityIcon, so a special case added to one belongs in the
// other too.
bool HasFacilityIcon(int facilityIdx) {
    return facilityIdx == Config::RouletteIdx || Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
}

Sprite FacilityIcon(int facilityIdx) {
    // The fair's coin machine is no kind of facility in the tables, and has a drawing of its own.
    if (facilityIdx == Config::RouletteIdx)
        return Config::GetDynamicImg("FacilityRoulette");
    const auto row = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    return row ? Config::GetDynamicImg(row->resource_facility_icon) : Sprite();
}

std::string FacilityName(int facilityIdx) {
    if (facilityIdx == Config::RouletteIdx)
        return Tr("str_facility_coin_machine");
    const auto row = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    return row ? Tr(row->name) : "";
}

// Needs a current InGameTycoon, since its camera is used at once.
void LeadPlayerTo(Vec2 worldPos) {
    const Ref<InGameTycoon> mode = InGameTycoon::Current();
    mode->IngameCamera()->FocusPosition(worldPos, mode->IngameCamera()->zoomOutSize);
    // The point is captured by value, because the arrow may be handed over after this call has
    // returned.
    const auto point = [worldPos](const Ref<InGameFocusArrow>& arrow) {
        arrow->Show();
        arrow->SetPosition(worldPos);
    };
    Screens().LoadFloatingUI<InGameFocusArrow>(mode, point, true);
}

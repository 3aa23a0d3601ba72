/*
 * Builds a stage's scene from the tables and the player's progress, and opens further floors in
 * it. `Init` starts the loading of the facilities; `SetUpFacility` fits each instance to its floor
 * as it arrives, and the last one leads to `FinishInit`, which places the exit and reports
 * completion. `OpenFacility` later reveals a floor that was loaded hidden, and moves the exit, the
 * empty floor and the camera's bound along. Work floors count from 1 and `order` from 0, so order
 * 2 is floor 3. How far the stage is open is read from `Progress()`, not kept here.
 */
#include "game/stage/InGameStage.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/effects/BuildEffects.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEmpty.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

#include <numeric>

REGISTER_COMPONENT(InGameStage)

using Config::FacilityType;
using Kestovan::FacilityStageData;
using Kestovan::Tables;

namespace {

/// The start and the exit.
constexpr int EndFacilities = 2;

const StageData& Progress() {
    return *CurMode().StageData;
}

/// Walkers cross each floor the other way from the one above.
Vec2 ScaleOfFloor(int floor) {
    return {floor % 2 == 0 ? -1.0f : 1.0f, 1};
}

} // namespace

InGameStage::SlotPaths::SlotPaths() {
    BIND_FIELDS(paths);
}

InGameStage::InGameStage() {
    BIND_FIELDS(bg, MainPath, SlotPathList, RailsList, FacilityEndTransList, FacilityEmptyTransList, FacilitiesRoots,
                facilitiesRoot, LastFacilityTrans, LastFacilitySlotTrans, LastFacilityDistance, EmptyTrans,
                facilityEmpty, cameraMinYUnits, cameraMinYPadding);
}

void InGameStage::Check() const {
    const int floors = Count(SlotPathList);
    // The list of ends has one entry more than there are work floors, because entry 0 is the end
    // of the start; floor 1 ends at entry 1.
    if (Count(RailsList) != floors || Count(FacilityEndTransList) != floors + 1 ||
        Count(FacilitiesRoots) != floors + EndFacilities)
        throw ContentError("each work floor needs slot paths, rails, an end and a root");
    if (std::ranges::any_of(cameraMinYUnits, [](float units) { return units > 0; }))
        throw ContentError("a stage grows downward, so no cameraMinYUnits is above 0");

    // Walkers only ever compare vertices, so one that is out of order would send them the wrong way.
    for (int order = 0; order < floors; ++order) {
        // If the ends around a floor are nearest to vertices 4 and 12, its slots must branch off
        // at 5 to 11. Two slots may share a vertex, but a later one may not lie before an earlier
        // one.
        int earliest = MainPath->GetRatioByIdx(GetEndPos(order)) + 1;
        for (const Ref<InGamePath>& path : SlotPathList[order].paths) {
            const int entry = MainPath->GetRatioByIdx(path->GetPathFirst());
            if (entry < earliest || entry >= MainPath->GetRatioByIdx(GetEndPos(order + 1)))
                throw ContentError("a floor's slots must lie in order, between its end and that of the floor above");
            earliest = entry;
        }
    }
}

void InGameStage::Init(const Callback<>& completion) {
    // A stage without a path sets nothing up, and `completion` is not called.
    if (!MainPath)
        return;
    // The first floor's rails stay as the scene has them until its facility arrives and sets them.
    for (int order = 1; order < Count(RailsList); ++order)
        ShowRails(order, false);
    LoadFacilities(completion);
    PlaceEmptyFloor();
    ExtendCameraTo(Progress().NextOpenFloor - 1);
    LoadDecoration();
}

void InGameStage::LoadFacilities(const Callback<>& completion) {
    const auto rows =
        Tables::GetTable<Kestovan::FacilityStage>()->Where(&FacilityStageData::stage, Progress().StageIdx);
    // Filled with nulls up front, so that lookups during loading find an empty place rather than a
    // wrong size.
    facilities.assign(std::max(Count(rows) - EndFacilities, 0), nullptr);
    for (int position = 0; position < Count(rows); ++position) {
        const FacilityStageData* const row = rows[position];
        const auto basic = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(row->facility_idx);
        if (!basic)
            continue;

        const int type = basic->facility_type;
        Ref<Node> parent;
        // The exit always takes the last root, however many rows the stage has. The others take
        // the root at their row's position, so the order of the rows must match that of
        // `FacilitiesRoots`.
        if (type == FacilityType::Exit)
            parent = FacilitiesRoots.back();
        else if (type == FacilityType::Enter || type == FacilityType::Manufacture)
            parent = FacilitiesRoots.at(position);

        // Counted before the load is requested, so the callback that brings the count to 0 is the
        // last one outstanding.
        ++loadsLeft;
        Assets::Instantiate(basic->resource_facility_prefab, parent, WhileActive(),
                            [=, this](const Ref<Node>& instance) {
                                SetUpFacility(*row, type, instance);
                                if (--loadsLeft == 0)
                                    FinishInit(completion);
                            });
    }
}

void InGameStage::SetUpFacility(const FacilityStageData& row, int facilityType, const Ref<Node>& instance) {
    const int floor = row.facility_floor;
    if (facilityType == FacilityType::Enter) {
        facilityStart = instance->GetComponent<InGameFacilityStart>();
        facilityStart->Init(row.facility_idx, floor);
        // Stored as a vertex index, since walkers compare vertices and not positions.
        facilityStart->SetPathEndIdx(MainPath->GetRatioByIdx(GetEndPos(0)));
    } else if (facilityType == FacilityType::Exit) {
        facilityEnd = instance->GetComponent<InGameFacilityEnd>();
        facilityEnd->Init(row.facility_idx, floor);
        // The roulette comes with the exit's instance and may be absent, so later uses check it.
        facilityRoulette = facilityEnd->EventRoulette;
    } else if (facilityType == FacilityType::Manufacture) {
        const int order = floor - 1;
        const Ref<InGameFacility> facility = facilities.at(order) = instance->GetComponent<InGameFacility>();
        facility->Init(row.facility_idx, floor);
        // Floor 1 takes slot paths 0 but end 1, as end 0 belongs to the start.
        facility->Set(MainPath, SlotPathList.at(order).paths, FacilityEndTransList.at(floor));
        // With `NextOpenFloor` at 3, floors 1 and 2 are shown. The others are set up all the same
        // but hidden, so `OpenFacility` has nothing to load.
        const bool isBuilt = floor < Progress().NextOpenFloor;
        instance->SetActive(isBuilt);
        ShowRails(order, isBuilt);
        instance->SetScale(ScaleOfFloor(floor));
    }
}

void InGameStage::FinishInit(const Callback<>& completion) {
    // Has to wait for all loads, as it uses `facilityEnd` and the camera below uses
    // `facilityStart`. With no floor built yet this is floor 0, and the exit hangs under the
    // start.
    HangExitUnder(Progress().NextOpenFloor - 1);
    if (facilityRoulette && GameRoot::Instance().CurGameType() == GameType::Event) {
        facilityRoulette->Init();
        facilityRoulette->UpdatePos();
    }
    PanAndZoom& camera = *InGameTycoon::Current()->ingameCamera;
    camera.FocusPosition(facilityStart->Position(), camera.zoomOutSize);
    GameRoot::Instance().InGameSystem->InitPopups();
    facilityEmpty->Init();
    completion();
}

void InGameStage::LoadDecoration() {
    // Generic because city and event rows are different types that share these two columns.
    const auto decorate = [this](const auto& row) {
        if (!row)
            return;
        bg->color = Config::GetImageColor(row->stage_bg_color);
        Assets::Instantiate(row->stage_deco, facilitiesRoot, this,
                            [](const Ref<Node>& deco) { deco->SetAsFirstSibling(); });
    };

    const GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() != GameType::Event)
        decorate(Tables::GetTable<Kestovan::CityList>()->GetData(CurMode().CityIdx));
    else if (root.EventSystem->CurOpenedEventIdx.Get() >= 1)
        decorate(Tables::GetTable<Kestovan::EventStage>()->GetData(root.EventSystem->CurOpendStage));
}

void InGameStage::OpenFacility(int order) {
    const Ref<InGameFacility> facility = GetFacility(order);
    if (!facility)
        return;
    // The empty floor and the exit's decoration follow `Progress()` and not `order`, so the record
    // must already count this floor as open; otherwise the empty floor would stay on top of it.
    ShowRails(order, true);
    facility->SetActive(true);
    facility->SetOpen(true);
    ExtendCameraTo(order + 1);
    Effects().Play<FacilityOpenEffect>(facility->Position());
    HangExitUnder(order + 1);
    if (facilityRoulette)
        facilityRoulette->UpdatePos();
    PlaceEmptyFloor();
}

void InGameStage::ShowRails(int order, bool value) const {
    for (const Ref<Node>& rail : RailsList.at(order).objs)
        rail->SetActive(value);
}

void InGameStage::HangExitUnder(int floor) const {
    const Vec2 end = GetEndPos(floor);
    LastFacilitySlotTrans->SetPosition(end);
    // `LastFacilityDistance.y` is a distance downward, hence the minus: an end at (3, -10) and a
    // distance of (1, 4) put the exit at (4, -14).
    LastFacilityTrans->SetPosition({end.x + LastFacilityDistance.x, end.y - LastFacilityDistance.y});
    facilityEnd->GetNode().SetScale(ScaleOfFloor(floor));
    // Comes after the move and the mirroring, so that it works from the final place.
    facilityEnd->UpdatePos();
    facilityEnd->SetDecoActive(Progress().IsMaxFloor());
}

void InGameStage::PlaceEmptyFloor() const {
    // The order of the floor to open next: `NextOpenFloor` 3 takes entry 2. Without such a floor
    // or a place for it, both the node and its interface are hidden.
    const int order = Progress().NextOpenFloor - 1;
    if (Progress().IsMaxFloor() || order >= Count(FacilityEmptyTransList)) {
        EmptyTrans->SetActive(false);
        facilityEmpty->UIActive(false);
        return;
    }
    EmptyTrans->SetActive(true);
    EmptyTrans->SetPosition(FacilityEmptyTransList.at(order)->Position());
    facilityEmpty->UpdatePos();
}

void InGameStage::ExtendCameraTo(int floor) const {
    InGameTycoon::Current()->SetCameraBoundMinY(cameraMinYPadding + GetSumCameraMinY(floor));
}

Ref<InGameFacilityBase> InGameStage::GetFacilityByIdx(int idx) const {
    // Until both the start and the exit have arrived, no facility is found, not even one that is
    // loaded.
    if (!facilityStart || !facilityEnd)
        return nullptr;
    if (idx == facilityStart->FacilityIndex)
        return facilityStart;
    if (idx == facilityEnd->FacilityIndex)
        return facilityEnd;
    if (idx == Config::RouletteIdx)
        return facilityRoulette;
    // Places still loading are null and skipped. Hidden floors are found too, so a result does not
    // mean that the floor is open.
    for (const Ref<InGameFacility>& facility : facilities)
        if (facility && facility->FacilityIndex == idx)
            return facility;
    return nullptr;
}

Ref<InGameFacility> InGameStage::GetFacility(int order) const {
    return order >= 0 && order < Count(facilities) ? facilities[order] : nullptr;
}

Vec2 InGameStage::GetEndPos(int floor) const {
    return floor < Count(FacilityEndTransList) ? FacilityEndTransList.at(floor)->Position() : Vec2{};
}

float InGameStage::GetSumCameraMinY(int floor) const {
    // Floor 0 has an entry of its own, so `floor + 1` entries are summed: with -2, -5, -5, floor 1
    // gives -7. Floors past the list give the full -12, and floor -1 gives 0.
    const int floors = std::clamp(floor + 1, 0, Count(cameraMinYUnits));
    return std::accumulate(cameraMinYUnits.begin(), cameraMinYUnits.begin() + floors, 0.0f);
}

/*
 * Runs the island scene around its sectors, monuments, citizens and supply ship. `OnCreate`
 * publishes the island to `OutGameSystem`, through which an opened sector later calls back into
 * `UpdateSector`. `Init` binds the monuments to their models and fills the citizen pool, and
 * `Clear` takes the citizens back. `UpdateSector` turns the run of open sectors into
 * `endPointIdx`, which is handed both to the citizens already walking and to those sent out later.
 */
#include "game/island/scene/OutGameIsland.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameCitizen.h"
#include "game/island/scene/OutGameSector.h"
#include "game/island/screens/PopupRice.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(OutGameIsland)

namespace {

constexpr int CitizenPoolSize = 20;
constexpr float SecondsBetweenCitizens = 4;
/// Where a citizen waits for its first step.
constexpr Vec2 OutOfSight{1000, 0};
constexpr float CameraSettleSeconds = 1;
constexpr float CruiseTweenTime = 4;
constexpr float CruiseStaySeconds = 2;

OutGameSystem& System() {
    return *GameRoot::Instance().OutGameSystem;
}

bool IsSupplyLineOpen() {
    const int stage = MainData().StageData->StageIdx;
    const int firstStage = DefineValue("island_supply_open");
    return stage > firstStage || (stage == firstStage && !MainData().StageClearFlag.Get());
}

} // namespace

void OutGameIsland::OnCreate() {
    System().island = this;
    for (const auto& sector : sectorList)
        sector->SetActive(true);
    // A change during play passes `hideForce` as false, so a ship switched off plays its
    // departure; `Init` passes true and hides it at once.
    System().supplyOn.Subscribe(this, [this](bool on) { ToggleCruise(on, false); });
    cruiseBox->GetComponent<ClickCallback>()->OnCallback.Subscribe(this, [this](Vec2) { OnClickCruise(); });
}

void OutGameIsland::Init() {
    // The spawn loop tests this flag before its first citizen, so it has to be set before the loop
    // is started.
    spawnCitizen = true;
    citizenPool.Init(citizen, citizenHolder, CitizenPoolSize);

    // A place without a model is left out, because its `Init` reads the model straight away.
    for (const auto& monument : monumentList)
        if (const auto model = Monuments().GetMonumentModel(monument->id))
            monument->Init(model);
    eventSector->Init();
    // Comes before the spawning, since `SendOut` gives each new citizen the `endPointIdx` worked
    // out here.
    UpdateSector();
    if (MainData().MonumentDic.Contains(MonumentModel::FirstMonumentID))
        StartCoSpawnCitizen();
    ToggleCruise(System().supplyOn.Get(), true);

    // The house must be in `monumentList`, as the result of the lookup is used without a test.
    camera->SetPosition(GetMonument(MonumentModel::ceoHouseID)->Position());
    After(CameraSettleSeconds, [this] { camera->AllowMove = true; });
}

void OutGameIsland::Clear() {
    // The spawn loop reads this when its wait ends, so it can outlive this call by up to
    // `SecondsBetweenCitizens`.
    spawnCitizen = false;
    // The list is emptied before the first walker goes back, so the loop runs over its own copy.
    for (const auto& walker : std::exchange(activeCitizenList, {}))
        citizenPool.Return(walker);
    citizenPool.Clear();
}

void OutGameIsland::UpdateSector() {
    for (const auto& sector : sectorList)
        sector->Init();

    // Only the unbroken run from the start counts: open, open, closed, open gives `firstClosed` 2
    // and `lastOpen` 1. With all of four open the search ends at 4 and `lastOpen` is 3. With none
    // open it is -1, and `endPointIdx` keeps its former value.
    const auto firstClosed = std::ranges::find_if(sectorList, [](const auto& sector) { return !sector->available; });
    const int lastOpen = static_cast<int>(firstClosed - sectorList.begin()) - 1;
    if (lastOpen >= 0 && lastOpen < Count(endSectorPoints))
        endPointIdx = mainPath->GetRatioByIdx(endSectorPoints[lastOpen]->Position());
    for (const auto& walker : activeCitizenList)
        walker->UpdateEndIdx(endPointIdx);

    towerObj->SetActive(MainData().IslandOpenedSector.contains(DefineValue("lumpet_tower_open_sector")));
    TowerInit();
}

void OutGameIsland::MonumentOn(int idx) const {
    if (const auto monument = GetMonument(idx))
        monument->Refresh(true);
}

Ref<OutGameMonument> OutGameIsland::GetMonument(int idx) const {
    const auto found = std::ranges::find(monumentList, idx, &OutGameMonument::id);
    return found == monumentList.end() ? nullptr : *found;
}

Ref<OutGameSector> OutGameIsland::GetSector(int idx) const {
    const auto found = std::ranges::find(sectorList, idx, &OutGameSector::idx);
    return found == sectorList.end() ? nullptr : *found;
}

Ref<Node> OutGameIsland::GetTowerObject() const {
    return &towerObj->GetNode();
}

void OutGameIsland::TowerInit() const {
    towerObj->Init();
}

void OutGameIsland::StartCoSpawnCitizen() {
    StartRoutine(coSpawnCitizen());
}

// The first citizen leaves at once and the next ones 4 seconds apart, so a single stream asks for
// its 21st, one more than `CitizenPoolSize`, after 80 seconds.
Routine OutGameIsland::coSpawnCitizen() {
    while (spawnCitizen) {
        citizenPool.Get([this](const Ref<OutGameCitizen>& walker) { SendOut(walker); });
        co_await Wait::Seconds(SecondsBetweenCitizens);
    }
}

void OutGameIsland::SendOut(const Ref<OutGameCitizen>& walker) {
    // A reused walker would otherwise still stand where its last walk ended.
    walker->SetPosition(OutOfSight);
    walker->Init(mainPath, endPointIdx, [this, walker] {
        // It leaves the list before it goes back to the pool, so that `UpdateSector` and `Clear`
        // no longer reach it.
        std::erase(activeCitizenList, walker);
        citizenPool.Return(walker);
    });
    activeCitizenList.push_back(walker);
}

void OutGameIsland::CruiseTween() {
    tutoCruise->SetActive(true);
    tutoCruise->SetPosition(cruiseInitPos->Position());
    // Takes 10 seconds in all: 4 to sail in, 2 to stay and 4 to sail on. The tutorial work and the
    // citizens start on arrival, at 4 seconds, and the first monument's model must exist by then.
    Tween::Start(this)
        .Append(Tweens::Move(tutoCruise, cruiseTargetPos->Position(), CruiseTweenTime))
        .Call([this] {
            Monuments().GetMonumentModel(MonumentModel::FirstMonumentID)->SetTutorialWorkStart();
            StartCoSpawnCitizen();
        })
        .Delay(CruiseStaySeconds)
        .Append(Tweens::Move(tutoCruise, cruiseTargetEndPos->Position(), CruiseTweenTime))
        .Call([this] { TutoCruiseHide(); });
}

void OutGameIsland::ToggleCruise(bool on, bool hideForce) const {
    if (!IsSupplyLineOpen()) {
        cruise->SetActive(false);
        return;
    }
    if (on) {
        cruise->SetActive(true);
        cruise->Play("Show");
    } else if (hideForce) {
        cruise->SetActive(false);
    } else {
        cruise->Play("Hide");
    }
    // Follows `on` at once, so a ship that is still playing "Hide" no longer takes taps.
    cruiseBox->SetEnabled(on);
    InitCruiseText();
}

void OutGameIsland::InitCruiseText() const {
    cruiseRiceAmount->SetText(Kestovan::Utility::CalculateMoneyToString(ProjectUtility::GetSupplyReward()));
}

void OutGameIsland::OnClickCruise() const {
    if (System().supplyOn.Get())
        Screens().OpenUI<PopupRice>();
}

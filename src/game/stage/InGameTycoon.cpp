/*
 * Runs a stage's walkers from their entry to their pay-out, and keeps the counts and the speed
 * factor that go with them. `Load` requests the floors and fills the walker pool side by side; the
 * saved walkers follow once the floors stand, and the stage is ready when both strands are done.
 * New and restored walkers alike pass through `Enlist`, which ties their delivery to the purse and
 * their end to the pool. What is still loading hangs on the `loaded` lifetime, which `UnLoad`
 * renews to cut it off.
 */
#include "game/stage/InGameTycoon.h"

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/screens/PageNavigator.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/stage/walkers/InGameRich.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/ui/hud/HUDLeft.h"
#include "game/ui/hud/HudRight.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(InGameTycoon)

using Kestovan::Tables;

namespace {

constexpr int SmallestPool = 30;
constexpr int FirstStage = 1;
constexpr int StartFloor = 0;
constexpr int WholeStage = -1;
/// Where a walker waits for its first step.
constexpr Vec2 OffStage{100, 100};

template <class Bar>
void OpenAndInit(const Owner& owner) {
    Screens().OpenUI<Bar>(owner, [](const Ref<Bar>& bar) { bar->Init(); });
}

/// An instance goes at the end of the frame, and must earn nothing until then.
void StopAndRelease(Node& instance) {
    instance.SetActive(false);
    Assets::Release(&instance);
}

} // namespace

Ref<InGameTycoon> InGameTycoon::Current() {
    return GameRoot::Instance().InGameSystem->GetInGame<InGameTycoon>();
}

void InGameTycoon::Load() {
    records = UserData().CurMode;
    LoadUI();
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();

    const auto stage = Tables::GetTable<Kestovan::StageSet>()->GetData(records->StageData->StageIdx);
    Assets::Instantiate<InGameStage>(stage->scene_path, nullptr, loaded, [this](const Ref<InGameStage>& content) {
        curInGameStage = content;
        // If the stage fails to load, `RestoreLumpets` never runs, `restored` stays false and
        // `CreateProduct` sends nobody.
        if (content)
            content->Init({loaded, [this] { RestoreLumpets(); }});
    });

    // Serves for a buff that comes and for one that goes, since the speed is worked out afresh
    // from the total and not adjusted by a step.
    const auto onBuffChange = [this](const auto& buff) {
        if (buff->BuffType == BuffSystem::BuffType::ProductSpeed)
            CalculateGameSpeed();
    };
    GameRoot::Instance().BuffSystem->BuffList.OnAdd.Subscribe(loaded, onBuffChange);
    GameRoot::Instance().BuffSystem->BuffList.OnRemove.Subscribe(loaded, onBuffChange);
    // Covers the buffs that were active before the subscriptions were made.
    CalculateGameSpeed();
    RefreshMaxLumpetCnt();

    const int saved = Count(records->InGameLumpetDatas);
    // A provisional count, shown until `FinishRestore` puts in the number of walkers really on the
    // stage.
    CurLumpetCnt.Set(saved);
    // With 12 saved walkers the pool is filled with 30, with 45 saved it is filled with 45, so a
    // restore does not outrun the first fill.
    objectPool.Init(ProductRef, ProductRoot, std::max(SmallestPool, saved), [this] { init = true; });
}

void InGameTycoon::LoadUI() {
    Screens().OpenUI<HUD>();
    if (records->StageData->StageIdx != FirstStage)
        Screens().OpenUI<HUDBottom>();
    OpenAndInit<HUDQuest>(loaded);
    OpenAndInit<HUDLeft>(loaded);
    OpenAndInit<HudRight>(loaded);
    Screens().OpenUI<PageNavigator>();
}

void InGameTycoon::UnLoad() {
    // Comes first, so that nothing still loading for the old stage can arrive while it is being
    // taken down.
    loaded.Renew();
    restored = false;
    InGameMode::UnLoad();
    // The list is emptied before the loop, so whatever switching off a walker sets going cannot
    // change the list being walked.
    for (const Ref<InGameLumpet>& unit : std::exchange(activeObjs, {}))
        StopAndRelease(unit->GetNode());
    if (curInGameStage)
        StopAndRelease(curInGameStage->GetNode());
    objectPool.Clear();
    ProductRoot->SetActive(false);
}

void InGameTycoon::RestoreLumpets() {
    const std::vector<InGameLumpetData> snapshots = records->InGameLumpetDatas;
    // With no snapshots there is no last walker to finish the restore, so it is finished here.
    if (snapshots.empty())
        FinishRestore();
    // The callback may run after this method has returned, so it holds its own copy of the
    // snapshot, and whether it is the last is settled now. Of three snapshots, the third one's
    // callback ends the restore.
    for (const InGameLumpetData& snapshot : snapshots)
        objectPool.Get([this, snapshot, isLast = &snapshot == &snapshots.back()](const Ref<InGameLumpet>& unit) {
            Enlist(unit);
            unit->Load(snapshot);
            if (isLast)
                FinishRestore();
        });
}

void InGameTycoon::FinishRestore() {
    restored = true;
    CurLumpetCnt.Set(Count(activeObjs));
}

void InGameTycoon::CreateProduct(int lumpetIdx) {
    // `restored` also vouches for `curInGameStage`, which is used below, since a restore starts
    // only from a loaded stage. With a maximum of 8, a request at a count of 7 is met and one at 8
    // is refused.
    if (!restored || CurLumpetCnt.Get() >= MaxLumpetCnt.Get())
        return;
    objectPool.Get([this, lumpetIdx](const Ref<InGameLumpet>& unit) {
        Enlist(unit);
        CurLumpetCnt.Set(Count(activeObjs));
        unit->Init(curInGameStage, lumpetIdx);
    });
}

void InGameTycoon::Enlist(const Ref<InGameLumpet>& unit) {
    unit->SetPosition(OffStage);
    activeObjs.push_back(unit);
    unit->OnEndSub = [this, unit] { Deliver(*unit); };
    // The callback holds its own reference to the walker, so erasing the entry in the list does
    // not take away the value being searched for. The new count makes room for the next
    // `CreateProduct`.
    unit->OnEnd += [this, unit] {
        objectPool.Return(unit);
        std::erase(activeObjs, unit);
        CurLumpetCnt.Set(Count(activeObjs));
    };
}

void InGameTycoon::Deliver(InGameLumpet& unit) const {
    // Takes the value out of the walker as it is paid, so a second call for the same trip would
    // pay nothing.
    const BigInt takings = std::exchange(unit.Value, 0);
    UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::StoreMoney, takings);
    curInGameStage->facilityEnd->ShowGetMoney(Kestovan::Utility::CalculateMoneyToString(takings));
    curInGameStage->facilityEnd->UpdateLumpetCashImg();
}

void InGameTycoon::RefreshMaxLumpetCnt() {
    // The limit comes from the level of the facility on floor 0. If its row, its record or the
    // data for its level is missing, the previous limit stands.
    const auto row = Tables::GetTable<Kestovan::FacilityStage>()->GetData(records->StageData->StageIdx, StartFloor);
    const auto record = row ? records->StageData->GetFacility(row->facility_idx) : nullptr;
    if (!record)
        return;
    if (const auto level =
            Kestovan::FacilityUpgradeExtention::GetUpgradeData(row->facility_idx, record->LevelProperty.Get()))
        MaxLumpetCnt.Set(level->ObjectValue.ToInt());
}

void InGameTycoon::CalculateGameSpeed() {
    const float speedUp =
        GameRoot::Instance().BuffSystem->GetValueByBuffType(BuffSystem::BuffType::ProductSpeed, WholeStage, false);
    // A bonus of 0.5 gives 1 / 1.5, about 0.67, so a production of 3 seconds takes 2. Without a
    // bonus the factor is 1.
    GameSpeedMultiValue.Set(1 / (1 + speedUp));
}

bool InGameTycoon::GetLumpetSaveDatas() {
    // When another set has become the current one, these walkers do not belong to it, and the
    // snapshots are left as they are.
    if (!IsReady() || records != UserData().CurMode)
        return false;
    records->InGameLumpetDatas.clear();
    for (const Ref<InGameLumpet>& unit : activeObjs)
        records->InGameLumpetDatas.push_back(unit->Save());
    return true;
}

void InGameTycoon::CallOzrik() {
    Assets::Instantiate<InGameRich>(ProductRichRef, ProductRoot, loaded, [this](const Ref<InGameRich>& visitor) {
        if (!visitor)
            return;
        // Set before `Init`, so that it is in place however soon the visit ends.
        visitor->OnEnd = [this, visitor] {
            std::erase(activeOzrikObjs, visitor);
            Assets::Release(&visitor->GetNode());
        };
        // Visitors have a list of their own: they take no place under `MaxLumpetCnt` and are not
        // among the snapshots.
        activeOzrikObjs.push_back(visitor);
        visitor->Init();
    });
}

void InGameTycoon::OpenFirstFacility() {
    for (const Ref<InGameLumpet>& unit : activeObjs)
        unit->OpenFirstFacility();
}

std::vector<Ref<InGameLumpet>> InGameTycoon::NearRangeObjectCheck(Vec2 position, float range) const {
    std::vector<Ref<InGameLumpet>> near;
    // A walker scaled to zero is hidden and passed over. The distance stays squared, so a reach of
    // 3 units is asked for as 9, and a walker exactly 3 units away is left out.
    for (const Ref<InGameLumpet>& unit : activeObjs)
        if (unit->GetNode().Scale() != Vec2{} && (unit->DistanceRoot() - position).SquaredLength() < range)
            near.push_back(unit);
    return near;
}

Ref<InGameLumpet> InGameTycoon::GetActiveProduct(int index) const {
    // An index below zero or past the last walker gives nothing. A walker's index shifts down when
    // an older one leaves.
    return index >= 0 && index < Count(activeObjs) ? activeObjs[index] : nullptr;
}

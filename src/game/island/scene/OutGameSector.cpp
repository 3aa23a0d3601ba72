/*
 * Keeps a sector's clouds, button and unlock condition in step with `IslandOpenedSector`. `Init`
 * reads the record, tests or watches the condition and shows the button, and it runs again when a
 * watch reports success. A tap leads from `OnClickUnlock` through the history check to
 * `coHideCloud` and on to `Activate`, which records the opening and refreshes the sector, its
 * monuments and the island.
 */
#include "game/island/scene/OutGameSector.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/screens/OutGameSectorButton.h"
#include "game/quests/HistoryUnlock.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HudOutGameBottom.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/MonumentData.h"

REGISTER_COMPONENT(OutGameEventSector)
REGISTER_COMPONENT(OutGameSector)

namespace {

using Kestovan::Tables;

constexpr float ShakeStrength = 0.3f;
constexpr float ShakeSeconds = 2;
constexpr float FadeSeconds = 3;

/// By the records, since a new one is added before its model knows that it is built.
int CountCityMonuments() {
    // Records without a model, or of another type than `Basic`, are not counted: five records with
    // one such among them give 4.
    return static_cast<int>(std::ranges::count_if(MainData().MonumentDic, [](const auto& entry) {
        const auto model = Monuments().GetMonumentModel(entry.first);
        return model && model->monumentType == MonumentType::Basic;
    }));
}

void OfferCollectAll() {
    if (const auto bar = Screens().GetUI<HudOutGameBottom>())
        bar->CheckAvailableGetMonumentRewardAll(Monuments().GettableReward.Get());
}

} // namespace

Routine OutGameFog::coHideCloud() {
    PlaySound("unlock");
    for (const Ref<Node>& cloud : fog->Children())
        Tween::Start(this)
            .Append(Tweens::Shake(cloud, ShakeStrength, ShakeSeconds))
            .Join(Tweens::Fade(cloud, 0, FadeSeconds));
    // Counts the shake alone, so `Activate` runs after 2 seconds, while the 3-second fade is still
    // under way.
    co_await Wait::Seconds(ShakeSeconds);
    Activate();
}

void OutGameEventSector::Init() {
    // The islet follows a content gate instead of the opened sectors, so it has no button or
    // condition of its own.
    available = ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::event_open);
    fog->SetActive(!available);
}

void OutGameSector::Init() {
    available = MainData().IslandOpenedSector.contains(idx);
    sectorData = Tables::GetTable<Kestovan::IslandSector>()->GetData(idx);
    // Needs `available` and `sectorData` from above, and must settle `condition` before
    // `ShowButton` derives the lock from it.
    InitChecker();
    fog->SetActive(!available);
    if (!available && sectorData)
        ShowButton();
}

void OutGameSector::ShowButton() {
    if (floatingUI) {
        // Sector 3, for instance, stays locked until its own condition is met and sector 2 is
        // recorded as open.
        const bool isLock = !condition || !MainData().IslandOpenedSector.contains(idx - 1);
        floatingUI->Init(&GetNode(), *sectorData, isLock, {this, [this] { OnClickUnlock(); }});
    } else if (!std::exchange(isButtonRequested, true)) {
        // Once loaded, the button goes through `ShowButton` again and takes the branch above, so
        // it shows the state at its arrival and not that at the request.
        Screens().LoadFloatingUI<OutGameSectorButton>(this, [this](const Ref<OutGameSectorButton>& button) {
            floatingUI = button;
            ShowButton();
        });
    }
}

void OutGameSector::InitChecker() {
    // Drops the watch of an earlier `Init`, so that repeated calls leave one at most and an open
    // sector none.
    disposable.Renew();
    if (!sectorData || available)
        return;

    // An unlock type outside these cases, or a target monument without a model, sets no watch and
    // leaves `condition` as it was.
    switch (static_cast<SectorUnlockType>(sectorData->unlock_type)) {
    case SectorUnlockType::MonumentLevelSum: CheckObservable(Monuments().levelSum); break;
    case SectorUnlockType::MonumentCount: CheckMonumentCount(); break;
    case SectorUnlockType::MonumentTargetLevel:
        if (const auto model = Monuments().GetMonumentModel(sectorData->unlock_type_id))
            CheckObservable(model->level);
        break;
    }
}

void OutGameSector::CheckObservable(const Reactive<int>& value) {
    // Once met, the condition stays met even if the value falls again. With a threshold of 10, a
    // value of 10 passes here, while 9 sets a watch that fires on the change to 10 or more.
    condition = condition || value.Get() >= sectorData->unlock_type_value;
    if (condition)
        return;
    value.OnChange(disposable, [this](int current) {
        if (current >= sectorData->unlock_type_value)
            OnConditionMet();
    });
}

void OutGameSector::CheckMonumentCount() {
    condition = condition || CountCityMonuments() >= sectorData->unlock_type_value;
    if (condition)
        return;
    MainData().MonumentDic.OnAdd.Subscribe(disposable, [this](int, const Shared<MonumentData>&) {
        if (CountCityMonuments() >= sectorData->unlock_type_value)
            OnConditionMet();
    });
}

void OutGameSector::OnConditionMet() {
    // Set before `Init`, which then renews `disposable` and so ends the watch that led here, finds
    // the condition met and unlocks the button.
    condition = true;
    Init();
}

void OutGameSector::OnClickUnlock() {
    // Lets one tap through; a second would start another history check and destroy the button
    // again.
    if (std::exchange(isOpening, true))
        return;
    const Callback<> reveal{this, [this] {
                                floatingUI->GetNode().Destroy();
                                StartRoutine(coHideCloud());
                            }};
    ProjectUtility::CheckHistory(HistoryUnLockType::IslandSector, idx, 1, reveal);
}

void OutGameSector::Activate() {
    // Has to come first: `Init`, the monuments' `Refresh` and `UpdateSector` all read this record.
    MainData().IslandOpenedSector.insert(idx);
    Init();

    const OutGameSystem& system = *GameRoot::Instance().OutGameSystem;
    // Passing false leaves it to each model whether its monument is drawn as built.
    for (const auto* city : Tables::GetTable<Kestovan::CityList>()->Where(&Kestovan::CityListData::sector, idx))
        if (const auto monument = system.FindMonumentObject(city->clear_reward_idx))
            monument->Refresh(false);
    // Runs `Init` on every sector, which lets the next one's button drop its lock now that its
    // predecessor is open, and moves the citizens' turning point.
    if (system.island)
        system.island->UpdateSector();
    AnnounceOpening();
}

void OutGameSector::AnnounceOpening() const {
    // Captures nothing, so a copy can wait in the toast's handler after this method has returned.
    const auto announceTower = [] { PopupToastmessage::Tell(Tr("str_tower_open")); };
    const bool opensTower = idx == DefineValue("lumpet_tower_open_sector");
    if (idx == DefineValue("island_one_get_open")) {
        Screens().OpenUI<PopupToastmessage>(this, [=](const Ref<PopupToastmessage>& toast) {
            toast->Show(Tr("str_island_one_get_toast"));
            toast->OnUIHideAfter += OfferCollectAll;
            // There is one toast: a sector that also brings the tower tells of it once the first news has been read.
            if (opensTower)
                toast->OnUIHideAfter += announceTower;
        });
    } else if (opensTower) {
        announceTower();
    }
}

/*
 * Starts tutorials by key and queues their maps. StartTutorial records the key, then loads the
 * map's template; the loaded map joins Active_ScenarioMap, whose front entry is the one running.
 * When a map ends, EndTuto drops it and starts the next, or runs OnActiveTutoEnd once none is
 * left. Separately, the system keeps the register through which steps find their targets.
 */
#include "game/tutorial/TutorialSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/services/FlyADSystem.h"
#include "game/tutorial/TutorialMap.h"
#include "game/tutorial/TutorialRegister.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

TutorialSystem& Tutorials() {
    return *GameRoot::Instance().TutorialSystem;
}

TutorialSystem::TutorialSystem() {
    // The template name is built from the key's value, so "4" gives "Tutorial_4".
    for (const std::string key :
         {Tutorial_FirstStage, Tutorial_Seating, Tutorial_Spare_3, Tutorial_ManagerUpgrade, Tutorial_Spare_5,
          Tutorial_Fever, Tutorial_Hire, Tutorial_Exchange, Tutorial_EventOpen, Tutorial_EventStage, Tutorial_Spare_99})
        LoadMapData[key] = "Tutorial_" + key;
    LoadMapData[Tutorial_OutGame_1] = "Tutorial_OutGame_1";
    // The tower templates are numbered by their place in this list, not by their key: "61" gives
    // "Tutorial_Tower_1". Reordering the list would pair keys with the wrong maps.
    int number = 0;
    for (const char* key :
         {Tutorial_Tower_1, Tutorial_Tower_2, Tutorial_Tower_3, Tutorial_Tower_4, Tutorial_Tower_5, Tutorial_Tower_6})
        LoadMapData[key] = "Tutorial_Tower_" + std::to_string(++number);
}

void TutorialSystem::Init() {
    for (const auto& [key, asset] : LoadMapData)
        if (Assets::Exists(asset))
            Assets::Instantiate(asset, nullptr, this, [this, key](const Ref<Node>& map) {
                map->SetActive(false);
                scenarioMap.push_back({key, map});
            });
}

void TutorialSystem::StartTutorial(const std::string& key) {
    if (IsClearTuto(key)) {
        OnActiveTutoEnd.RunOnce();
        return;
    }
    // Recorded before the template is looked up, so a key without a template also counts as
    // cleared afterwards.
    TutoClear(key);
    ActiveTutorialKey = key;

    FlyADSystem& advert = *GameRoot::Instance().FlyADSystem;
    advert.CloseFlyAds();
    advert.ResetCoolTime(false);

    const std::string asset = LoadMapData.ValueOr(key);
    if (asset.empty() || !Assets::Exists(asset)) {
        OnActiveTutoEnd.RunOnce();
        return;
    }
    Assets::Instantiate(asset, Screens().UIRootT(), this, [this](const Ref<Node>& map) {
        // Listed first, for a map may end inside its start.
        Active_ScenarioMap.push_back(map);
        // A map that loads while another runs only waits in the list; EndTuto starts it later.
        if (Active_ScenarioMap.size() == 1)
            StartFirstMap();
    });
}

void TutorialSystem::StartFirstMap() {
    // EndTuto and StartFirstMap can call each other through several maps without a TutorialMap.
    // Each round removes one map, so the chain ends.
    if (const auto map = Active_ScenarioMap.front()->GetComponent<TutorialMap>())
        return map->StartMap();
    // A map with no steps to run ends at once, or it would hold back every prompt, and a battle's countdown, for good.
    EndTuto();
}

void TutorialSystem::EndTuto() {
    if (!Active_ScenarioMap.empty()) {
        Assets::Release(Active_ScenarioMap.front());
        Active_ScenarioMap.erase(Active_ScenarioMap.begin());
    }
    // Cleared before anything runs that may start another tutorial.
    ActiveTutorialKey.clear();
    // With two maps in the list, the callback waits for the end of the second.
    if (Active_ScenarioMap.empty())
        OnActiveTutoEnd.RunOnce();
    else
        StartFirstMap();
}

bool TutorialSystem::IsActive(std::string_view compareKey) const {
    // The key is set before the map has loaded, so comparing keys alone would report a loading
    // tutorial as active.
    return !Active_ScenarioMap.empty() && (compareKey.empty() || ActiveTutorialKey == compareKey);
}

bool TutorialSystem::IsClearTuto(const std::string& key) const {
    return std::ranges::count(UserData().Tutorial, key) > 0;
}

void TutorialSystem::TutoClear(const std::string& key) {
    // Keeps each key from being added twice and spares a save when nothing changes.
    if (IsClearTuto(key))
        return;
    UserData().Tutorial.push_back(key);
    UserData().Save(false);
}

void TutorialSystem::InitTuto(const std::string& key) {
    if (std::erase(UserData().Tutorial, key) > 0)
        UserData().Save(false);
}

void TutorialSystem::AddRegister(TutorialIdent index, const Ref<TutorialRegister>& target) {
    // Asks for the stored target rather than for the key's presence, so an entry that reads as
    // empty can be replaced.
    if (!GetRegister(index))
        registerDic[index] = target;
}

Ref<Node> TutorialSystem::FindTarget(TutorialIdent id, int targetIdx, int targetSubIdx) const {
    // The two indexes matter only for these targets; a registered one is found by its id alone.
    if (IsDynamaicTarget(id))
        return GetTarget(id, targetIdx, targetSubIdx);
    const Ref<TutorialRegister> entry = GetRegister(id);
    return entry ? entry->Target : Ref<Node>();
}

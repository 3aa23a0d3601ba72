/*
 * Joins the tables, the player's records and the live monument models for the rest of the island.
 * Building the house writes its record, then sets up the model, and then hands that model to the
 * scene object. The reward estimates read figures that the models have already worked out, so they
 * need the models initialised. The repair of lost monuments works from the stories told, through
 * the cities they belong to, to the rewards still owed.
 */
#include "game/island/IslandUtility.h"

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/island/CeoHouseModel.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/quests/HistoryUnlock.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

namespace ProjectUtility {

namespace {

using Kestovan::Tables;

constexpr int House = MonumentModel::ceoHouseID;

Sprite SkinFor(std::string_view name, int level) {
    // Levels count from 1 and a skin lasts for one interval: with an interval of 5, levels 1 to 5
    // give skin 1 and level 6 gives (6 - 1) / 5 + 1 = 2, so the image name ends in "_02".
    const int skin = (level - 1) / DefineValue("ceo_house_skin_change_interval") + 1;
    return Config::GetStageBgImg(fmt::format("{}_{:02}", name, skin));
}

void RestoreMonumentOf(const Kestovan::CityListData& city) {
    UserDataMain& records = MainData();
    if (!records.ClearCityIdx.Contains(city.idx)) {
        // The current city joins that list only when the next one is chosen.
        if (city.idx != records.CityIdx)
            records.ClearCityIdx.Add(city.idx);
        else if (!records.StageClearFlag.Get())
            return;
    }
    // A monument with a record in MonumentDic is already built, so only one without a record
    // becomes buildable again.
    if (!records.MonumentDic.Contains(city.clear_reward_idx))
        records.BuildableMonument.insert(city.clear_reward_idx);
}

} // namespace

void InitCeoHouse(bool isTuto) {
    auto& built = MainData().MonumentDic;
    if (built.Contains(House))
        return;
    // The record goes in first, because the model was last initialised without it and has to be
    // initialised again on top of it.
    built.Set(House, std::make_shared<MonumentData>(House, TimeSystem::GetCurTime(), 1, 0));

    const Ref<MonumentModel> model = Monuments().GetMonumentModel(House);
    model->Init(House);
    if (isTuto)
        model->SetTutorial();
    // The scene object comes last, so that it receives a model whose figures, and any tutorial
    // hold, are already set. Without an object for the house this step is skipped.
    if (const auto object = GameRoot::Instance().OutGameSystem->FindMonumentObject(House))
        object->Init(model);
}

void SkipIslandTutorial() {
    // This does nothing when the tutorial has already built the house. That house may still be
    // held on the tutorial's figures, so the reset below runs in either case.
    InitCeoHouse(false);
    for (const int id : {MonumentModel::FirstMonumentID, House})
        Monuments().GetMonumentModel(id)->ResetTutorial();
    if (const auto island = GameRoot::Instance().OutGameSystem->island)
        island->tutorialCeoHouse->SetActive(false);
}

BigInt GetMonumentCoinTimeReward(int sec) {
    // Each monument's rate is divided out before it is added, and whole-number division drops the
    // fraction: 100 coins every 30 seconds count as 3 a second, which makes 180 for a minute.
    BigInt perSecond;
    // The city monuments' coin: an event monument pays gems, cards or tickets.
    for (const auto& model : Monuments().monumentModelList)
        if (model->IsBuiltBasic() && model->calcProduceTime != 0)
            perSecond += model->calcRewardValue / model->calcProduceTime;
    return perSecond * sec;
}

BigInt GetCeoHouseRiceTimeReward(int sec) {
    const auto house = Monuments().GetMonumentModel(House);
    // With no production time there is no rate, and the floating division below would not give a
    // finite one.
    if (!house || house->calcProduceTime == 0)
        return 0;
    // Working in double keeps rates below one a second: 30 rice every 60 seconds over 90 seconds
    // gives 0.5 * 90 = 45, where whole-number division would make the rate 0.
    return BigInt::FromDouble(house->calcRewardValue.ToDouble() / house->calcProduceTime * sec);
}

BigInt GetSupplyReward() {
    return GetCeoHouseRiceTimeReward(DefineValue("island_supply_value"));
}

Sprite GetCeoHouseSprite(int level) {
    return SkinFor("WorldMap_House", level);
}

Sprite GetCruiseSprite(int level) {
    return SkinFor("WorldMap_Cruse", level);
}

std::string GetProductionTimeText(int seconds) {
    // Days are folded into the hours, since TotalHours runs past 24: 90060 seconds reads as 25
    // hours and 1 minute, with the seconds left out. An input of 0 gives an empty text.
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const auto part = [](std::string_view key, int value) { return value > 0 ? Tr(key, value) : ""; };
    return part("str_outgame_hour", static_cast<int>(span.TotalHours())) + part("str_outgame_min", span.Minutes()) +
           part("str_outgame_sec", span.Seconds());
}

Maybe<const Kestovan::CityListData> GetCityOfMonument(int monumentIdx) {
    // The type has to match as well as the index, because a city's reward of another kind may
    // carry the same number.
    return Tables::GetTable<Kestovan::CityList>()->Find([monumentIdx](const Kestovan::CityListData& city) {
        return city.clear_reward_type == Config::RewardType::Monument && city.clear_reward_idx == monumentIdx;
    });
}

void CheckMonumentHistory(int monumentIdx, int level, const Callback<>& then) {
    CheckHistory(HistoryUnLockType::LandMark, monumentIdx, level, then);
}

void CheckErrorMonument() {
    // The told stories are the evidence here: a StageClear condition targets a city, so its entry
    // in CompleteHistory shows that the city was finished even when the other records do not.
    const auto stories = Tables::GetTable<Kestovan::HistoryCondition>()->Where(
        &Kestovan::HistoryConditionData::unlock_type, static_cast<int>(HistoryUnLockType::StageClear));
    for (const auto* story : stories) {
        const bool wasTold = std::ranges::any_of(
            UserData().CompleteHistory, [story](const auto& record) { return record->HistoryIdx == story->idx; });
        if (const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(story->unlock_target_idx);
            wasTold && city)
            RestoreMonumentOf(*city);
    }
}

} // namespace ProjectUtility
